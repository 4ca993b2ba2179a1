// A program of its own: the elevation attempt is made once a process, at its first listing.
#include "process_list.h"

#include "fake/fake_import.h"

#include <gtest/gtest.h>

namespace {

int tokenOpens;

BOOL WINAPI RefusedToken(HANDLE, DWORD access, HANDLE* token)
{
    ++tokenOpens;
    EXPECT_EQ(static_cast<DWORD>(TOKEN_ADJUST_PRIVILEGES), access);
    *token = nullptr;
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

TEST(Elevation, TriedOnceEvenWhenRefused)
{
    ASSERT_NE(nullptr, tarnwell::testing::ReplaceImport(GetModuleHandleW(nullptr), "advapi32.dll", "OpenProcessToken",
                                                        &RefusedToken));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(orv::list_processes().empty());
    EXPECT_EQ(1, tokenOpens);
}

}  // namespace
