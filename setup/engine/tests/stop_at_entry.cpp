// Loaded into a program before its first instruction: ends it there. What the program's folder holds
// that has been loaded by then came in through its load-time imports, or through Windows' own
// libraries, and not through any of the program's code.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) TerminateProcess(GetCurrentProcess(), 0);
    return TRUE;
}
