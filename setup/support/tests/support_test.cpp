// The support library's wrappers on real files, processes and registry keys of the prefix.
#include "arguments.h"
#include "files.h"
#include "handles.h"
#include "process.h"
#include "registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class Scratch : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::wstring(temp) + L"support-test-" + std::to_wstring(GetCurrentProcessId());
        REMOVE_DIRECTORY(folder_);
        ASSERT_TRUE(CREATE_DIRECTORY(folder_));
        LogPath = folder_ + L"\\log.txt";
    }
    void TearDown() override { EXPECT_EQ(REMOVE_DIRECTORY(folder_), 0u); }

    std::string Read(const std::wstring& path)
    {
        std::ifstream file(path.c_str(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    void Write(const std::wstring& path, const std::string& text)
    {
        std::ofstream file(path.c_str(), std::ios::binary);
        file << text;
    }

    std::wstring folder_;
};

TEST_F(Scratch, LogLinesAreWrittenLiterally)
{
    lLog::Write(L"a & b > c %PATH% \"q\"");
    lLog::Write(L"second");
    EXPECT_EQ(Read(LogPath), "a & b > c %PATH% \"q\" \r\nsecond \r\n");
}

// Lines of a run through one open log are in the file as each Write returns, in order, lines to
// another file still reach that file, and the log is let go when the run ends.
TEST_F(Scratch, LogLinesOfARunAreWrittenAsTheyComeAndTheLogIsLetGoAfter)
{
    const std::wstring shortcut = folder_ + L"\\page.url";
    {
        const lLog::Run run;
        lLog::Write(L"one");
        EXPECT_EQ(Read(LogPath), "one \r\n");
        lLog::Write(L"[InternetShortcut]", shortcut);
        {
            const lLog::Run inner;
            lLog::Write(L"two");
        }
        lLog::Write(L"three");
        EXPECT_EQ(Read(LogPath), "one \r\ntwo \r\nthree \r\n");
        EXPECT_EQ(Read(shortcut), "[InternetShortcut] \r\n");
    }
    EXPECT_TRUE(MoveFileExW(LogPath.c_str(), (folder_ + L"\\moved.txt").c_str(), 0)) << GetLastError();
}

TEST_F(Scratch, MoveFileParksAFileInUseForTheRestart)
{
    CREATE_DIRECTORY(folder_ + L"\\from");
    CREATE_DIRECTORY(folder_ + L"\\to");
    Write(folder_ + L"\\from\\lib.dll", "new");
    Write(folder_ + L"\\to\\lib.dll", "old");
    HANDLE held =
        CreateFileW((folder_ + L"\\to\\lib.dll").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(MOVE_FILE(folder_ + L"\\from", folder_ + L"\\to", L"lib.dll", MOVEFILE_COPY_ALLOWED));
    CloseHandle(held);
    EXPECT_EQ(Read(folder_ + L"\\to\\lib.dll"), "old");
    EXPECT_EQ(Read(folder_ + L"\\to\\tmp\\lib.dll"), "new");
    EXPECT_NE(Read(LogPath).find("\\to\\lib.dll \r\n"), std::string::npos);
}

TEST_F(Scratch, MissingSourcesAndFoldersAreNoError)
{
    EXPECT_TRUE(MOVE_FILE(folder_, folder_ + L"\\nowhere", L"absent.txt", MOVEFILE_COPY_ALLOWED));
    EXPECT_NE(Read(LogPath).find("\\nowhere\\absent.txt \r\n"), std::string::npos);
}

TEST_F(Scratch, FoldersAreMadeWithTheirParentsAndRemovedWithReadOnlyFiles)
{
    const std::wstring deep = folder_ + L"\\a\\b\\c";
    EXPECT_TRUE(CREATE_DIRECTORY(deep));
    Write(deep + L"\\ro.txt", "x");
    SetFileAttributesW((deep + L"\\ro.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(REMOVE_DIRECTORY(folder_ + L"\\a"), 0u);
    EXPECT_FALSE(FILE_EXISTS(folder_ + L"\\a"));
    EXPECT_EQ(REMOVE_DIRECTORY(folder_ + L"\\a"), 0u);
    // A plain file of the folder's name is no folder: it is refused and left, not searched for.
    Write(folder_ + L"\\plain", "keep");
    EXPECT_EQ(REMOVE_DIRECTORY(folder_ + L"\\plain"), DWORD(ERROR_DIRECTORY));
    EXPECT_EQ(Read(folder_ + L"\\plain"), "keep");
}

TEST_F(Scratch, MoveDirectoryKeepsTheTreeAndLeavesEmptySources)
{
    CREATE_DIRECTORY(folder_ + L"\\src\\sub");
    Write(folder_ + L"\\src\\top.txt", "1");
    Write(folder_ + L"\\src\\sub\\inner.txt", "2");
    EXPECT_TRUE(MOVE_DIRECTORY(folder_ + L"\\src", folder_ + L"\\dst"));
    EXPECT_EQ(Read(folder_ + L"\\dst\\top.txt"), "1");
    EXPECT_EQ(Read(folder_ + L"\\dst\\sub\\inner.txt"), "2");
    EXPECT_TRUE(FILE_EXISTS(folder_ + L"\\src\\sub"));
    EXPECT_FALSE(FILE_EXISTS(folder_ + L"\\src\\sub\\inner.txt"));
}

// A destination that is not there yet and one that is get the same files and the same log lines, in
// the same order: one line a file, its destination path.
TEST_F(Scratch, MoveDirectoryLogsEachFileAlikeWhetherOrNotTheDestinationIsThere)
{
    for (const std::wstring& parent : {folder_ + L"\\x", folder_ + L"\\y"}) {
        CREATE_DIRECTORY(parent + L"\\src\\sub");
        Write(parent + L"\\src\\top.txt", "1");
        Write(parent + L"\\src\\sub\\inner.txt", "2");
        Write(parent + L"\\src\\zz.txt", "3");
    }
    CREATE_DIRECTORY(folder_ + L"\\y\\dst");
    LogPath = folder_ + L"\\x.log";
    EXPECT_TRUE(MOVE_DIRECTORY(folder_ + L"\\x\\src", folder_ + L"\\x\\dst"));
    LogPath = folder_ + L"\\y.log";
    EXPECT_TRUE(MOVE_DIRECTORY(folder_ + L"\\y\\src", folder_ + L"\\y\\dst"));
    std::string fresh = Read(folder_ + L"\\x.log");
    const std::string existing = Read(folder_ + L"\\y.log");
    for (size_t at = fresh.find("\\x\\dst"); at != std::string::npos; at = fresh.find("\\x\\dst", at))
        fresh[at + 1] = 'y';
    EXPECT_EQ(fresh, existing);
    EXPECT_EQ(std::count(existing.begin(), existing.end(), '\n'), 3) << existing;
    EXPECT_NE(existing.find("\\y\\dst\\sub\\inner.txt \r\n"), std::string::npos) << existing;
    for (const std::wstring& dst : {folder_ + L"\\x\\dst", folder_ + L"\\y\\dst"})
        EXPECT_EQ(Read(dst + L"\\top.txt") + Read(dst + L"\\sub\\inner.txt") + Read(dst + L"\\zz.txt"), "123");
}

TEST(Processes, ExitCodesAndStartFailures)
{
    EXPECT_EQ(lProc::Start(L"cmd.exe /d /c exit 7"), 7);
    EXPECT_EQ(lProc::Start(L"cmd.exe /d /c exit 0"), 0);
    EXPECT_EQ(lProc::Start(L"no-such-program-here.exe"), ERROR_FILE_NOT_FOUND);
    // A long expansion runs what it names, never a cut-down command.
    SetEnvironmentVariableW(L"SUPPORT_TEST_LONG", std::wstring(300, L'x').c_str());
    EXPECT_EQ(lProc::Start(L"cmd.exe /d /c if \"%SUPPORT_TEST_LONG%\"==\"" + std::wstring(300, L'x') + L"\" exit 5"),
              5);
}

// Copies of planted_program.exe, which leaves NAME.mark beside itself, under one name in the folders
// that Windows' own search looks in: beside this test program, the current folder, the Windows folder
// and the system folder. Each case plants one more and says which copy runs.
class Planted : public Scratch {
protected:
    void SetUp() override
    {
        Scratch::SetUp();
        name_ = L"support-planted-" + std::to_wstring(GetCurrentProcessId());
        GetCurrentDirectoryW(MAX_PATH, earlier_);
        SetCurrentDirectoryW(folder_.c_str());
    }
    void TearDown() override
    {
        SetCurrentDirectoryW(earlier_);
        for (const std::wstring& file : planted_) {
            DeleteFileW(file.c_str());
            DeleteFileW((file + L".mark").c_str());
        }
        Scratch::TearDown();
    }

    static std::wstring Folder(UINT(WINAPI* folder)(LPWSTR, UINT))
    {
        wchar_t path[MAX_PATH] = {};
        return std::wstring(path, folder(path, MAX_PATH));
    }
    static std::wstring Beside()
    {
        wchar_t path[MAX_PATH] = {};
        const std::wstring self(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
        return self.substr(0, self.find_last_of(L'\\'));
    }
    std::wstring Plant(const std::wstring& folder)
    {
        const std::wstring file = folder + L"\\" + name_ + L".exe";
        EXPECT_TRUE(CopyFileW((Beside() + L"\\planted_program.exe").c_str(), file.c_str(), FALSE)) << GetLastError();
        planted_.push_back(file);
        return file;
    }
    // The planted copies that ran.
    std::vector<std::wstring> Ran()
    {
        std::vector<std::wstring> ran;
        for (const std::wstring& file : planted_) {
            if (FILE_EXISTS(file + L".mark")) ran.push_back(file);
            DeleteFileW((file + L".mark").c_str());
        }
        return ran;
    }
    // What Start writes to standard error for `commandLine`, with its result.
    std::string Reported(const std::wstring& commandLine, int& result)
    {
        const std::wstring errors = folder_ + L"\\errors.txt";
        HANDLE file = CreateFileW(errors.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
        HANDLE earlier = GetStdHandle(STD_ERROR_HANDLE);
        SetStdHandle(STD_ERROR_HANDLE, file);
        result = lProc::Start(commandLine);
        SetStdHandle(STD_ERROR_HANDLE, earlier);
        CloseHandle(file);
        return Read(errors);
    }

    std::wstring name_;
    wchar_t earlier_[MAX_PATH] = {};
    std::vector<std::wstring> planted_;
};

// A bare name, quoted or not, with ".exe" or without, is the system folder's program, else the
// Windows folder's, and never one beside the program or in the current folder: found in neither, it
// fails as a program that is not there. A name with a folder in it is used as it is.
TEST_F(Planted, ABareNameIsTheSystemFoldersProgramOnly)
{
    Plant(Beside());
    const std::wstring current = Plant(folder_);
    int result = 0;
    const std::string missing = Reported(name_ + L" /x", result);
    EXPECT_EQ(result, ERROR_FILE_NOT_FOUND);
    int absent = 0;
    EXPECT_EQ(missing, Reported(L"\"C:\\" + name_ + L".exe\" /x", absent));
    EXPECT_EQ(absent, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(missing.rfind(
                  "\r\n(33)CreateProcess( 0, Expanded, 0, 0, FALSE, CREATE_UNICODE_ENVIRONMENT, 0, 0, &si, &pi):  ", 0),
              0u)
        << missing;
    EXPECT_EQ(Ran(), std::vector<std::wstring>{});

    const std::wstring windows = Plant(Folder(GetWindowsDirectoryW));
    EXPECT_EQ(lProc::Start(L"\"" + name_ + L"\" /x"), 0);
    EXPECT_EQ(Ran(), std::vector<std::wstring>{windows});
    const std::wstring system = Plant(Folder(GetSystemDirectoryW));
    EXPECT_EQ(lProc::Start(name_ + L".exe /x"), 0);
    EXPECT_EQ(Ran(), std::vector<std::wstring>{system});
    EXPECT_EQ(lProc::Start(L".\\" + name_ + L" /x"), 0);
    EXPECT_EQ(Ran(), std::vector<std::wstring>{current});
}

TEST(Handles, AModuleHeldByNameIsFreedWithItsOwner)
{
    const wchar_t* name = L"msimg32.dll";
    ASSERT_EQ(GetModuleHandleW(name), nullptr) << "the test needs a library that nothing else loaded";
    {
        const lHModule module(name);
        ASSERT_TRUE(module.Valid());
        EXPECT_EQ(GetModuleHandleW(name), module.Module());
    }
    EXPECT_EQ(GetModuleHandleW(name), nullptr);
}

TEST(Registry, ReadsRefuseWhatDoesNotFitAndDeletesReportMissingKeys)
{
    const wchar_t* key = L"Software\\Tarnwell support test";
    ASSERT_TRUE(lReg::CreateKey(HKEY_CURRENT_USER, key));
    ASSERT_TRUE(lReg::WriteString(HKEY_CURRENT_USER, key, L"long", L"0123456789"));
    wchar_t small[4] = {L'k', L'e', L'p', L't'};
    EXPECT_FALSE(lReg::Read(HKEY_CURRENT_USER, key, L"long", REG_SZ, small, sizeof small));
    EXPECT_EQ(std::wstring(small, 4), L"kept");
    EXPECT_FALSE(lReg::Read(HKEY_CURRENT_USER, key, L"missing", REG_SZ, small, sizeof small));
    wchar_t fits[11] = {};
    EXPECT_TRUE(lReg::Read(HKEY_CURRENT_USER, key, L"long", REG_SZ, fits, sizeof fits));
    EXPECT_EQ(std::wstring(fits), L"0123456789");
    EXPECT_TRUE(lReg::Delete(HKEY_CURRENT_USER, key));
    SetLastError(0);
    EXPECT_FALSE(lReg::Delete(HKEY_CURRENT_USER, key));
}

TEST(Registry, CopyKeyMerges)
{
    const wchar_t* from = L"Software\\Tarnwell support test from";
    const wchar_t* to = L"Software\\Tarnwell support test to";
    lReg::CreateKey(HKEY_CURRENT_USER, from);
    lReg::CreateKey(HKEY_CURRENT_USER, to);
    lReg::WriteDword(HKEY_CURRENT_USER, from, L"Start", 2);
    lReg::WriteDword(HKEY_CURRENT_USER, to, L"Start", 4);
    lReg::WriteDword(HKEY_CURRENT_USER, to, L"Own", 1);
    EXPECT_TRUE(lReg::CopyKey(HKEY_CURRENT_USER, from, to));
    DWORD start = 0, own = 0;
    EXPECT_TRUE(lReg::Read(HKEY_CURRENT_USER, to, L"Start", REG_DWORD, &start, sizeof start));
    EXPECT_TRUE(lReg::Read(HKEY_CURRENT_USER, to, L"Own", REG_DWORD, &own, sizeof own));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(own, 1u);
    lReg::Delete(HKEY_CURRENT_USER, from);
    lReg::Delete(HKEY_CURRENT_USER, to);
    EXPECT_FALSE(lReg::CopyKey(HKEY_CURRENT_USER, from, to));
}

TEST(Registry, ClearKeyKeepsOnlyTheNamedValues)
{
    const wchar_t* key = L"Software\\Tarnwell support test clear";
    const std::wstring nested = std::wstring(key) + L"\\old\\deeper";
    ASSERT_TRUE(lReg::CreateKey(HKEY_CURRENT_USER, nested.c_str()));
    for (const wchar_t* name : {L"", L"Kept", L"kept too", L"Stale", L"Stale 2"})
        lReg::WriteString(HKEY_CURRENT_USER, key, name, L"x");
    EXPECT_TRUE(lReg::ClearKey(HKEY_CURRENT_USER, key, {L"KEPT", L"Kept too", L"missing"}));
    EXPECT_TRUE(lReg::Exists(HKEY_CURRENT_USER, key, L"Kept"));
    EXPECT_TRUE(lReg::Exists(HKEY_CURRENT_USER, key, L"kept too"));
    for (const wchar_t* gone : {L"", L"Stale", L"Stale 2"}) {
        DWORD length = 0;
        HKEY handle = nullptr;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &handle), ERROR_SUCCESS);
        EXPECT_EQ(RegQueryValueExW(handle, gone, nullptr, nullptr, nullptr, &length), ERROR_FILE_NOT_FOUND) << gone;
        RegCloseKey(handle);
    }
    EXPECT_FALSE(lReg::Exists(HKEY_CURRENT_USER, (std::wstring(key) + L"\\old").c_str()));
    lReg::Delete(HKEY_CURRENT_USER, key);
    EXPECT_FALSE(lReg::ClearKey(HKEY_CURRENT_USER, key, {}));
}

TEST(Options, ValuesStartAfterTheFirstEqualsSign)
{
    wchar_t* argv[] = {const_cast<wchar_t*>(L"caller"), const_cast<wchar_t*>(L"Install"), const_cast<wchar_t*>(L"OMIT"),
                       const_cast<wchar_t*>(L"target=C:\\a=b"), const_cast<wchar_t*>(L"OMIT=Agent")};
    EXPECT_TRUE(lArgs::Find(5, argv, L"TARGET"));
    EXPECT_EQ(lArgs::LastValue, L"C:\\a=b");
    EXPECT_TRUE(lArgs::Find(5, argv, L"OMIT", L"AGENT"));
    EXPECT_FALSE(lArgs::Find(5, argv, L"OMIT", L"CONSOLE"));
    EXPECT_FALSE(lArgs::Find(5, argv, L"LANG"));
}

}  // namespace
