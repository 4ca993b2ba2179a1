/* taskkill stand-in: Wine refuses "/T". Ends the processes named by /IM or /PID, with /T also
 * their descendants. Exits with 0 when something was ended and 128 when nothing matched. */
#include "adapter.h"

#include <tlhelp32.h>
#include <stdio.h>

/* Works in three passes over one process snapshot: the arguments mark entries in a table parallel
   to it, the marks optionally spread from parent to child, and the marked processes are then
   terminated. Nothing is ended until marking is complete. */
#define MAX_PROCS 4096

static PROCESSENTRY32W procs[MAX_PROCS];
static int nprocs;
static BOOL chosen[MAX_PROCS];

/* Marking an entry before recursing ends the walk even if reused ids make parent links circular.
   With 10 chosen, 20 under 10 and 30 under 20, it marks 20, then 30. */
static void choose_tree(DWORD pid)
{
    for (int i = 0; i < nprocs; ++i)
        if (!chosen[i] && procs[i].th32ParentProcessID == pid && procs[i].th32ProcessID != pid) {
            chosen[i] = TRUE;
            choose_tree(procs[i].th32ProcessID);
        }
}

int wmain(int argc, wchar_t** argv)
{
    BOOL tree = FALSE;
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE) return 1;
    procs[0].dwSize = sizeof procs[0];
    /* Each read goes into the slot after the last counted entry, whose dwSize must be set first,
       so at most 4095 entries are counted. */
    for (BOOL ok = Process32FirstW(snap, &procs[0]); ok && nprocs < MAX_PROCS - 1;) {
        ++nprocs;
        procs[nprocs].dwSize = sizeof procs[nprocs];
        ok = Process32NextW(snap, &procs[nprocs]);
    }
    CloseHandle(snap);
    for (int a = 1; a < argc; ++a) {
        if (_wcsicmp(argv[a], L"/T") == 0) tree = TRUE;
        if (a + 1 < argc && _wcsicmp(argv[a], L"/IM") == 0) {
            ++a;
            for (int i = 0; i < nprocs; ++i)
                if (_wcsicmp(procs[i].szExeFile, argv[a]) == 0) chosen[i] = TRUE;
        }
        if (a + 1 < argc && _wcsicmp(argv[a], L"/PID") == 0) {
            DWORD pid = wcstoul(argv[++a], NULL, 10);
            for (int i = 0; i < nprocs; ++i)
                if (procs[i].th32ProcessID == pid) chosen[i] = TRUE;
        }
    }
    /* Runs after all arguments are read, so /T works in any position. */
    if (tree)
        for (int i = 0; i < nprocs; ++i)
            if (chosen[i]) choose_tree(procs[i].th32ProcessID);
    int ended = 0;
    for (int i = 0; i < nprocs; ++i) {
        /* With /T this program may itself descend from a chosen process; ending itself would leave
           the rest running. */
        if (!chosen[i] || procs[i].th32ProcessID == GetCurrentProcessId()) continue;
        HANDLE h = OpenProcess(PROCESS_TERMINATE, FALSE, procs[i].th32ProcessID);
        if (h && TerminateProcess(h, 1)) {
            wprintf(L"SUCCESS: The process \"%ls\" with PID %lu has been terminated.\n", procs[i].szExeFile,
                    (unsigned long)procs[i].th32ProcessID);
            ++ended;
        }
        if (h) CloseHandle(h);
    }
    if (!ended) wprintf(L"ERROR: The process was not found.\n");
    return ended ? 0 : 128;
}
