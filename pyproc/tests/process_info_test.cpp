#include "own_process.h"
#include "process_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

using orv::ProcessInfo;
using orv::testing::Answers;
using orv::testing::IsOpen;
using orv::testing::OwnProcess;

void ExpectSameFields(const ProcessInfo& expected, const ProcessInfo& actual)
{
    EXPECT_EQ(expected.pid, actual.pid);
    EXPECT_EQ(expected.parent_pid, actual.parent_pid);
    EXPECT_EQ(expected.num_threads, actual.num_threads);
    EXPECT_EQ(expected.image, actual.image);
}

TEST(ProcessInfo, DefaultRecordIsEmptyWithoutHandle)
{
    ProcessInfo record;
    EXPECT_EQ(0, record.pid);
    EXPECT_EQ(0, record.parent_pid);
    EXPECT_EQ(0u, record.num_threads);
    EXPECT_EQ(nullptr, record.handle);
    EXPECT_TRUE(record.image.empty());
}

TEST(ProcessInfo, CopiesOwnInheritableDuplicates)
{
    auto source = std::make_unique<ProcessInfo>(OwnProcess());
    ProcessInfo constructed(*source);
    ProcessInfo assigned = OwnProcess();
    assigned = *source;
    for (const ProcessInfo* copy : {&constructed, &assigned}) {
        ExpectSameFields(*source, *copy);
        EXPECT_NE(source->handle, copy->handle);
        DWORD flags = 0;
        ASSERT_TRUE(GetHandleInformation(copy->handle, &flags));
        EXPECT_TRUE(flags & HANDLE_FLAG_INHERIT);
    }
    source.reset();
    EXPECT_TRUE(Answers(constructed.handle));
    EXPECT_TRUE(Answers(assigned.handle));
}

TEST(ProcessInfo, CopyOfRecordWithoutHandleHasNone)
{
    for (HANDLE none : {HANDLE(nullptr), INVALID_HANDLE_VALUE}) {
        ProcessInfo source = OwnProcess();
        CloseHandle(source.handle);
        source.handle = none;
        ProcessInfo constructed(source);
        ProcessInfo assigned = OwnProcess();
        assigned = source;
        for (const ProcessInfo* copy : {&constructed, &assigned}) {
            ExpectSameFields(source, *copy);
            EXPECT_EQ(none, copy->handle);
        }
    }
}

TEST(ProcessInfo, AssignmentToItselfKeepsTheHandle)
{
    ProcessInfo record = OwnProcess();
    HANDLE handle = record.handle;
    ProcessInfo& same = record;
    record = same;
    EXPECT_EQ(handle, record.handle);
    EXPECT_TRUE(Answers(record.handle));
}

TEST(ProcessInfo, MoveLeavesTheSourceEmpty)
{
    ProcessInfo source = OwnProcess();
    const ProcessInfo expected = source;
    HANDLE handle = source.handle;
    ProcessInfo constructed(std::move(source));
    ExpectSameFields(expected, constructed);
    EXPECT_EQ(handle, constructed.handle);
    ExpectSameFields(ProcessInfo(), source);
    EXPECT_EQ(nullptr, source.handle);

    ProcessInfo assigned = OwnProcess();
    HANDLE replaced = assigned.handle;
    assigned = std::move(constructed);
    EXPECT_EQ(handle, assigned.handle);
    EXPECT_FALSE(IsOpen(replaced));
    EXPECT_EQ(nullptr, constructed.handle);
}

TEST(ProcessInfo, ResetClosesOnceAndLeavesNoHandle)
{
    ProcessInfo record = OwnProcess();
    HANDLE handle = record.handle;
    record.reset();
    EXPECT_FALSE(IsOpen(handle));
    EXPECT_EQ(INVALID_HANDLE_VALUE, record.handle);
    // A handle that the next open reuses must survive a second reset.
    HANDLE next = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, GetCurrentProcessId());
    record.reset();
    EXPECT_TRUE(IsOpen(next));
    CloseHandle(next);
}

}  // namespace
