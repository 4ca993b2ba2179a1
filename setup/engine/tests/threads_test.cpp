// The wizards' worker threads, in a program that carries the payload as the setup program does: the
// extract pass leaves the agreements and the diagnostic tool in the work folder and stores its
// result, the diagnostic thread starts that tool in its pre-install mode without waiting, a Modify
// kept out by another run touches nothing, and a later pass goes on beside a file held in the work
// folder.
#include "globals.h"
#include "limits/time_scale.h"
#include "run_lock.h"
#include "threads.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>

namespace {

std::wstring Temp()
{
    wchar_t temp[MAX_PATH] = {};
    GetEnvironmentVariableW(L"TEMP", temp, MAX_PATH);
    return temp;
}

std::string StandinLog()
{
    wchar_t windows[MAX_PATH] = {};
    GetWindowsDirectoryW(windows, MAX_PATH);
    std::ifstream file((std::wstring(windows) + L"\\tarnwell-standins.log").c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Runs one engine pass over `words` on its thread, as a wizard does, with installResult set to a
// value that no pass gives; false when the pass has not ended within `limitMs` (scaled to this machine).
bool RunPass(const QStringList& words, unsigned long limitMs)
{
    installResult = 12345;
    *installArguments = words;
    InstallThread pass;
    pass.start(QThread::InheritPriority);
    return pass.wait(tarnwell::testing::ScaledLimit(limitMs));
}

const QStringList kExtract{QStringLiteral("TarnwellSetup.exe"), QStringLiteral("Extract")};

TEST(Threads, ExtractPassThenTheDiagnosticTool)
{
    ASSERT_TRUE(RunPass(kExtract, 600000));
    EXPECT_EQ(installResult, 0);
    const std::wstring work = Temp() + L"\\OrvendaSetup";
    EXPECT_NE(GetFileAttributesW((work + L"\\EULA\\en\\EULA.htm").c_str()), INVALID_FILE_ATTRIBUTES);
    const std::wstring tool = work + L"\\SupportOnly\\bin\\kqdiagnostic.exe";
    ASSERT_NE(GetFileAttributesW(tool.c_str()), INVALID_FILE_ATTRIBUTES);

    const size_t before = StandinLog().size();
    KQDiagThread diagnostic;
    diagnostic.start(QThread::InheritPriority);
    ASSERT_TRUE(diagnostic.wait(tarnwell::testing::ScaledLimit(60000)));
    std::string calls;
    tarnwell::testing::PollUntil(
        [&] {
            calls = StandinLog().substr(before);
            return calls.find("--preinstall") != std::string::npos;
        },
        30000, 100);
    EXPECT_NE(calls.find("kqdiagnostic.exe\" --preinstall|"), std::string::npos) << calls;
}

// While another run holds the machine's lock, a Modify runs neither of its passes: the work folder
// that the other run uses keeps what it holds.
TEST(Threads, ModifyKeptOutByAnotherRun)
{
    const std::wstring work = Temp() + L"\\OrvendaSetup";
    CreateDirectoryW(work.c_str(), nullptr);
    const std::wstring marker = work + L"\\left-by-the-other-run.txt";
    std::ofstream(marker.c_str()).put('x');
    std::promise<void> taken, done;
    std::thread other([&] {
        const RunLock lock;
        taken.set_value();
        done.get_future().wait();
    });
    taken.get_future().wait();
    maintenanceMode = QStringLiteral("Modify");
    const bool ended = RunPass({QStringLiteral("TarnwellTenvo"), QStringLiteral("Install")}, 60000);
    done.set_value();
    other.join();
    maintenanceMode.clear();
    ASSERT_TRUE(ended);
    EXPECT_EQ(installResult, kAnotherRunResult);
    EXPECT_NE(GetFileAttributesW(marker.c_str()), INVALID_FILE_ATTRIBUTES);
}

// The diagnostic tool that the wizard starts from the work folder may still run when the install pass
// begins: a later pass of the same program goes on in the folder that the program made itself, with
// what the tool holds left in place, rather than stopping because the folder cannot be made afresh.
TEST(Threads, LaterPassBesideAFileHeldInTheWorkFolder)
{
    const std::wstring work = Temp() + L"\\OrvendaSetup";
    const auto extractPass = [] {
        EXPECT_TRUE(RunPass(kExtract, 600000));
        return installResult;
    };
    ASSERT_EQ(extractPass(), 0);
    const std::wstring tool = work + L"\\SupportOnly\\bin\\kqdiagnostic.exe";
    // Open as a running program's image is: it can be neither deleted nor written.
    const HANDLE held = CreateFileW(tool.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const int result = extractPass();
    CloseHandle(held);
    EXPECT_EQ(result, 0);
    EXPECT_NE(GetFileAttributesW((work + L"\\EULA\\en\\EULA.htm").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
