#include "zr_win32.h"

#include <rpc.h>

#include <cstring>
#include <cwchar>
#include <new>
#include <string>

namespace zr {

namespace {

bool ReadVersion(OSVERSIONINFOW* version)
{
    *version = {};
    version->dwOSVersionInfoSize = sizeof *version;
    return GetVersionExW(version) != FALSE;
}

}  // namespace

Status LoadLibraryByName(const wchar_t* name, HMODULE* module)
{
    *module = LoadLibraryW(name);
    return *module ? 0 : LastErrorToStatus();
}

FARPROC FindLoadedProc(const wchar_t* module, const char* procedure)
{
    HMODULE loaded = GetModuleHandleW(module);
    return loaded ? GetProcAddress(loaded, procedure) : nullptr;
}

bool IsWindowsXpOrLater()
{
    OSVERSIONINFOW version;
    if (!ReadVersion(&version)) return false;
    return version.dwMajorVersion > 5 || (version.dwMajorVersion == 5 && version.dwMinorVersion >= 1);
}

bool IsWindowsVistaOrLater()
{
    OSVERSIONINFOW version;
    return ReadVersion(&version) && version.dwMajorVersion >= 6;
}

bool ParseBracedGuid(const wchar_t* text, GUID* guid)
{
    constexpr size_t kGuidLength = 36;
    if (std::wcslen(text) < kGuidLength + 1) return false;
    std::wstring inner(text + 1, kGuidLength);
    UUID parsed;
    if (UuidFromStringW(reinterpret_cast<RPC_WSTR>(&inner[0]), &parsed) != RPC_S_OK) return false;
    *guid = parsed;
    return true;
}

std::unique_ptr<wchar_t[]> DuplicateText(const wchar_t* text)
{
    const size_t length = std::wcslen(text) + 1;
    std::unique_ptr<wchar_t[]> copy(new (std::nothrow) wchar_t[length]);
    if (copy) std::wmemcpy(copy.get(), text, length);
    return copy;
}

std::unique_ptr<wchar_t[]> AnsiToWideCopy(const char* text)
{
    // A byte never becomes more than one UTF-16 unit.
    const int bytes = static_cast<int>(std::strlen(text));
    const int units = bytes + 1;
    std::unique_ptr<wchar_t[]> copy(new (std::nothrow) wchar_t[units]);
    if (!copy) return nullptr;
    if (MultiByteToWideChar(CP_ACP, 0, text, bytes + 1, copy.get(), units) == 0) return nullptr;
    return copy;
}

DWORD AllocationGranularity()
{
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwAllocationGranularity;
}

bool ReadTimeZoneBias(long* bias, long* daylightBias)
{
    TIME_ZONE_INFORMATION zone;
    const DWORD which = GetTimeZoneInformation(&zone);
    if (which == TIME_ZONE_ID_INVALID) return false;
    *bias = zone.Bias;
    *daylightBias = which == TIME_ZONE_ID_DAYLIGHT ? zone.DaylightBias : 0;
    return true;
}

}  // namespace zr
