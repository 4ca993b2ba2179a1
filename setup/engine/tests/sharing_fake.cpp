// Loaded into TarnwellSetup.exe by its command-line test: the first removal of each folder fails
// with a sharing violation, as the folder in which a console program has just ended does for a
// moment on 32-bit Windows under Wine; a later removal of the same folder reaches Windows. A folder
// is removed by its name (RemoveDirectoryW) or through a handle (its deletion disposition).
#include "fake/fake_import.h"

#include <set>
#include <string>
#include <vector>

namespace {

using RemoveCall = BOOL(WINAPI*)(LPCWSTR);
using SetInformationCall = BOOL(WINAPI*)(HANDLE, FILE_INFO_BY_HANDLE_CLASS, LPVOID, DWORD);
RemoveCall realRemove = nullptr;
SetInformationCall realSetInformation = nullptr;

// True the first time that the folder at `path` is to be removed.
bool FirstRemoval(const std::wstring& path)
{
    static std::set<std::wstring> refused;
    return refused.insert(path).second;
}

BOOL WINAPI FakeRemoveDirectory(LPCWSTR path)
{
    if (FirstRemoval(path)) {
        SetLastError(ERROR_SHARING_VIOLATION);
        return FALSE;
    }
    return realRemove(path);
}

bool IsFolder(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information;
    return GetFileInformationByHandle(handle, &information) &&
           (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL WINAPI FakeSetInformation(HANDLE handle, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID information, DWORD size)
{
    if (kind == FileDispositionInfo && static_cast<FILE_DISPOSITION_INFO*>(information)->DeleteFile &&
        IsFolder(handle)) {
        std::vector<wchar_t> path(GetFinalPathNameByHandleW(handle, nullptr, 0, 0) + 1);
        if (FirstRemoval(
                std::wstring(path.data(), GetFinalPathNameByHandleW(handle, path.data(), DWORD(path.size()), 0)))) {
            SetLastError(ERROR_SHARING_VIOLATION);
            return FALSE;
        }
    }
    return realSetInformation(handle, kind, information, size);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    const HMODULE program = GetModuleHandleW(nullptr);
    realRemove = tarnwell::testing::ReplaceImport(program, "kernel32.dll", "RemoveDirectoryW", &FakeRemoveDirectory);
    realSetInformation =
        tarnwell::testing::ReplaceImport(program, "kernel32.dll", "SetFileInformationByHandle", &FakeSetInformation);
    return realRemove != nullptr || realSetInformation != nullptr;
}
