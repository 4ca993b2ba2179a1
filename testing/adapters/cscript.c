/* cscript stand-in: Wine refuses the engine switch "//E:...", so it is dropped and the rest is
 * run by Wine's script host. */
#include "adapter.h"

int wmain(int argc, wchar_t** argv)
{
    static wchar_t cmd[32768] = L"wscript.exe";
    for (int i = 1; i < argc; ++i) {
        if (_wcsnicmp(argv[i], L"//E:", 4) == 0) continue;
        append_arg(cmd, sizeof cmd / sizeof *cmd, argv[i]);
    }
    return (int)run_and_wait(cmd);
}
