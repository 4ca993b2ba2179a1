// Loaded into TarnwellSetup.exe by its command-line test: the special-folder lookup whose number
// SETUP_FAILING_FOLDER_CALL names (1 for the first) fails with ERROR_PATH_NOT_FOUND; the others
// reach Windows.
#include "fake/fake_import.h"

#include <shlobj.h>

#include <cstdlib>

namespace {

using FolderCall = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);
FolderCall realFolderPath = nullptr;
int calls = 0;

HRESULT WINAPI FakeFolderPath(HWND window, int csidl, HANDLE token, DWORD flags, LPWSTR path)
{
    wchar_t failing[16] = {};
    GetEnvironmentVariableW(L"SETUP_FAILING_FOLDER_CALL", failing, 16);
    if (++calls == _wtoi(failing)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
    }
    return realFolderPath(window, csidl, token, flags, path);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    realFolderPath =
        tarnwell::testing::ReplaceImport(GetModuleHandleW(nullptr), "shell32.dll", "SHGetFolderPathW", &FakeFolderPath);
    return realFolderPath != nullptr;
}
