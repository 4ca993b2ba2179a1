// Loaded into probe_target: replaces its GetLogicalDrives with a fixed mask.
#include "fake/fake_import.h"

namespace {

DWORD WINAPI FakeGetLogicalDrives()
{
    return 0x1234;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        tarnwell::testing::ReplaceImport(GetModuleHandleW(nullptr), "kernel32.dll", "GetLogicalDrives",
                                         &FakeGetLogicalDrives);
    return TRUE;
}
