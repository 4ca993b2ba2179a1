/* A program planted under the name of one that the setup starts, where the setup must not look for
 * it: started, it leaves NAME.mark beside itself, NAME being the file it was started from, and exits
 * with 0, as the real program would on success. */
#include <windows.h>

int main(void)
{
    wchar_t path[MAX_PATH + 8];
    const DWORD length = GetModuleFileNameW(NULL, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return 0;
    lstrcpyW(path + length, L".mark");
    CloseHandle(CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL));
    return 0;
}
