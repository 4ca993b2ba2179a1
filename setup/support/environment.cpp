#include "environment.h"

#include "report.h"

#include <shlobj.h>

#include <vector>

namespace lEnv {

bool GetVar(const wchar_t* name, std::wstring& value)
{
    value.clear();
    std::vector<wchar_t> buffer(256);
    for (;;) {
        const DWORD length = GetEnvironmentVariableW(name, buffer.data(), DWORD(buffer.size()));
        if (length == 0) return false;
        if (length < buffer.size()) {
            value.assign(buffer.data(), length);
            return true;
        }
        buffer.resize(length);
    }
}

bool GetFolder(int csidl, std::wstring& path)
{
    path.clear();
    wchar_t buffer[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buffer))) return false;
    path = buffer;
    return true;
}

}  // namespace lEnv

namespace {

// An entry point of a module, or null when the module lacks it.
template <typename Call>
Call Lookup(HMODULE module, const char* name)
{
    return reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

lSysInfo::lSysInfo() : kernel32(L"kernel32")
{
    if (kernel32.Valid()) {
        const HMODULE module = kernel32.Module();
        disableRedirection_ = Lookup<RedirectionCall>(module, "Wow64DisableWow64FsRedirection");
        revertRedirection_ = Lookup<RevertCall>(module, "Wow64RevertWow64FsRedirection");
        isWow64Process_ = Lookup<IsWow64Call>(module, "IsWow64Process");
    }
    GetSystemInfo(&systemInfo);
    osVersion.dwOSVersionInfoSize = sizeof osVersion;
    GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&osVersion));
}

bool lSysInfo::IsWow64() const
{
    if (!isWow64Process_) return false;
    BOOL answer = TRUE;
    if (!isWow64Process_(GetCurrentProcess(), &answer)) {
        WriteStream(STD_ERROR_HANDLE, L"IsWow64Process failed!\n");
        answer = TRUE;
    }
    return answer || systemInfo.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64;
}

BOOL lSysInfo::DisableWow64FsRedirection()
{
    return disableRedirection_ ? disableRedirection_(&redirection) : 0;
}

BOOL lSysInfo::RevertWow64FsRedirection()
{
    return revertRedirection_ ? revertRedirection_(redirection) : 0;
}

bool lSysInfo::WindowsEightOrLater() const
{
    return osVersion.dwMajorVersion > 6 || (osVersion.dwMajorVersion == 6 && osVersion.dwMinorVersion >= 2);
}
