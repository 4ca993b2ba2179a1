/* regedit stand-in: Wine's "regedit /s file" imports nothing and reports success, so the
 * silent import is handed to "reg import", whose exit code is returned. */
#include "adapter.h"

int wmain(int argc, wchar_t** argv)
{
    static wchar_t cmd[32768] = L"reg.exe import";
    const wchar_t* file = NULL;
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != L'/' && argv[i][0] != L'-') file = argv[i];
    if (!file) return 1;
    append_arg(cmd, sizeof cmd / sizeof *cmd, file);
    return (int)run_and_wait(cmd);
}
