// window_wait PROGRAM TITLE: starts PROGRAM, prints the milliseconds until a visible window titled
// TITLE exists, then closes it. Exits 1 when no such window shows within a minute.
#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) return 2;
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "CreateProcess failed: %lu\n", GetLastError());
        return 1;
    }
    HWND window = nullptr;
    double elapsed = 0;
    while (elapsed < 60000) {
        window = FindWindowW(nullptr, argv[2]);
        QueryPerformanceCounter(&now);
        elapsed = double(now.QuadPart - start.QuadPart) * 1000.0 / double(frequency.QuadPart);
        if (window && IsWindowVisible(window)) break;
        window = nullptr;
        Sleep(2);
    }
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!window) return 1;
    std::printf("%.0f\n", elapsed);
    return 0;
}
