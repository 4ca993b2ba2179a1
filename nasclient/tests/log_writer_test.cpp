// The log's writer over a file whose writes fail or fall short: such an entry is not reported as
// written. The writer is built into this test, whose own import of WriteFile stands in for the system.
#include <windows.h>

#include <gtest/gtest.h>

#include "fake/fake_import.h"
#include "log.h"

namespace {

using WriteFileFn = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
WriteFileFn realWriteFile = nullptr;

BOOL WINAPI FailingWriteFile(HANDLE, LPCVOID, DWORD, LPDWORD written, LPOVERLAPPED)
{
    *written = 0;
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

BOOL WINAPI ShortWriteFile(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped)
{
    return realWriteFile(file, data, size / 2, written, overlapped);
}

TEST(LogWriter, AWriteThatFailsOrFallsShortIsNotWritten)
{
    wchar_t folder[MAX_PATH];
    ASSERT_NE(GetTempPathW(MAX_PATH, folder), 0u);
    const std::wstring path = std::wstring(folder) + L"log_writer_test.log";
    nimbrel::OpenLog(path.c_str(), 1 << 20);
    EXPECT_EQ(nimbrel::WriteLogLine(L"kept"), 0);
    for (WriteFileFn fake : {&FailingWriteFile, &ShortWriteFile}) {
        realWriteFile = tarnwell::testing::ReplaceImport(GetModuleHandleW(nullptr), "kernel32.dll", "WriteFile", fake);
        ASSERT_NE(realWriteFile, nullptr);
        const int result = nimbrel::WriteLogLine(L"lost");
        tarnwell::testing::ReplaceImport(GetModuleHandleW(nullptr), "kernel32.dll", "WriteFile", realWriteFile);
        EXPECT_EQ(result, 1);
    }
    nimbrel::OpenLog(nullptr, 0);
    EXPECT_EQ(nimbrel::WriteLogLine(L"closed"), 1);
    DeleteFileW(path.c_str());
}

}  // namespace
