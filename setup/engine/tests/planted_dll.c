/* A DLL planted beside a shipped program under the name of a Windows DLL: loading it leaves a mark,
 * NAME.mark beside it, and a call into any of its exports (each is Planted, under the names that
 * the test's module definition gives) ends the process with 77. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t path[MAX_PATH + 8];
        const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return TRUE;
        lstrcpyW(path + length, L".mark");
        CloseHandle(CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL));
    }
    return TRUE;
}

void Planted(void)
{
    ExitProcess(77);
}
