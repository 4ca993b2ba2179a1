// A counted reference to a COM interface that releases it when it goes.
#pragma once

#include <unknwn.h>

namespace zrvss64 {

template <typename T>
class ComRef {
public:
    ComRef() = default;
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef() { Reset(); }

    // Holds `pointer` with a reference of its own.
    void Hold(T* pointer)
    {
        Reset();
        pointer_ = pointer;
        if (pointer_) pointer_->AddRef();
    }
    void Reset()
    {
        if (pointer_) pointer_->Release();
        pointer_ = nullptr;
    }
    // For a call that hands out a reference: the held one is released first.
    T** Receive()
    {
        Reset();
        return &pointer_;
    }
    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    T* pointer_ = nullptr;
};

}  // namespace zrvss64
