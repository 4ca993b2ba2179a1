// Loaded into TarnwellSetup.exe by its shutdown test: every shutdown request is appended to the file
// that SETUP_SHUTDOWN_LOG names instead of reaching Windows, as one line of its arguments.
#include "fake/fake_import.h"

#include <cstdio>
#include <string>

namespace {

BOOL WINAPI FakeInitiateSystemShutdown(LPWSTR machine, LPWSTR message, DWORD timeout, BOOL force, BOOL restart)
{
    wchar_t log[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"SETUP_SHUTDOWN_LOG", log, MAX_PATH)) return FALSE;
    FILE* file = _wfopen(log, L"a");
    if (!file) return FALSE;
    fprintf(file, "machine=%s message=%s timeout=%lu force=%d restart=%d\n", machine ? "set" : "none",
            message ? "set" : "none", static_cast<unsigned long>(timeout), force ? 1 : 0, restart ? 1 : 0);
    fclose(file);
    return TRUE;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    return tarnwell::testing::ReplaceImport(GetModuleHandleW(nullptr), "advapi32.dll", "InitiateSystemShutdownW",
                                            &FakeInitiateSystemShutdown) != nullptr;
}
