/*
 * Checks the GUID parser, the module lookups and the text copies through the real Windows calls.
 * Outputs are preset where a failure must leave them alone.
 */
#include "zr_win32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>

namespace {

TEST(ParseBracedGuid, ParsesTheBracedForm)
{
    GUID guid{};
    ASSERT_TRUE(zr::ParseBracedGuid(L"{6B29FC40-CA47-1067-B31D-00DD010662DA}", &guid));
    EXPECT_EQ(guid.Data1, 0x6B29FC40u);
    EXPECT_EQ(guid.Data2, 0xCA47);
    EXPECT_EQ(guid.Data4[7], 0xDA);
}

TEST(ParseBracedGuid, RefusesWhatIsNoGuidAndKeepsTheOutput)
{
    GUID guid{};
    guid.Data1 = 5;
    // Long enough, but the X is no hexadecimal digit, so the parser refuses it.
    EXPECT_FALSE(zr::ParseBracedGuid(L"{6B29FC40-CA47-1067-B31D-00DD010662DX}", &guid));
    // Has 36 characters with the brace, one fewer than the length check wants.
    EXPECT_FALSE(zr::ParseBracedGuid(L"{6B29FC40-CA47-1067-B31D-00DD010662D", &guid));
    EXPECT_FALSE(zr::ParseBracedGuid(L"", &guid));
    EXPECT_EQ(guid.Data1, 5u);
}

TEST(Modules, LoadsByNameAndFindsOnlyLoadedProcedures)
{
    HMODULE module = nullptr;
    // The missing library gives ERROR_MOD_NOT_FOUND (126), which is merged into -2.
    EXPECT_EQ(zr::LoadLibraryByName(L"no_such_module_here.dll", &module), -2);
    EXPECT_EQ(module, nullptr);
    ASSERT_EQ(zr::LoadLibraryByName(L"kernel32.dll", &module), 0);
    EXPECT_NE(zr::FindLoadedProc(L"kernel32.dll", "GetVersionExW"), nullptr);
    EXPECT_EQ(zr::FindLoadedProc(L"kernel32.dll", "NoSuchProcedure"), nullptr);
    EXPECT_EQ(zr::FindLoadedProc(L"no_such_module_here.dll", "GetVersionExW"), nullptr);
}

TEST(Texts, CopiesAreWholeAndIndependent)
{
    // Characters outside ASCII would expose a copy that counts bytes instead of units.
    const wchar_t original[] = L"Volume \x00E9\x4E2D";
    auto copy = zr::DuplicateText(original);
    ASSERT_TRUE(copy);
    EXPECT_STREQ(copy.get(), original);
    EXPECT_NE(copy.get(), original);
    auto wide = zr::AnsiToWideCopy("Backup 7");
    ASSERT_TRUE(wide);
    EXPECT_STREQ(wide.get(), L"Backup 7");
    auto empty = zr::AnsiToWideCopy("");
    // An empty text still gets a buffer with a terminator, as null is kept for failure.
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty[0], L'\0');
}

}  // namespace
