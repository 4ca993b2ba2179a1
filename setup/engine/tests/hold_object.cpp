// Makes a kernel object of a name before the setup does, as another user's program may, and keeps it
// until its standard input ends:
//   hold_object mutex|event NAME
// A mutex is made taken. Prints "held" once the object is there.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) return 2;
    const bool mutex = wcscmp(argv[1], L"mutex") == 0;
    if (!mutex && wcscmp(argv[1], L"event") != 0) return 2;
    HANDLE object = mutex ? CreateMutexW(nullptr, TRUE, argv[2]) : CreateEventW(nullptr, TRUE, FALSE, argv[2]);
    if (!object || GetLastError() == ERROR_ALREADY_EXISTS) return 1;
    puts("held");
    fflush(stdout);
    while (getchar() != EOF) {}
    CloseHandle(object);
    return 0;
}
