// The differential index file VSM000.IDX, which tells the next incremental backup which image set
// it continues and the shape of the volume's file system.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace zridxgen {

#pragma pack(push, 1)
struct FilesystemInfo {
    std::uint32_t bytesPerAllocationUnit;
    // Bytes before the first cluster.
    std::uint32_t systemAreaSize;
    std::uint32_t numberOfSystemBlocks;
    std::uint32_t fsAllocationUnits;
    std::uint8_t isNtfs;
    std::uint8_t isFat;
    std::uint8_t isFat32;
    std::uint8_t reserved;
};

struct IdxFileHeader {
    std::uint32_t magic;
    std::uint32_t version;
    FilesystemInfo filesystem;
    std::uint32_t unused[2];
    GUID vdiffGuid;
    GUID nextFileGuid;
    std::uint32_t generationCount;
};
#pragma pack(pop)
static_assert(sizeof(FilesystemInfo) == 20);
static_assert(sizeof(IdxFileHeader) == 72);

// What the index takes from the image chain.
struct ImageHeaderValues {
    GUID vdiffGuid;
    GUID vdiffFileGuid;
    std::uint32_t generationCount;
};

// "M:\VSM000.IDX" for "M:" and "M:\", and likewise for a volume path.
std::wstring IndexFilePath(const std::wstring& volumeName);

// Writes the index file into the volume's root; the exit code, after its message on failure.
int WriteIndexFile(const std::wstring& volumeName, const FilesystemInfo& filesystem, const ImageHeaderValues& image);

}  // namespace zridxgen
