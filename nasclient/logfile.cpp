// The log exports: naming the log file and writing the caller's own lines.
#include <cstdarg>

#include "frame.h"

using namespace nimbrel;

namespace {
// The caller's own lines have one character more room than the library's.
constexpr size_t kWriteToLogFileCapacity = 102400;
}  // namespace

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
        if (!LogIsOpen()) return 0;
        va_list args;
        va_start(args, format);
        std::wstring message = FormatLogText(format, args, kWriteToLogFileCapacity);
        va_end(args);
        WriteLogLine(message);
    } catch (...) {
    }
    return 0;
}

}  // extern "C"
