#include "fake/fake_import.h"
#include "own_process.h"
#include "start_time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <thread>

namespace {

using orv::ProcessInfo;
using orv::testing::OwnProcess;

SYSTEMTIME At(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second = 0)
{
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    return time;
}

TEST(StartTimeText, GivesLocalTimeAndTheZonesOffset)
{
    struct Case {
        SYSTEMTIME utc, local;
        const char* text;
    };
    const Case cases[] = {
        {At(2014, 7, 11, 7, 5, 3), At(2014, 7, 11, 9, 5, 3), "2014-07-11T09:05:03+02"},
        {At(2014, 1, 2, 3, 4, 5), At(2014, 1, 2, 3, 4, 5), "2014-01-02T03:04:05+00"},
        {At(2014, 7, 11, 23, 30), At(2014, 7, 12, 1, 30), "2014-07-12T01:30:00+02"},
        {At(2015, 1, 1, 2, 0), At(2014, 12, 31, 21, 0), "2014-12-31T21:00:00-05"},
        {At(2014, 7, 11, 20, 0), At(2014, 7, 12, 1, 30), "2014-07-12T01:30:00+05:30"},
        {At(2014, 7, 11, 3, 0), At(2014, 7, 10, 23, 30), "2014-07-10T23:30:00-03:30"},
        {At(2014, 7, 11, 12, 0), At(2014, 7, 11, 17, 45), "2014-07-11T17:45:00+05:45"},
        {At(2014, 7, 11, 12, 0), At(2014, 7, 12, 2, 0), "2014-07-12T02:00:00+14"},
        {At(999, 3, 4, 12, 0), At(999, 3, 4, 12, 0), "999-03-04T12:00:00+00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, orv::StartTimeText(c.utc, c.local));
}

TEST(StartTimeString, OwnProcessInTheTestsZone)
{
    // The test runs with TZ set to a zone of a quarter-hour offset and no daylight saving.
    const std::string text = OwnProcess().startTimeString();
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\+05:45)"))) << text;
}

TEST(StartTimeString, UnknownWithoutHandle)
{
    ProcessInfo record;
    EXPECT_EQ("Unknown", record.startTimeString());
    record.reset();
    EXPECT_EQ("Unknown", record.startTimeString());
}

TEST(UserCpuUsage, MeasuresABusyProcess)
{
    std::atomic<bool> stop{false};
    std::thread spinner([&stop] {
        while (!stop) {}
    });
    double usage = 0;
    for (int i = 0; i < 50 && usage <= 0; ++i) usage = OwnProcess().getUserCPUUsage();
    stop = true;
    spinner.join();
    EXPECT_GT(usage, 0.0);
    EXPECT_LT(usage, 1000.0);
}

TEST(UserCpuUsage, MinusOneWithoutHandle)
{
    ProcessInfo record;
    EXPECT_EQ(-1.0, record.getUserCPUUsage());
    record.reset();
    EXPECT_EQ(-1.0, record.getUserCPUUsage());
}

using GetProcessTimesFunction = BOOL(WINAPI*)(HANDLE, FILETIME*, FILETIME*, FILETIME*, FILETIME*);
GetProcessTimesFunction realGetProcessTimes;
int timesQueries;

BOOL WINAPI FirstQueryOnly(HANDLE process, FILETIME* creation, FILETIME* exit, FILETIME* kernel, FILETIME* user)
{
    if (++timesQueries > 1) return FALSE;
    return realGetProcessTimes(process, creation, exit, kernel, user);
}

TEST(UserCpuUsage, MinusOneWhenTheSecondQueryFails)
{
    ProcessInfo record = OwnProcess();
    realGetProcessTimes =
        tarnwell::testing::ReplaceImport(GetModuleHandleW(nullptr), "kernel32.dll", "GetProcessTimes", &FirstQueryOnly);
    ASSERT_NE(nullptr, realGetProcessTimes);
    timesQueries = 0;
    const double usage = record.getUserCPUUsage();
    tarnwell::testing::ReplaceImport(GetModuleHandleW(nullptr), "kernel32.dll", "GetProcessTimes", realGetProcessTimes);
    EXPECT_EQ(2, timesQueries);
    EXPECT_EQ(-1.0, usage);
}

}  // namespace
