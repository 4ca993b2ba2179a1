#include "dll_search.h"

#include <windows.h>

#include <delayimp.h>

#include <string>

namespace {

// The delay-load helper asks this before it loads a DLL by its bare name. The name is loaded from the
// system folder instead; where that fails, the bare name is never tried.
FARPROC WINAPI LoadFromSystemFolder(unsigned notice, PDelayLoadInfo info)
{
    if (notice != dliNotePreLoadLibrary) return nullptr;
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    HMODULE module = nullptr;
    if (length > 0 && length < MAX_PATH) {
        std::wstring path(folder, length);
        path += L'\\';
        for (const char* c = info->szDll; *c; ++c) path += wchar_t(static_cast<unsigned char>(*c));
        module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    }
    if (!module) {
        // What the helper itself raises when a DLL cannot be loaded.
        info->dwLastError = GetLastError();
        ULONG_PTR detail = reinterpret_cast<ULONG_PTR>(info);
        RaiseException(VcppException(ERROR_SEVERITY_ERROR, ERROR_MOD_NOT_FOUND), 0, 1, &detail);
    }
    return reinterpret_cast<FARPROC>(module);
}

}  // namespace

// Read by MinGW's delay-load helper (C linkage, as its header declares it); in place before the
// first instruction runs.
PfnDliHook __pfnDliNotifyHook2 = LoadFromSystemFolder;

extern "C" int WinMainCRTStartup();

int StartWithSystemDlls()
{
    // Only kernel32.dll is called: nothing else is set up yet.
    using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);
    const auto setDefaultDllDirectories = reinterpret_cast<SetDefaultDllDirectoriesCall>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    if (!setDefaultDllDirectories || !setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32)) SetDllDirectoryW(L"");
    return WinMainCRTStartup();
}
