#include "fake/fake_import.h"
#include "fake/launch.h"

#include <gtest/gtest.h>

namespace tarnwell::testing {
namespace {

DWORD WINAPI FixedTickCount()
{
    return 42;
}

// Out of line, so that every call reads the import slot afresh.
__attribute__((noinline)) DWORD TickCountThroughImport()
{
    return GetTickCount();
}

TEST(ReplaceImport, ReplacesAndRestoresAnImportOfThisProgram)
{
    HMODULE self = GetModuleHandleW(nullptr);
    auto original = ReplaceImport(self, "KERNEL32.dll", "GetTickCount", &FixedTickCount);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(TickCountThroughImport(), 42u);
    EXPECT_EQ(ReplaceImport(self, "kernel32.dll", "GetTickCount", original), &FixedTickCount);
    EXPECT_NE(TickCountThroughImport(), 42u);
}

TEST(ReplaceImport, GivesNullForAnImportThatIsNotThere)
{
    HMODULE self = GetModuleHandleW(nullptr);
    EXPECT_EQ(ReplaceImport(self, "kernel32.dll", "NoSuchFunction", &FixedTickCount), nullptr);
    EXPECT_EQ(ReplaceImport(self, "nosuch.dll", "GetTickCount", &FixedTickCount), nullptr);
}

TEST(LaunchWithDll, TheLoadedDllSeesTheProgramBeforeItRuns)
{
    const std::wstring target = L"\"" + BesideMe(L"fake_import_target.exe") + L"\"";
    EXPECT_EQ(LaunchWithDll(target, L"").Wait(30000), GetLogicalDrives());
    EXPECT_EQ(LaunchWithDll(target, BesideMe(L"fake_import_probe.dll")).Wait(30000), 0x1234u);
}

}  // namespace
}  // namespace tarnwell::testing
