// await_window TITLE COMMANDLINE: starts COMMANDLINE with this program's standard streams, waits for
// a visible window of it titled TITLE and closes it. Exits with the program's exit code once it has
// ended, or with 1000 when no such window showed within two minutes, scaled to this machine's speed
// (the program is then ended).
#include "limits/time_scale.h"
#include "owner.h"
#include "windows/program_window.h"

#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) return 2;
    std::wstring command = argv[2];
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started))
        return 1001;
    const tarnwell::KernelHandle process(started.hProcess);
    const tarnwell::KernelHandle thread(started.hThread);
    HWND found = nullptr;
    tarnwell::testing::PollWhileRunning(
        process.get(),
        [&] {
            found = tarnwell::testing::FindProgramWindow(started.dwProcessId, argv[1]);
            return found != nullptr;
        },
        120000, 100);
    DWORD code = 1000;
    if (found) PostMessageW(found, WM_CLOSE, 0, 0);
    if (found && WaitForSingleObject(process.get(), tarnwell::testing::ScaledLimit(60000)) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process.get(), &code);
    } else {
        TerminateProcess(process.get(), 1000);
        code = 1000;
    }
    return int(code);
}
