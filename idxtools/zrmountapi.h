// The product's image-mount library as the index generator calls it. Each function returns 0 or a
// Win32 error code. The record's other bytes belong to the library.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

struct ZrImageFileInfo {
    std::uint32_t libraryOwned0;
    // The mounted chain's last image file.
    wchar_t lastImageFile[260];
    std::uint8_t libraryOwned1[8];
    GUID vdiffFileGuid;
    std::uint8_t libraryOwned2[16];
    GUID vdiffGuid;
    std::uint32_t libraryOwned3;
    std::uint32_t generationCount;
    std::uint8_t libraryOwned4[36];
};
static_assert(sizeof(ZrImageFileInfo) == 624);
static_assert(offsetof(ZrImageFileInfo, lastImageFile) == 4);
static_assert(offsetof(ZrImageFileInfo, vdiffFileGuid) == 532);
static_assert(offsetof(ZrImageFileInfo, vdiffGuid) == 564);
static_assert(offsetof(ZrImageFileInfo, generationCount) == 584);

extern "C" {
// The number by which the other functions know the mounted volume `volumeName`.
DWORD WINAPI ZRGetVolumeNumber(const wchar_t* volumeName, std::uint32_t* volumeNumber);
// The file GUID that the next incremental image of the mounted chain will carry.
DWORD WINAPI ZRQueryFileGuidForNewIncremental(std::uint32_t volumeNumber, GUID* fileGuid);
}

// Offered by the library's later builds only, so it is looked up at run time.
using ZRGetImageFileInfoFunction = DWORD(WINAPI*)(std::uint32_t volumeNumber, ZrImageFileInfo* info);
constexpr char kZRGetImageFileInfoName[] = "ZRGetImageFileInfo";
