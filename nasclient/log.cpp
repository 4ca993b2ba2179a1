#include "log.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <mutex>
#include <vector>

#include "owner.h"
#include "text.h"

namespace nimbrel {
namespace {

constexpr size_t kMessageCapacity = 102400;

class Log {
public:
    ~Log() { Close(); }

    void Open(const wchar_t* path, int maxSize)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        path_ = path ? path : L"";
        limit_ = maxSize;
        Close();
        Reopen();
    }

    int Write(const std::string& entry)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!file_) return 1;
        LARGE_INTEGER position{};
        LARGE_INTEGER zero{};
        if (SetFilePointerEx(file_.get(), zero, &position, FILE_CURRENT) && position.QuadPart >= limit_) {
            Close();
            Reopen();
            if (!file_) return 1;
        }
        DWORD written = 0;
        const BOOL wrote = WriteFile(file_.get(), entry.data(), static_cast<DWORD>(entry.size()), &written, nullptr);
        FlushFileBuffers(file_.get());
        return wrote && written == entry.size() ? 0 : 1;
    }

    // Under the lock, so that a writer that comes while another starts the file again waits for the
    // new file instead of finding none.
    bool IsOpen()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return file_.valid();
    }

private:
    void Reopen()
    {
        if (path_.empty()) return;
        file_.reset(CreateFileW(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    }

    void Close() { file_.reset(); }

    std::mutex mutex_;
    std::wstring path_;
    int limit_ = 0;
    tarnwell::KernelHandle file_;
};

Log& TheLog()
{
    static Log log;  // made once, also by concurrent first users
    return log;
}

// In the writing thread's locale, which may differ from the user's.
void AppendTimestamp(std::wstring& text)
{
    LCID locale = GetThreadLocale();
    wchar_t date[64];
    if (GetDateFormatW(locale, 0, nullptr, L"MMM dd, yyyy", date, 64) > 0) {
        text += date;
        text += L' ';
    }
    wchar_t time[64];
    if (GetTimeFormatW(locale, TIME_FORCE24HOURFORMAT, nullptr, L"hh':'mm':'ss", time, 64) > 0) text += time;
}

// The msvcrt.dll of Windows XP knows no "ll" length and reads it as a 32-bit one; its 64-bit length
// is "I64". Only real conversions change, so "%%lld" stays the text "%lld".
std::wstring RuntimeFormat(const wchar_t* format)
{
    std::wstring text;
    for (const wchar_t* at = format ? format : L""; *at; ++at) {
        text += *at;
        if (*at != L'%') continue;
        if (at[1] == L'%') {
            text += *++at;
            continue;
        }
        while (at[1] && std::wcschr(L"-+ #0123456789.*", at[1])) text += *++at;
        if (at[1] == L'l' && at[2] == L'l' && at[3] && std::wcschr(L"diouxX", at[3])) {
            text += L"I64";
            at += 2;
        }
    }
    return text;
}

}  // namespace

std::wstring FormatLogText(const wchar_t* format, va_list args, size_t capacity)
{
    const std::wstring runtimeFormat = RuntimeFormat(format);
    va_list measured;
    va_copy(measured, args);
    const int needed = _vscwprintf(runtimeFormat.c_str(), measured);
    va_end(measured);
    // A format that the runtime refuses to measure is written as far as it goes into the whole room.
    const size_t room = needed < 0 ? capacity - 1 : std::min(static_cast<size_t>(needed), capacity - 1);
    std::vector<wchar_t> buffer(room + 1);
    const int n = _vsnwprintf(buffer.data(), room, runtimeFormat.c_str(), args);
    const size_t length = n < 0 ? wcsnlen(buffer.data(), room) : static_cast<size_t>(n);
    return std::wstring(buffer.data(), length);
}

bool LogIsOpen()
{
    return TheLog().IsOpen();
}

int WriteLogLine(const std::wstring& message)
{
    std::wstring entry = L"\n";
    AppendTimestamp(entry);
    entry += L' ';
    entry.append(message, 0, kMessageCapacity - 2 - entry.size());
    entry += L'\n';
    std::wstring lines;
    for (wchar_t c : entry) {
        if (c == L'\n') lines += L'\r';
        lines += c;
    }
    return TheLog().Write(tarnwell::ToUtf8(lines));
}

void LogPrintf(const wchar_t* format, ...)
{
    if (!LogIsOpen()) return;
    va_list args;
    va_start(args, format);
    std::wstring message = FormatLogText(format, args, kMessageCapacity - 1);
    va_end(args);
    WriteLogLine(message);
}

void LogStep(const wchar_t* label)
{
    DWORD error = GetLastError();
    LogPrintf(L"%s, result: %lu", label, error);
}

void OpenLog(const wchar_t* path, int maxSize)
{
    TheLog().Open(path, maxSize);
}

std::wstring MaskElements(const std::wstring& text, std::initializer_list<const wchar_t*> elements)
{
    std::wstring masked = text;
    for (const wchar_t* name : elements) {
        std::wstring open = std::wstring(L"<") + name + L">";
        std::wstring close = std::wstring(L"</") + name + L">";
        for (size_t at = masked.find(open); at != std::wstring::npos; at = masked.find(open, at)) {
            size_t start = at + open.size();
            // A CDATA section keeps its markers, so the logged text stays well-formed. Its text may
            // hold the end tag itself, so the element ends where the section does.
            static const std::wstring kCdataOpen = L"<![CDATA[", kCdataClose = L"]]>";
            size_t end = std::wstring::npos;
            if (masked.compare(start, kCdataOpen.size(), kCdataOpen) == 0)
                end = masked.find(kCdataClose + close, start + kCdataOpen.size());
            if (end != std::wstring::npos)
                start += kCdataOpen.size();
            else
                end = masked.find(close, start);
            // A text cut short inside the element hides all that follows.
            if (end == std::wstring::npos) end = masked.size();
            masked.replace(start, end - start, L"********");
            at = start + 8;
        }
    }
    return masked;
}

}  // namespace nimbrel
