// await_window TITLE COMMANDLINE: starts COMMANDLINE with this program's standard streams, waits for
// a visible window of it titled TITLE and closes it. Exits with the program's exit code once it has
// ended, or with 1000 when no such window showed within two minutes (the program is then ended).
#include <windows.h>

#include <string>

namespace {

struct Search {
    DWORD processId;
    const wchar_t* title;
    HWND found;
};

BOOL CALLBACK Look(HWND window, LPARAM context)
{
    auto* search = reinterpret_cast<Search*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (owner != search->processId || !IsWindowVisible(window) || wcscmp(title, search->title) != 0) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) return 2;
    std::wstring command = argv[2];
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return 1001;
    Search search{process.dwProcessId, argv[1], nullptr};
    for (int wait = 0; wait < 1200 && !search.found; ++wait) {
        if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0) break;
        EnumWindows(Look, reinterpret_cast<LPARAM>(&search));
    }
    DWORD code = 1000;
    if (search.found) PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (search.found && WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process.hProcess, &code);
    } else {
        TerminateProcess(process.hProcess, 1000);
        code = 1000;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(code);
}
