// launch_with_fake DLL FOLDER COMMANDLINE: runs COMMANDLINE in FOLDER with DLL loaded into it before
// its first instruction, and exits with its exit code. The program shares this one's console and
// standard streams.
#include "fake/launch.h"

#include <cstdio>
#include <exception>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        fputs("usage: launch_with_fake DLL FOLDER COMMANDLINE\n", stderr);
        return 2;
    }
    try {
        return static_cast<int>(tarnwell::testing::LaunchWithDll(argv[3], argv[1], argv[2]).Wait(INFINITE));
    } catch (const std::exception& failure) {
        fprintf(stderr, "%s\n", failure.what());
        return 3;
    }
}
