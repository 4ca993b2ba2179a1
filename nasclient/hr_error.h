// An HRESULT raised as an exception, with the system's message text for it.
#pragma once

#include <windows.h>

#include <exception>
#include <string>

namespace nimbrel {

class hr_error : public std::exception {
public:
    hr_error(HRESULT code, std::wstring message) : code_(code), message_(std::move(message)) {}
    HRESULT code() const { return code_; }
    const char* what() const noexcept override;

private:
    HRESULT code_;
    std::wstring message_;
    mutable std::string narrow_;
};

// The system's message for `code` without its line end, or "Non-system error".
std::wstring FormatSystemMessage(HRESULT code);
// Raises hr_error for a negative code.
void ThrowIfFailed(HRESULT code);

}  // namespace nimbrel
