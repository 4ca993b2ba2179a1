/* Shared by the small programs that stand in, inside a Wine prefix, for Windows tools that Wine
 * lacks or implements differently. */
#ifndef TARNWELL_ADAPTER_H
#define TARNWELL_ADAPTER_H

#include <windows.h>

#include <shellapi.h>
#include <wchar.h>

/* Appends one argument to cmd, quoted so that CommandLineToArgvW splits it out again. */
static inline void append_arg(wchar_t* cmd, size_t size, const wchar_t* arg)
{
    size_t n = wcslen(cmd);
#define PUT(c)                            \
    do {                                  \
        if (n + 2 < size) cmd[n++] = (c); \
    } while (0)
    if (n) PUT(L' ');
    PUT(L'"');
    for (const wchar_t* p = arg;; ++p) {
        size_t slashes = 0;
        while (*p == L'\\') {
            ++p;
            ++slashes;
        }
        if (*p == 0)
            slashes *= 2;
        else if (*p == L'"')
            slashes = slashes * 2 + 1;
        for (size_t i = 0; i < slashes; ++i) PUT(L'\\');
        if (*p == 0) break;
        PUT(*p);
    }
    PUT(L'"');
#undef PUT
    cmd[n] = 0;
}

/* Runs a command line, waits for it and returns its exit code, or 1 when it cannot start. */
static inline DWORD run_and_wait(wchar_t* cmd)
{
    STARTUPINFOW si = {sizeof si};
    PROCESS_INFORMATION pi;
    DWORD code = 1;
    if (!CreateProcessW(NULL, cmd, NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi)) return 1;
    WaitForSingleObject(pi.hProcess, INFINITE);
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return code;
}

#endif
