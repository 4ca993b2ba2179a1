#include "hr_error.h"

#include <vector>

namespace nimbrel {

const char* hr_error::what() const noexcept
{
    if (narrow_.empty() && !message_.empty()) {
        std::vector<char> text(1024);
        WideCharToMultiByte(CP_ACP, 0, message_.c_str(), -1, text.data(), static_cast<int>(text.size() - 1), nullptr,
                            nullptr);
        narrow_ = text.data();
    }
    return narrow_.c_str();
}

std::wstring FormatSystemMessage(HRESULT code)
{
    std::vector<wchar_t> text(1024);
    DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             static_cast<DWORD>(code), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text.data(),
                             static_cast<DWORD>(text.size()), nullptr);
    std::wstring message(text.data(), n);
    if (!message.empty() && message.back() == L'\n') message.pop_back();
    if (!message.empty() && message.back() == L'\r') message.pop_back();
    return message.empty() ? L"Non-system error" : message;
}

void ThrowIfFailed(HRESULT code)
{
    if (code < 0) throw hr_error(code, FormatSystemMessage(code));
}

}  // namespace nimbrel
