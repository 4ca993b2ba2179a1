#include "fake/fake_import.h"
#include "own_process.h"
#include "process_list.h"

#include <gtest/gtest.h>

#include <tlhelp32.h>

#include <algorithm>
#include <tuple>

namespace {

using orv::ProcessInfo;
using orv::testing::Answers;
using tarnwell::testing::ReplaceImport;

// Replaces one kernel32 import of the test program for the life of the object.
template <typename F>
class FakeKernel32 {
public:
    FakeKernel32(const char* function, F fake) : function_(function)
    {
        real = ReplaceImport(GetModuleHandleW(nullptr), "kernel32.dll", function, fake);
    }
    ~FakeKernel32() { ReplaceImport(GetModuleHandleW(nullptr), "kernel32.dll", function_, real); }
    static inline F real = nullptr;

private:
    const char* function_;
};

const ProcessInfo* Find(const std::vector<ProcessInfo>& records, DWORD pid)
{
    auto found = std::find_if(records.begin(), records.end(),
                              [pid](const ProcessInfo& r) { return r.pid == static_cast<std::int32_t>(pid); });
    return found == records.end() ? nullptr : &*found;
}

TEST(ListProcesses, HoldsThisProcessWithAWorkingHandle)
{
    const auto records = orv::list_processes();
    const ProcessInfo* me = Find(records, GetCurrentProcessId());
    ASSERT_NE(nullptr, me);
    EXPECT_EQ("pyproc_native_test.exe", me->image);
    EXPECT_GE(me->num_threads, 1u);
    EXPECT_TRUE(Answers(me->handle));
    EXPECT_EQ(1,
              std::count_if(records.begin(), records.end(), [me](const ProcessInfo& r) { return r.pid == me->pid; }));
}

TEST(ListProcesses, OrderedByImageBytesThenPid)
{
    const auto records = orv::list_processes();
    ASSERT_GT(records.size(), 1u);
    EXPECT_TRUE(std::is_sorted(records.begin(), records.end(), [](const ProcessInfo& a, const ProcessInfo& b) {
        return std::make_tuple(a.image, a.pid) < std::make_tuple(b.image, b.pid);
    }));
}

using SnapshotFunction = HANDLE(WINAPI*)(DWORD, DWORD);
using FirstFunction = BOOL(WINAPI*)(HANDLE, tagPROCESSENTRY32*);
using OpenFunction = HANDLE(WINAPI*)(DWORD, BOOL, DWORD);
HANDLE lastSnapshot;

HANDLE WINAPI NoSnapshot(DWORD, DWORD)
{
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
}

HANDLE WINAPI RememberedSnapshot(DWORD flags, DWORD pid)
{
    return lastSnapshot = FakeKernel32<SnapshotFunction>::real(flags, pid);
}

BOOL WINAPI NoFirstEntry(HANDLE, tagPROCESSENTRY32*)
{
    return FALSE;
}

HANDLE WINAPI NoOpen(DWORD, BOOL, DWORD)
{
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
}

TEST(ListProcesses, EmptyWithoutSnapshot)
{
    FakeKernel32<SnapshotFunction> fake("CreateToolhelp32Snapshot", &NoSnapshot);
    EXPECT_TRUE(orv::list_processes().empty());
}

TEST(ListProcesses, EmptyWithoutFirstEntryAndTheSnapshotClosed)
{
    FakeKernel32<SnapshotFunction> snapshot("CreateToolhelp32Snapshot", &RememberedSnapshot);
    FakeKernel32<FirstFunction> first("Process32First", &NoFirstEntry);
    lastSnapshot = nullptr;
    EXPECT_TRUE(orv::list_processes().empty());
    ASSERT_NE(nullptr, lastSnapshot);
    DWORD flags = 0;
    EXPECT_FALSE(GetHandleInformation(lastSnapshot, &flags));
}

TEST(ListProcesses, ProcessesThatCannotBeOpenedAreListedWithoutHandle)
{
    FakeKernel32<OpenFunction> fake("OpenProcess", &NoOpen);
    const auto records = orv::list_processes();
    const ProcessInfo* me = Find(records, GetCurrentProcessId());
    ASSERT_NE(nullptr, me);
    for (const ProcessInfo& record : records) EXPECT_EQ(nullptr, record.handle) << record.image;
    EXPECT_FALSE(me->_writeDumpToFile("unused.dmp", 1));
}

}  // namespace
