#include "process_info.h"
#include "start_time.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orv {

namespace {

constexpr DWORD kSamplePauseMs = 16;
constexpr double kHundredNanosecondsPerSample = 16000.0;
constexpr std::int64_t kHundredNanosecondsPerMinute = 600000000;

std::int64_t Ticks(const FILETIME& time)
{
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

// A record without a handle has no times: the invalid-handle value would name this very process.
bool UserTime(HANDLE process, std::int64_t& ticks)
{
    if (!HasHandle(process)) return false;
    FILETIME creation{}, exit{}, kernel{}, user{};
    if (!GetProcessTimes(process, &creation, &exit, &kernel, &user)) return false;
    ticks = Ticks(user);
    return true;
}

}  // namespace

std::string StartTimeText(const SYSTEMTIME& utc, const SYSTEMTIME& local)
{
    FILETIME utcTime{}, localTime{};
    SystemTimeToFileTime(&utc, &utcTime);
    SystemTimeToFileTime(&local, &localTime);
    // Zone offsets are whole minutes; rounding keeps a stray millisecond from shifting one.
    const std::int64_t difference = Ticks(localTime) - Ticks(utcTime);
    const int minutes = static_cast<int>(std::llround(static_cast<double>(difference) / kHundredNanosecondsPerMinute));
    const int magnitude = std::abs(minutes);
    char text[64];
    int length =
        std::snprintf(text, sizeof text, "%d-%02d-%02dT%02d:%02d:%02d%c%02d", local.wYear, local.wMonth, local.wDay,
                      local.wHour, local.wMinute, local.wSecond, minutes < 0 ? '-' : '+', magnitude / 60);
    if (magnitude % 60 != 0) std::snprintf(text + length, sizeof text - length, ":%02d", magnitude % 60);
    return text;
}

std::string ProcessInfo::startTimeString() const
{
    FILETIME creation{}, exit{}, kernel{}, user{};
    if (!HasHandle(handle) || !GetProcessTimes(handle, &creation, &exit, &kernel, &user)) return "Unknown";
    if (creation.dwLowDateTime == 0 && creation.dwHighDateTime == 0) return "Unknown";
    SYSTEMTIME utc{}, local{};
    if (!FileTimeToSystemTime(&creation, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
        return "Unknown";
    }
    return StartTimeText(utc, local);
}

double ProcessInfo::getUserCPUUsage() const
{
    std::int64_t before = 0, after = 0;
    if (!UserTime(handle, before)) return -1;
    Sleep(kSamplePauseMs);
    if (!UserTime(handle, after)) return -1;
    return static_cast<double>(after - before) / kHundredNanosecondsPerSample;
}

}  // namespace orv
