// Loaded into TarnwellSetup.exe by the tests of stopped runs: the program is killed at a moment that
// the environment names, at a point where it waits for no child program: SETUP_KILL_AFTER_LOG ends
// it just after it has written a line of the install log that ends with that text,
// SETUP_KILL_BEFORE_DELETE just before it deletes a file of that name, SETUP_KILL_AFTER_KEY_DELETE
// just after it has deleted a registry key whose name ends with that text. The exit code is
// kKilledExit, so that a test can tell a kill from an end. With SETUP_HOLD_WHILE naming a file, the
// program is not killed at the moment of SETUP_KILL_AFTER_LOG but waits there while that file
// exists, and then goes on: a run held in the middle.
#include "fake/fake_import.h"
#include "fake/from_test.h"

#include <cwchar>
#include <string>

namespace {

constexpr UINT kKilledExit = 99;

using WriteCall = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
using DeleteCall = BOOL(WINAPI*)(LPCWSTR);
using DeleteKeyCall = LSTATUS(WINAPI*)(HKEY, LPCWSTR);
WriteCall realWrite = nullptr;
DeleteCall realDelete = nullptr;
DeleteKeyCall realDeleteKey = nullptr;
std::string logText;
std::wstring deletedName;
std::wstring deletedKey;
std::wstring holdWhile;

[[noreturn]] void Kill()
{
    TerminateProcess(GetCurrentProcess(), kKilledExit);
    for (;;) Sleep(INFINITE);
}

void Stop()
{
    if (holdWhile.empty()) Kill();
    tarnwell::testing::HoldWhileFileExists(holdWhile);
}

BOOL WINAPI FakeWrite(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped)
{
    const BOOL done = realWrite(file, data, size, written, overlapped);
    const std::string bytes(static_cast<const char*>(data), size);
    if (bytes.size() >= logText.size() && bytes.compare(bytes.size() - logText.size(), logText.size(), logText) == 0)
        Stop();
    return done;
}

bool EndsWith(const wchar_t* text, const std::wstring& end)
{
    const size_t length = wcslen(text);
    return length >= end.size() && _wcsicmp(text + length - end.size(), end.c_str()) == 0;
}

BOOL WINAPI FakeDelete(LPCWSTR path)
{
    if (EndsWith(path, deletedName)) Kill();
    return realDelete(path);
}

LSTATUS WINAPI FakeDeleteKey(HKEY base, LPCWSTR key)
{
    const LSTATUS done = realDeleteKey(base, key);
    if (done == ERROR_SUCCESS && EndsWith(key, deletedKey)) Kill();
    return done;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    const HMODULE program = GetModuleHandleW(nullptr);
    const std::wstring text = tarnwell::testing::EnvironmentValue(L"SETUP_KILL_AFTER_LOG");
    if (!text.empty()) {
        // A log line is its text, a blank, CR and LF in the OEM code page; the tests name ASCII texts.
        for (const wchar_t c : text) logText += static_cast<char>(c);
        logText += " \r\n";
        holdWhile = tarnwell::testing::EnvironmentValue(L"SETUP_HOLD_WHILE");
        realWrite = tarnwell::testing::ReplaceImport(program, "kernel32.dll", "WriteFile", &FakeWrite);
        return realWrite != nullptr;
    }
    deletedKey = tarnwell::testing::EnvironmentValue(L"SETUP_KILL_AFTER_KEY_DELETE");
    if (!deletedKey.empty()) {
        realDeleteKey = tarnwell::testing::ReplaceImport(program, "shlwapi.dll", "SHDeleteKeyW", &FakeDeleteKey);
        return realDeleteKey != nullptr;
    }
    deletedName = tarnwell::testing::EnvironmentValue(L"SETUP_KILL_BEFORE_DELETE");
    if (deletedName.empty()) return FALSE;
    realDelete = tarnwell::testing::ReplaceImport(program, "kernel32.dll", "DeleteFileW", &FakeDelete);
    return realDelete != nullptr;
}
