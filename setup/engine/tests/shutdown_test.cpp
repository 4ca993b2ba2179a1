// The restart and power-off requests of the shipped setup program, seen through a fake of the
// shutdown call: RESTART=now restarts at once and by force, POWER asks for a restart and then a
// power-off, neither forced.
#include "fake/launch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using tarnwell::testing::BesideMe;
using tarnwell::testing::LaunchWithDll;

constexpr wchar_t kProductKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarnwell";
constexpr wchar_t kRunOnceKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

class Shutdown : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        log_ = std::wstring(temp) + L"setup-shutdown.log";
        DeleteFileW(log_.c_str());
        SetEnvironmentVariableW(L"SETUP_SHUTDOWN_LOG", log_.c_str());
    }

    DWORD RunSetup(const std::wstring& arguments)
    {
        auto process = LaunchWithDll(L"\"" SETUP_EXE L"\" " + arguments, BesideMe(L"shutdown_fake.dll"));
        return process.Wait(600000);
    }

    std::string Requests()
    {
        std::ifstream file(log_.c_str());
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    std::wstring log_;
};

TEST_F(Shutdown, RestartNowRestartsAtOnceByForce)
{
    EXPECT_EQ(RunSetup(L"Extract RESTART=now"), 0u);
    EXPECT_EQ(Requests(), "machine=none message=none timeout=0 force=1 restart=1\n");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, kRunOnceKey, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueW(key, L"TarnwellSetup"), ERROR_SUCCESS);
    RegCloseKey(key);
}

TEST_F(Shutdown, PowerAsksForARestartAndThenAPowerOff)
{
    // An installed product in an empty folder: the uninstall has nothing to remove and reaches its end.
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"setup-shutdown-product";
    CreateDirectoryW(folder.c_str(), nullptr);
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kProductKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, L"TargetDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   DWORD((folder.size() + 1) * 2));
    RegCloseKey(key);
    EXPECT_EQ(RunSetup(L"Uninstall POWER=reboot POWER=shutdown"), 0u);
    EXPECT_EQ(Requests(),
              "machine=none message=none timeout=0 force=0 restart=1\n"
              "machine=none message=none timeout=0 force=0 restart=0\n");
    EXPECT_NE(RegOpenKeyExW(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    RemoveDirectoryW(folder.c_str());
}

}  // namespace
