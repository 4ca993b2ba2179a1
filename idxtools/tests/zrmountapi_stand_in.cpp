// Stands in for the product's mount library under zridxgen in tests. Its answers come from the
// environment that the test gives the program, and every call is appended to the file that
// ZRMOUNT_STAND_IN_LOG names. Built twice: as a current library, and as an older one that lacks
// ZRGetImageFileInfo.
#include "zrmountapi.h"

#include <rpc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

// The number by which this stand-in knows every volume it is asked about.
constexpr std::uint32_t kVolumeNumber = 7;

std::wstring Setting(const wchar_t* name)
{
    const wchar_t* value = _wgetenv(name);
    return value ? value : L"";
}

void Log(const std::wstring& line)
{
    const std::wstring path = Setting(L"ZRMOUNT_STAND_IN_LOG");
    if (path.empty()) return;
    if (FILE* log = _wfopen(path.c_str(), L"a")) {
        fwprintf(log, L"%ls\n", line.c_str());
        fclose(log);
    }
}

// A failure that the test asked for, as a Win32 code; 0 when none.
DWORD Failure(const wchar_t* name)
{
    return static_cast<DWORD>(wcstoul(Setting(name).c_str(), nullptr, 0));
}

GUID GuidSetting(const wchar_t* name)
{
    std::wstring text = Setting(name);
    GUID guid{};
    UuidFromStringW(reinterpret_cast<RPC_WSTR>(&text[0]), &guid);
    return guid;
}

}  // namespace

extern "C" {

DWORD WINAPI ZRGetVolumeNumber(const wchar_t* volumeName, std::uint32_t* volumeNumber)
{
    Log(std::wstring(L"ZRGetVolumeNumber ") + volumeName);
    if (const DWORD failure = Failure(L"ZRMOUNT_FAIL_VOLUME_NUMBER")) return failure;
    *volumeNumber = kVolumeNumber;
    return 0;
}

DWORD WINAPI ZRQueryFileGuidForNewIncremental(std::uint32_t volumeNumber, GUID* fileGuid)
{
    Log(L"ZRQueryFileGuidForNewIncremental " + std::to_wstring(volumeNumber));
    if (volumeNumber != kVolumeNumber) return ERROR_INVALID_PARAMETER;
    if (const DWORD failure = Failure(L"ZRMOUNT_FAIL_NEXT_GUID")) return failure;
    *fileGuid = GuidSetting(L"ZRMOUNT_NEXT_GUID");
    return 0;
}

#ifndef ZRMOUNT_STAND_IN_OLD
DWORD WINAPI ZRGetImageFileInfo(std::uint32_t volumeNumber, ZrImageFileInfo* info)
{
    Log(L"ZRGetImageFileInfo " + std::to_wstring(volumeNumber));
    if (volumeNumber != kVolumeNumber) return ERROR_INVALID_PARAMETER;
    if (const DWORD failure = Failure(L"ZRMOUNT_FAIL_IMAGE_INFO")) return failure;
    // The library's own bytes hold something, so that a reader of them would be seen.
    std::memset(info, 0xCC, sizeof *info);
    const std::wstring path = Setting(L"ZRMOUNT_IMAGE_FILE");
    wcsncpy(info->lastImageFile, path.c_str(), 259);
    info->lastImageFile[259] = L'\0';
    info->vdiffFileGuid = GuidSetting(L"ZRMOUNT_VDIFF_FILE_GUID");
    info->vdiffGuid = GuidSetting(L"ZRMOUNT_VDIFF_GUID");
    info->generationCount = static_cast<std::uint32_t>(wcstoul(Setting(L"ZRMOUNT_GENERATION").c_str(), nullptr, 0));
    return 0;
}
#endif
}
