// Owner of one automation string.
#pragma once

#include <oleauto.h>

#include <string>

namespace nimbrel {

class Bstr {
public:
    Bstr() = default;
    explicit Bstr(BSTR b) : b_(b) {}
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(b_); }
    BSTR get() const { return b_; }
    // For a call that hands out a string: the held one is freed first.
    BSTR* receive()
    {
        SysFreeString(b_);
        b_ = nullptr;
        return &b_;
    }
    std::wstring text() const { return b_ ? std::wstring(b_, SysStringLen(b_)) : std::wstring(); }

private:
    BSTR b_ = nullptr;
};

}  // namespace nimbrel
