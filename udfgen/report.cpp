#include "context.h"

#include "text.h"

#include <io.h>

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <string>

namespace zr {

namespace {

// Windows 2000's msvcrt.dll cannot measure a wide message beforehand (_vscwprintf came later), so
// the buffer grows until the message fits; a format that the runtime cannot write gives no text.
std::wstring Format(const wchar_t* format, va_list arguments)
{
    constexpr std::size_t kLongest = 1 << 20;
    for (std::size_t room = 256; room <= kLongest; room *= 2) {
        std::wstring text(room, L'\0');
        va_list attempt;
        va_copy(attempt, arguments);
        const int length = _vsnwprintf(&text[0], room, format, attempt);
        va_end(attempt);
        if (length >= 0 && static_cast<std::size_t>(length) < room) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
    }
    return {};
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
