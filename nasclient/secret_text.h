// A text such as a password that must not outlive its use: its storage is wiped before it is given
// back, when the text is replaced and when it goes.
#pragma once

#include <windows.h>

#include <string>

namespace nimbrel {

class SecretText {
public:
    SecretText() = default;
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;
    ~SecretText() { Wipe(); }

    // Takes a copy of `text`; null counts as empty.
    void Assign(const wchar_t* text)
    {
        Wipe();
        // Room for the whole text first, so that the old storage, already wiped, is all that is freed.
        const std::wstring::size_type length = text ? wcslen(text) : 0;
        text_.reserve(length);
        text_.assign(text ? text : L"", length);
    }
    void Wipe() noexcept
    {
        text_.resize(text_.capacity());
        SecureZeroMemory(&text_[0], text_.size() * sizeof(wchar_t));
        text_.clear();
    }
    bool empty() const noexcept { return text_.empty(); }
    const wchar_t* c_str() const noexcept { return text_.c_str(); }

private:
    std::wstring text_;
};

}  // namespace nimbrel
