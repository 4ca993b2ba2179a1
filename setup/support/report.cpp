#include "report.h"

#include "text.h"

#include <cstdio>

void WriteStream(DWORD which, const std::wstring& text)
{
    // A caller may report a failure and then return the error that caused it.
    const DWORD error = GetLastError();
    // A GUI program has no console; its standard handles are whatever the starter redirected.
    HANDLE stream = GetStdHandle(which);
    if (stream != nullptr && stream != INVALID_HANDLE_VALUE) {
        const std::string bytes = tarnwell::ToUtf8(tarnwell::WithCrLf(text));
        DWORD written = 0;
        WriteFile(stream, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    }
    SetLastError(error);
}

namespace lError {

std::wstring MessageText(DWORD code)
{
    const DWORD error = GetLastError();
    wchar_t* message = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0x400, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring text;
    if (length != 0 && message) text.assign(message, length);
    LocalFree(message);
    SetLastError(error);
    return text;
}

void Report(const std::wstring& expression, DWORD code, int line)
{
    const std::wstring text = MessageText(code);
    if (text.empty()) {
        WriteStream(STD_ERROR_HANDLE, L"FormatMessage() failed.\n");
        return;
    }
    ReportText(expression, text, line);
}

void ReportText(const std::wstring& expression, const std::wstring& message, int line)
{
    WriteStream(STD_ERROR_HANDLE, L"\n(" + std::to_wstring(line) + L")" + expression + L":  " + message + L"\n");
}

void ReportValue(const std::wstring& expression, long value, int line)
{
    ReportText(expression, std::to_wstring(value), line);
}

}  // namespace lError
