#include "context.h"

#include "text.h"

#include <io.h>

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <string>

namespace zr {

namespace {

std::wstring Format(const wchar_t* format, va_list arguments)
{
    va_list counting;
    va_copy(counting, arguments);
    const int length = _vscwprintf(format, counting);
    va_end(counting);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    _vsnwprintf(&text[0], text.size(), format, arguments);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

void Report(const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::wstring text = Format(format, arguments);
    va_end(arguments);
    std::fflush(stderr);
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stderr)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // A console takes the line ends that the text-mode stream wrote before.
        const std::wstring lines = tarnwell::WithCrLf(text);
        DWORD written = 0;
        WriteConsoleW(handle, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
        return;
    }
    // Through the stream, so that a redirection of it is followed and its line ends stay.
    const std::string bytes = tarnwell::ToUtf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}

}  // namespace zr
