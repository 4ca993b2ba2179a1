// window_keys PROGRAM TITLE KEYS INTERVAL_MS: starts PROGRAM, waits for its window titled TITLE, then
// types KEYS on it, one key each INTERVAL_MS while the program runs: "E" is Enter, a lower-case letter
// is Alt with that letter (a button's accelerator). Prints and returns the program's exit code; 1000
// when the window never showed or the program never ended.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <string>

namespace {

INPUT keyEvent(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void press(HWND window, wchar_t key)
{
    SetForegroundWindow(window);
    if (key == L'E') {
        INPUT keys[] = {keyEvent(VK_RETURN, false), keyEvent(VK_RETURN, true)};
        SendInput(2, keys, sizeof(INPUT));
        return;
    }
    const WORD letter = WORD(towupper(key));
    INPUT keys[] = {keyEvent(VK_MENU, false), keyEvent(letter, false), keyEvent(letter, true), keyEvent(VK_MENU, true)};
    SendInput(4, keys, sizeof(INPUT));
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 5) return 2;
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    const std::wstring script = argv[3];
    const DWORD interval = DWORD(_wtoi(argv[4]));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return 1000;
    }
    HWND window = nullptr;
    for (int wait = 0; wait < 600 && !window; ++wait) {
        window = FindWindowW(nullptr, argv[2]);
        if (!window) Sleep(100);
    }
    for (size_t next = 0; window && next < script.size(); ++next) {
        if (WaitForSingleObject(process.hProcess, interval) == WAIT_OBJECT_0) break;
        press(window, script[next]);
    }
    DWORD code = 1000;
    if (WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process.hProcess, &code);
    } else {
        TerminateProcess(process.hProcess, 1000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::printf("%ld\n", long(code));
    return int(code);
}
