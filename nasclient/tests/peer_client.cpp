/*
 * Gives the tests their view of the daemon and their way into the library. The daemon's spool
 * folder holds numbered head and body files for the requests, which are read back here, and a file
 * named fault carries a prepared answer the other way. Folder and host come from the environment.
 * The fixture opens a session before each test and closes it afterwards.
 */
#include "peer_client.h"

#include <cstdio>

#include "owner.h"

namespace nastest {

std::wstring Env(const wchar_t* name)
{
    wchar_t value[512] = {};
    GetEnvironmentVariableW(name, value, 512);
    return value;
}

std::wstring Spool()
{
    return Env(L"NAS_SPOOL");
}

std::string ReadFileBytes(const std::wstring& path)
{
    tarnwell::KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, 0, nullptr));
    if (!file) return {};
    std::string bytes(GetFileSize(file.get(), nullptr), '\0');
    DWORD read = 0;
    if (!bytes.empty()) ReadFile(file.get(), &bytes[0], static_cast<DWORD>(bytes.size()), &read, nullptr);
    // The size is cut to what was really read; a file that cannot be opened gives the same empty
    // string as an empty one.
    bytes.resize(read);
    return bytes;
}

int RequestCount()
{
    int count = 0;
    WIN32_FIND_DATAW found;
    tarnwell::FindHandle search(FindFirstFileW((Spool() + L"\\*.body").c_str(), &found));
    if (!search) return 0;
    do {
        // The highest number counts, not the number of files: _wtoi stops at the dot, so 0012.body
        // gives 12.
        count = std::max(count, _wtoi(found.cFileName));
    } while (FindNextFileW(search.get(), &found));
    return count;
}

static std::wstring Numbered(int number, const wchar_t* suffix)
{
    wchar_t name[32];
    swprintf(name, 32, L"\\%04d.%ls", number, suffix);
    return Spool() + name;
}

std::string Body(int number)
{
    return ReadFileBytes(Numbered(number, L"body"));
}
std::string Head(int number)
{
    return ReadFileBytes(Numbered(number, L"head"));
}

void InjectFault(int status, const std::string& body, size_t length)
{
    // Status 200, body <x> and length 512 MiB give the line "200 536870912" and then the body.
    std::string data = std::to_string(status) + (length ? " " + std::to_string(length) : "") + "\n" + body;
    std::wstring temporary = Spool() + L"\\fault.tmp";
    {
        // The block closes the handle before the rename, and the rename makes the file appear
        // under its final name complete.
        tarnwell::KernelHandle file(
            CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        ASSERT_TRUE(file.valid());
        DWORD written = 0;
        WriteFile(file.get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
    }
    ASSERT_TRUE(MoveFileExW(temporary.c_str(), (Spool() + L"\\fault").c_str(), MOVEFILE_REPLACE_EXISTING));
}

std::string Utf8(const std::wstring& text)
{
    int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &bytes[0], size, nullptr, nullptr);
    return bytes;
}

static void* Decorated(const char* name)
{
    // GetModuleHandleW finds a library that is already loaded and does not load it.
    return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"Nimbrel.dll"), name));
}

int64_t CallSetKeepAliveCounter(void* session, const wchar_t* share, const wchar_t* volume, const wchar_t* app,
                                int flag)
{
    auto f = reinterpret_cast<NASSetKeepAliveCounterFn>(Decorated("?SetKeepAliveCounter@@YA_JPAXPB_W11H@Z"));
    return f(session, share, volume, app, flag);
}

void* CallInitialize()
{
    return reinterpret_cast<NASInitializeFn>(Decorated("?Initialize@@YAPAXXZ"))();
}

int64_t CallUnInitialize(void* session)
{
    return reinterpret_cast<NASUnInitializeFn>(Decorated("?UnInitialize@@YA_JPAX@Z"))(session);
}

void LoggedIn::SetUp()
{
    ASSERT_EQ(LogIn(Env(L"NAS_HOST").c_str(), L"admin", L"nas-pass", &session), 0);
    ASSERT_NE(session, nullptr);
}

void LoggedIn::TearDown()
{
    // The session is null when the login failed, which has then been reported already.
    if (session) {
        EXPECT_EQ(LogOut(session), 0);
    }
}

}  // namespace nastest
