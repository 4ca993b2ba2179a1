// A reply far longer than any that the library reads, in a process of its own so that its peak
// memory use is this test's.
#include <windows.h>
#include <psapi.h>

#include <cstring>

#include "peer_client.h"

namespace nastest {
namespace {

constexpr int64_t kBodyNotRead = 0x802A0113;
constexpr size_t kMiB = size_t{1} << 20;

size_t PeakWorkingSet()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    EXPECT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters));
    return counters.PeakWorkingSetSize;
}

class LongReply : public LoggedIn {};

TEST_F(LongReply, IsNotReadAndHandsOutNothingWithinBoundedMemory)
{
    InjectFault(200, "<x>", 512 * kMiB);
    const size_t before = PeakWorkingSet();
    NASJob* jobs = nullptr;
    int32_t count = 0;
    EXPECT_EQ(GetJobs(session, &jobs, &count), kBodyNotRead);
    const size_t after = PeakWorkingSet();
    EXPECT_EQ(jobs, nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_LT(after - before, 100 * kMiB);
    // The measure is truthful: memory that this test touches raises it.
    std::vector<char> touched(160 * kMiB);
    std::memset(touched.data(), 1, touched.size());
    EXPECT_GT(PeakWorkingSet() - before, 150 * kMiB) << touched[touched.size() / 2];
    // The session goes on with the next request.
    EXPECT_EQ(GetJobs(session, &jobs, &count), 0);
    FreeJobsStructs(jobs, count);
}

}  // namespace
}  // namespace nastest
