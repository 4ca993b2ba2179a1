// The log exports: naming the log file and writing the caller's own lines.
#include <cstdarg>
#include <vector>

#include "frame.h"

using namespace nimbrel;

extern "C" {

int64_t __cdecl EnableLogFile(const wchar_t* path, int32_t maxSize)
{
    try {
        LogPrintf(L"EnableLogFile() ---->");
        OpenLog(path, maxSize);
        LogPrintf(L"EnableLogFile() <----");
        return 0;
    } catch (const hr_error& e) {
        try {
            LogPrintf(L"EnableLogFile error, result: %lld <----", int64_t{e.code()});
        } catch (...) {
        }
        return e.code();
    } catch (...) {
        try {
            LogPrintf(L"EnableLogFile, Unhandled Exception <----");
        } catch (...) {
        }
        return 0;
    }
}

int64_t __cdecl WriteToLogFile(const wchar_t* format, ...)
{
    try {
        std::vector<wchar_t> text(102400);
        va_list args;
        va_start(args, format);
        int n = _vsnwprintf(text.data(), text.size() - 1, format ? format : L"", args);
        va_end(args);
        WriteLogLine(std::wstring(text.data(), n < 0 ? text.size() - 1 : static_cast<size_t>(n)));
    } catch (...) {
    }
    return 0;
}

}  // extern "C"
