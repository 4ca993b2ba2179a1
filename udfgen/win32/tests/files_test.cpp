/*
 * Runs the file and volume wrappers on real files in a scratch folder, and fakes only the short
 * write, which a real disk won't produce on demand. A test takes its file names from Path, which
 * also registers them for removal, and fills files through Put. Tests have to close their handles
 * before TearDown, or the files and then the folder can't be removed.
 */
#include "fake/fake_import.h"
#include "zr_win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A scratch folder under the test's own temporary folder, removed with its files.
class Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // The process id keeps test programs that run at the same time apart.
        folder_ = std::wstring(temp) + L"zr_win32_" + std::to_wstring(GetCurrentProcessId());
        // Fails if the folder already exists, so a test doesn't start among leftover files.
        ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
    }
    void TearDown() override
    {
        // The result is ignored, because some registered names were never created or are already
        // deleted.
        for (const std::wstring& file : files_) DeleteFileW(file.c_str());
        // Removes only an empty folder, so the files must go first.
        RemoveDirectoryW(folder_.c_str());
    }
    std::wstring Path(const wchar_t* name)
    {
        // Registered before the file exists, so it is cleaned up even if the test stops halfway.
        files_.push_back(folder_ + L"\\" + name);
        return files_.back();
    }
    void Put(const std::wstring& path, const std::string& bytes)
    {
        HANDLE file = INVALID_HANDLE_VALUE;
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(zr::CreateFileForWrite(path.c_str(), false, &file), 0);
        EXPECT_EQ(zr::WriteFileData(file, bytes.data(), static_cast<DWORD>(bytes.size())), 0);
        CloseHandle(file);
    }

    std::wstring folder_;
    std::vector<std::wstring> files_;
};

TEST_F(Files, CreateReplacesAnExistingFileAndReadsBackWhatWasWritten)
{
    const std::wstring path = Path(L"a.bin");
    Put(path, "a longer first content");
    // The second content has 6 bytes against 22, so a file that wasn't truncated would show the
    // rest of the first.
    Put(path, "second");
    HANDLE file = INVALID_HANDLE_VALUE;
    ASSERT_EQ(zr::OpenFileForRead(path.c_str(), false, &file), 0);
    char buffer[64] = {};
    // Starts at a value that neither read gives, which proves that the count was stored.
    DWORD got = 99;
    EXPECT_EQ(zr::ReadFileData(file, buffer, sizeof buffer, &got), 0);
    EXPECT_EQ(std::string(buffer, got), "second");
    // At the end of the file a read succeeds with 0 bytes.
    EXPECT_EQ(zr::ReadFileData(file, buffer, sizeof buffer, &got), 0);
    EXPECT_EQ(got, 0u);
    CloseHandle(file);
}

TEST_F(Files, ImageFileIsExclusiveWhileOpen)
{
    const std::wstring path = Path(L"locked.bin");
    HANDLE writer = INVALID_HANDLE_VALUE;
    ASSERT_EQ(zr::CreateFileForWrite(path.c_str(), true, &writer), 0);
    HANDLE reader = nullptr;
    EXPECT_EQ(zr::OpenFileForRead(path.c_str(), false, &reader), -32);
    HANDLE second = nullptr;
    // This open would empty the file if it were let through, so the refusal protects the image
    // being written.
    EXPECT_EQ(zr::CreateFileForWrite(path.c_str(), false, &second), -32);
    EXPECT_EQ(second, INVALID_HANDLE_VALUE);
    CloseHandle(writer);
}

TEST_F(Files, MissingFilesGiveNotFound)
{
    const std::wstring path = Path(L"missing.bin");
    HANDLE file = nullptr;
    EXPECT_EQ(zr::OpenFileForRead(path.c_str(), true, &file), -2);
    EXPECT_EQ(zr::DeleteFileByPath(path.c_str()), -2);
    EXPECT_EQ(zr::OpenVolume(path.c_str(), 0, &file), -2);
    DWORD raw = 0;
    // The missing folder gives error 3, where a missing file gives 2; both become -2, and only the
    // raw error keeps them apart.
    EXPECT_EQ(zr::OpenVolume((folder_ + L"\\no\\such").c_str(), 0, &file, &raw), -2);
    EXPECT_EQ(raw, static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(Files, DeleteRemovesTheFile)
{
    const std::wstring path = Path(L"gone.bin");
    Put(path, "x");
    EXPECT_EQ(zr::DeleteFileByPath(path.c_str()), 0);
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Files, ReadAtReadsAtTheOffsetAndCallsAShortReadInvalidData)
{
    const std::wstring path = Path(L"volume.bin");
    std::string content(100, '\0');
    // Each byte holds its own offset, so four bytes read at 60 must be 60 to 63.
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i);
    Put(path, content);
    HANDLE volume = nullptr;
    ASSERT_EQ(zr::OpenVolume(path.c_str(), 0, &volume), 0);
    unsigned char four[4];
    // Starts non-zero to show that a successful read writes 0 here.
    DWORD raw = 77;
    EXPECT_EQ(zr::ReadAt(volume, four, 60, sizeof four, &raw), 0);
    EXPECT_EQ(raw, 0u);
    EXPECT_EQ(four[0], 60);
    EXPECT_EQ(four[3], 63);
    std::vector<char> sector(512);
    // Only 100 of the 512 bytes exist; ReadFile itself succeeds, and ReadAt turns the short count
    // into error 13.
    EXPECT_EQ(zr::ReadAt(volume, sector.data(), 0, 512, &raw), -13);
    EXPECT_EQ(raw, 13u);
    CloseHandle(volume);
}

TEST_F(Files, VolumeOptionsChooseAccessAndSharing)
{
    const std::wstring path = Path(L"shared.bin");
    Put(path, "content");
    HANDLE exclusive = nullptr;
    ASSERT_EQ(zr::OpenVolume(path.c_str(), zr::kVolumeWrite, &exclusive), 0);
    HANDLE other = nullptr;
    DWORD raw = 0;
    // Even a read-only open that shares everything is refused, because the first handle shares
    // nothing.
    EXPECT_EQ(zr::OpenVolume(path.c_str(), 0, &other, &raw), -32);
    EXPECT_EQ(raw, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    CloseHandle(exclusive);

    HANDLE shared = nullptr;
    // With both options set the shared mode wins, otherwise the next open would fail.
    ASSERT_EQ(zr::OpenVolume(path.c_str(), zr::kVolumeSharedWrite | zr::kVolumeWrite, &shared), 0);
    ASSERT_EQ(zr::OpenVolume(path.c_str(), zr::kVolumeSharedWrite, &other), 0);
    EXPECT_EQ(zr::WriteFileData(other, "C", 1), 0);
    HANDLE reader = nullptr;
    // Works beside two writers because the read-only mode also shares writing.
    ASSERT_EQ(zr::OpenVolume(path.c_str(), 0, &reader), 0);
    char first = 0;
    EXPECT_EQ(zr::ReadAt(reader, &first, 0, 1), 0);
    EXPECT_EQ(first, 'C');
    // A read-only open refuses writing.
    EXPECT_EQ(zr::WriteFileData(reader, "x", 1), -5);
    for (HANDLE h : {shared, other, reader}) CloseHandle(h);
}

// Claims success for half the bytes and clears the last error, so a status taken from GetLastError
// would wrongly be 0.
BOOL WINAPI HalfWrite(HANDLE, LPCVOID, DWORD count, LPDWORD written, LPOVERLAPPED)
{
    *written = count / 2;
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

TEST(WriteFileData, AShortWriteWithoutAnErrorIsAGeneralFailure)
{
    using tarnwell::testing::ReplaceImport;
    HMODULE self = GetModuleHandleW(nullptr);
    auto real = ReplaceImport(self, "kernel32.dll", "WriteFile", &HalfWrite);
    ASSERT_NE(real, nullptr);
    std::vector<char> data(8192);
    // The handle is a dummy that HalfWrite ignores; 4096 of 8192 bytes are reported written.
    const zr::Status status = zr::WriteFileData(reinterpret_cast<HANDLE>(1), data.data(), 8192);
    // The real function is put back before the check, so that later output and tests use it.
    ReplaceImport(self, "kernel32.dll", "WriteFile", real);
    EXPECT_EQ(status, -31);
}

}  // namespace
