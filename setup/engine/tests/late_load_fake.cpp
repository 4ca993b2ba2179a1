// Loaded into a wizard program by the planted-DLL test, as a stand-in for whatever the program, Qt or
// a Windows library loads by a bare name once the program runs: when the window that
// SETUP_LATE_TITLE names shows, each DLL of the comma-separated SETUP_LATE_DLLS is loaded by its bare
// name, and the window is closed. The program then ends as its window's closing ends it; without
// the window within two minutes (scaled to this machine), it is ended with 1000.
#include "fake/from_test.h"
#include "limits/time_scale.h"
#include "windows/program_window.h"

#include <string>

namespace {

DWORD WINAPI LoadOnceShown(void*)
{
    const std::wstring title = tarnwell::testing::EnvironmentValue(L"SETUP_LATE_TITLE");
    HWND window = nullptr;
    tarnwell::testing::PollUntil(
        [&] {
            window = tarnwell::testing::FindProgramWindow(GetCurrentProcessId(), title);
            return window != nullptr;
        },
        120000, 100);
    if (!window) TerminateProcess(GetCurrentProcess(), 1000);
    const std::wstring names = tarnwell::testing::EnvironmentValue(L"SETUP_LATE_DLLS") + L",";
    for (size_t start = 0, comma; (comma = names.find(L',', start)) != std::wstring::npos; start = comma + 1) {
        if (comma > start) LoadLibraryW(names.substr(start, comma - start).c_str());
    }
    PostMessageW(window, WM_CLOSE, 0, 0);
    return 0;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    HANDLE thread = CreateThread(nullptr, 0, LoadOnceShown, nullptr, 0, nullptr);
    if (!thread) return FALSE;
    CloseHandle(thread);
    return TRUE;
}
