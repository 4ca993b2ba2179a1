// Runs a program and prints the debugger messages that it writes, as a debugger would see them:
//   debug_capture COMMAND-LINE
// The messages go to standard output, one per line with its own line end; the exit code is the
// program's. Standard error passes through from the program.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct DebugBuffer {
    DWORD processId;
    char text[4096 - sizeof(DWORD)];
};

}  // namespace

int wmain()
{
    const wchar_t* commandLine = GetCommandLineW();
    // Skip our own program name, quoted or not.
    if (*commandLine == L'"') {
        commandLine = wcschr(commandLine + 1, L'"');
        commandLine = commandLine ? commandLine + 1 : L"";
    } else {
        while (*commandLine && *commandLine != L' ') ++commandLine;
    }
    while (*commandLine == L' ') ++commandLine;

    HANDLE bufferReady = CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_BUFFER_READY");
    HANDLE dataReady = CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_DATA_READY");
    HANDLE mapping =
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(DebugBuffer), L"DBWIN_BUFFER");
    if (!bufferReady || !dataReady || !mapping) return 90;
    auto* buffer = static_cast<DebugBuffer*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(DebugBuffer)));
    if (!buffer) return 91;

    std::wstring writable = commandLine;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, writable.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) return 92;
    SetEvent(bufferReady);
    HANDLE waits[] = {dataReady, pi.hProcess};
    for (;;) {
        const DWORD which = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
        if (which == WAIT_OBJECT_0) {
            if (buffer->processId == pi.dwProcessId) {
                fputs(buffer->text, stdout);
                fflush(stdout);
            }
            SetEvent(bufferReady);
            continue;
        }
        break;
    }
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    return int(code);
}
