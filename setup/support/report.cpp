#include "report.h"

#include <cstdio>

std::string Utf8(const std::wstring& text)
{
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::wstring FromUtf8(const std::string& text)
{
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size);
    return out;
}

namespace {

// Every line feed that no carriage return precedes becomes CR LF, the line end of a Windows
// program's text streams; the CR LF that ends a system message stays as it is.
std::wstring WithLineEnds(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) out += L'\r';
        out += text[i];
    }
    return out;
}

}  // namespace

void WriteStream(DWORD which, const std::wstring& text)
{
    // A GUI program has no console; its standard handles are whatever the starter redirected.
    HANDLE stream = GetStdHandle(which);
    if (stream == nullptr || stream == INVALID_HANDLE_VALUE) return;
    const std::string bytes = Utf8(WithLineEnds(text));
    DWORD written = 0;
    WriteFile(stream, bytes.data(), DWORD(bytes.size()), &written, nullptr);
}

namespace lError {

void Report(const std::wstring& expression, DWORD code, int line)
{
    wchar_t* message = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0x400, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    if (length == 0 || !message) {
        WriteStream(STD_ERROR_HANDLE, L"FormatMessage() failed.\n");
        return;
    }
    const std::wstring text(message, length);
    LocalFree(message);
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
