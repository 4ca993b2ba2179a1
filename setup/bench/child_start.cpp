// The cost of one bare child start, for scripts/bench setup: starts COMMAND COUNT times, one after
// another, as the setup program starts its children (CreateProcessW, then a wait for the end), and
// prints the mean seconds a start takes. Exits 1 when a start fails or a child exits non-zero.
//
//   bench_child_start COUNT COMMAND
#include <windows.h>

#include <cstdio>
#include <string>

#include "owner.h"
#include "seconds.h"

namespace {

bool StartAndWait(const std::wstring& command)
{
    std::wstring writable = command;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, writable.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT, nullptr, nullptr,
                        &startup, &started)) {
        std::fprintf(stderr, "CreateProcessW failed: %lu\n", GetLastError());
        return false;
    }
    const tarnwell::KernelHandle process(started.hProcess);
    const tarnwell::KernelHandle thread(started.hThread);
    WaitForSingleObject(process.get(), INFINITE);
    DWORD code = 1;
    if (!GetExitCodeProcess(process.get(), &code) || code != 0) {
        std::fprintf(stderr, "the child exited with %lu\n", code);
        return false;
    }
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const int count = argc == 3 ? _wtoi(argv[1]) : 0;
    if (count <= 0) {
        std::fprintf(stderr, "usage: bench_child_start COUNT COMMAND\n");
        return 2;
    }
    // One start before measuring, so that the first loading of the child's libraries is not counted.
    if (!StartAndWait(argv[2])) return 1;
    const double start = Seconds();
    for (int i = 0; i < count; ++i)
        if (!StartAndWait(argv[2])) return 1;
    std::printf("%.4f\n", (Seconds() - start) / count);
    return 0;
}
