// Loaded into TarnwellSetup.exe by its command-line test: the first removal of each folder fails
// with a sharing violation, as the folder in which a console program has just ended does for a
// moment on 32-bit Windows under Wine; a later removal of the same folder reaches Windows.
#include "fake/fake_import.h"

#include <set>
#include <string>

namespace {

using RemoveCall = BOOL(WINAPI*)(LPCWSTR);
RemoveCall realRemove = nullptr;

BOOL WINAPI FakeRemoveDirectory(LPCWSTR path)
{
    static std::set<std::wstring> refused;
    if (refused.insert(path).second) {
        SetLastError(ERROR_SHARING_VIOLATION);
        return FALSE;
    }
    return realRemove(path);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    realRemove = tarnwell::testing::ReplaceImport(GetModuleHandleW(nullptr), "kernel32.dll", "RemoveDirectoryW",
                                                  &FakeRemoveDirectory);
    return realRemove != nullptr;
}
