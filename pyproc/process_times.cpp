#include "process_info.h"
#include "start_time.h"

#include <cmath>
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

std::string TwoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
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
    std::string text = std::to_string(local.wYear) + "-" + TwoDigits(local.wMonth) + "-" + TwoDigits(local.wDay) + "T" +
                       TwoDigits(local.wHour) + ":" + TwoDigits(local.wMinute) + ":" + TwoDigits(local.wSecond) +
                       (minutes < 0 ? "-" : "+") + TwoDigits(magnitude / 60);
    if (magnitude % 60 != 0) text += ":" + TwoDigits(magnitude % 60);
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
