#include "report.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace zridxgen {

namespace {

constexpr zr::Status kInvalidDataFormat = -1392;

std::string StatusText(zr::Status status)
{
    if (status == kInvalidDataFormat) return "Invalid data format.";
    char* text = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(-status), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    if (length == 0 || !text) return {};
    std::string message(text, length);
    LocalFree(text);
    if (!message.empty() && message.back() == '\n') message.pop_back();
    if (!message.empty() && message.back() == '\r') message.pop_back();
    return message;
}

}  // namespace

void Print(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vprintf(format, arguments);
    va_end(arguments);
    fflush(stdout);
}

void PrintStatus(zr::Status status)
{
    const std::string text = StatusText(status);
    if (text.empty())
        Print("(%ld)\n", static_cast<long>(status));
    else
        Print("(%ld %s)\n", static_cast<long>(status), text.c_str());
}

std::string Narrow(const std::wstring& text)
{
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), &narrow[0], size, nullptr, nullptr);
    return narrow;
}

std::string GuidText(const GUID& guid)
{
    char text[40];
    snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
             static_cast<unsigned long>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1],
             guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return text;
}

}  // namespace zridxgen
