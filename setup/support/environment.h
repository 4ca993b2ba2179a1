// Environment variables and special folders, read as wide text.
#pragma once

#include "handles.h"

#include <string>

namespace lEnv {

// True when `name` is set; `value` is then its text, else empty.
bool GetVar(const wchar_t* name, std::wstring& value);
// True when the special folder `csidl` (for example CSIDL_COMMON_PROGRAMS) is known; `path` is its path.
bool GetFolder(int csidl, std::wstring& path);

}  // namespace lEnv

// The Windows version and processor, and the file-system redirection of a 32-bit process on
// 64-bit Windows. The Wow64 entry points are looked up at run time: Windows 2000 lacks them.
class lSysInfo {
public:
    lSysInfo();
    lSysInfo(const lSysInfo&) = delete;
    lSysInfo& operator=(const lSysInfo&) = delete;

    // True for a 32-bit process on 64-bit Windows.
    bool IsWow64() const;
    // Switch redirection off and back on for the calling thread; 0 where Windows has no redirection.
    BOOL DisableWow64FsRedirection();
    BOOL RevertWow64FsRedirection();
    // Windows 8 and every later version.
    bool WindowsEightOrLater() const;
    bool BeforeVista() const { return osVersion.dwMajorVersion < 6; }
    bool WindowsTwoThousand() const { return osVersion.dwMajorVersion == 5 && osVersion.dwMinorVersion == 0; }

    lHModule kernel32;
    void* redirection = nullptr;
    SYSTEM_INFO systemInfo{};
    OSVERSIONINFOEXW osVersion{};

private:
    using RedirectionCall = BOOL(WINAPI*)(void**);
    using RevertCall = BOOL(WINAPI*)(void*);
    using IsWow64Call = BOOL(WINAPI*)(HANDLE, BOOL*);
    RedirectionCall disableRedirection_ = nullptr;
    RevertCall revertRedirection_ = nullptr;
    IsWow64Call isWow64Process_ = nullptr;
};

// Switches redirection off for its lifetime when `active`.
class lRedirectionOff {
public:
    lRedirectionOff(lSysInfo& info, bool active) : info_(info), active_(active)
    {
        if (active_) info_.DisableWow64FsRedirection();
    }
    ~lRedirectionOff()
    {
        if (active_) info_.RevertWow64FsRedirection();
    }
    lRedirectionOff(const lRedirectionOff&) = delete;
    lRedirectionOff& operator=(const lRedirectionOff&) = delete;

private:
    lSysInfo& info_;
    bool active_;
};
