#include "filesystem.h"

#include "file_handle.h"
#include "report.h"
#include "zr_win32.h"

#include <winioctl.h>

#include <cstring>
#include <memory>
#include <vector>

namespace zridxgen {

namespace {

constexpr zr::Status kUnexpectedAnswer = -ERROR_CRC;
constexpr zr::Status kNoQuery = -ERROR_GEN_FAILURE;
constexpr zr::Status kOutOfMemoryStatus = -ERROR_NOT_ENOUGH_MEMORY;
constexpr std::uint64_t k4G = 1ULL << 32;

// The two volume information classes asked of the file system, as the native interface lays them out.
constexpr ULONG kFsSizeInformation = 3;
constexpr ULONG kFsAttributeInformation = 5;

struct FsSizeInformation {
    LARGE_INTEGER totalAllocationUnits;
    LARGE_INTEGER availableAllocationUnits;
    ULONG sectorsPerAllocationUnit;
    ULONG bytesPerSector;
};
static_assert(sizeof(FsSizeInformation) == 24);

struct FsAttributeInformationHead {
    ULONG attributes;
    LONG maximumComponentNameLength;
    ULONG nameBytes;
};
constexpr ULONG kAttributeHeadBytes = sizeof(FsAttributeInformationHead);
// The first look at the name only tells FAT from the rest; the second reads it for the index.
constexpr ULONG kFirstNameRoom = (24 - kAttributeHeadBytes) / sizeof(wchar_t);
constexpr ULONG kFirstNameLeastAnswer = 16;
constexpr ULONG kSecondNameRoom = 18;
constexpr size_t kNameKept = 15;

struct IoStatus {
    union {
        LONG status;
        void* pointer;
    };
    ULONG_PTR information;
};

using QueryVolumeInformation = LONG(WINAPI*)(HANDLE, IoStatus*, void*, ULONG, ULONG);

QueryVolumeInformation FindQuery()
{
    return reinterpret_cast<QueryVolumeInformation>(
        reinterpret_cast<void*>(zr::FindLoadedProc(L"ntdll", "NtQueryVolumeInformationFile")));
}

// The file system's name as the attribute information gives it, in `roomForName` characters.
zr::Status ReadFsName(HANDLE volume, ULONG roomForName, ULONG leastBytes, std::wstring& name)
{
    const QueryVolumeInformation query = FindQuery();
    if (!query) return kNoQuery;
    std::vector<BYTE> buffer(kAttributeHeadBytes + roomForName * sizeof(wchar_t));
    IoStatus io{};
    if (query(volume, &io, buffer.data(), static_cast<ULONG>(buffer.size()), kFsAttributeInformation) < 0 ||
        io.information < leastBytes)
        return kUnexpectedAnswer;
    FsAttributeInformationHead head;
    std::memcpy(&head, buffer.data(), sizeof head);
    const size_t characters = std::min<size_t>(head.nameBytes, buffer.size() - kAttributeHeadBytes) / sizeof(wchar_t);
    name.assign(characters, L'\0');
    std::memcpy(&name[0], buffer.data() + kAttributeHeadBytes, characters * sizeof(wchar_t));
    return 0;
}

struct FsKind {
    bool fat = false;
    bool fat32 = false;
    bool ntfs = false;
};

FsKind KindOf(const std::wstring& name, bool ntfsExactly)
{
    FsKind kind;
    kind.fat = name.size() >= 3 && name.compare(0, 3, L"FAT") == 0;
    kind.fat32 = kind.fat && name.size() >= 5 && name.compare(3, 2, L"32") == 0;
    kind.ntfs = ntfsExactly ? name == L"NTFS" : name.compare(0, 4, L"NTFS") == 0;
    return kind;
}

// The volume's sizes; `sectors` stays 0 when the file system does not tell them.
struct Measure {
    std::uint64_t sectors = 0;
    std::uint64_t systemSectors = 0;
    ULONG bytesPerSector = 0;
    ULONG sectorsPerCluster = 0;
};

// Asks the disk controls about the volume; only a missing geometry or a malformed answer fails.
zr::Status AskDisk(HANDLE volume)
{
    DISK_GEOMETRY geometry{};
    DWORD returned = 0;
    if (!DeviceIoControl(volume, IOCTL_DISK_GET_DRIVE_GEOMETRY, nullptr, 0, &geometry, sizeof geometry, &returned,
                         nullptr))
        return zr::LastErrorToStatus();
    struct LengthQuery {
        DWORD code;
        DWORD bytes;
    };
    static_assert(sizeof(GET_LENGTH_INFORMATION) == 8 && sizeof(PARTITION_INFORMATION_EX) == 144 &&
                  sizeof(PARTITION_INFORMATION) == 32);
    const LengthQuery queries[] = {{IOCTL_DISK_GET_LENGTH_INFO, sizeof(GET_LENGTH_INFORMATION)},
                                   {IOCTL_DISK_GET_PARTITION_INFO_EX, sizeof(PARTITION_INFORMATION_EX)},
                                   {IOCTL_DISK_GET_PARTITION_INFO, sizeof(PARTITION_INFORMATION)}};
    std::vector<BYTE> answer(sizeof(PARTITION_INFORMATION_EX));
    for (const LengthQuery& query : queries) {
        if (query.code == IOCTL_DISK_GET_LENGTH_INFO && !zr::IsWindowsXpOrLater()) continue;
        if (DeviceIoControl(volume, query.code, nullptr, 0, answer.data(), query.bytes, &returned, nullptr))
            return returned == query.bytes ? 0 : kUnexpectedAnswer;
    }
    return 0;
}

// The system area of a FAT volume, in sectors, from its boot sector.
zr::Status ReadFatSystemArea(HANDLE volume, bool fat32, ULONG bytesPerSector, std::uint64_t& systemSectors)
{
    // An unbuffered volume reads into sector-aligned memory only.
    struct Free {
        void operator()(void* memory) const { VirtualFree(memory, 0, MEM_RELEASE); }
    };
    std::unique_ptr<BYTE, Free> sector(
        static_cast<BYTE*>(VirtualAlloc(nullptr, bytesPerSector, MEM_COMMIT, PAGE_READWRITE)));
    if (!sector) return kOutOfMemoryStatus;
    const zr::Status status = zr::ReadAt(volume, sector.get(), 0, bytesPerSector);
    if (status != 0) return status;
    auto field = [&](size_t offset, size_t bytes) {
        std::uint32_t value = 0;
        if (offset + bytes <= bytesPerSector) std::memcpy(&value, sector.get() + offset, bytes);
        return value;
    };
    const std::uint64_t fatSectors = fat32 ? field(0x24, 4) : field(0x16, 2);
    systemSectors = field(0x0E, 2) + field(0x10, 1) * fatSectors;
    if (!fat32) {
        const std::int64_t rootBytes = static_cast<std::int64_t>(field(0x11, 2)) * 32;
        systemSectors += static_cast<std::uint64_t>((rootBytes - 1) / bytesPerSector + 1);
    }
    return 0;
}

zr::Status MeasureVolume(HANDLE volume, Measure& measure)
{
    zr::Status status = AskDisk(volume);
    if (status != 0) return status;
    const QueryVolumeInformation query = FindQuery();
    if (!query) return kNoQuery;
    FsSizeInformation size{};
    IoStatus io{};
    if (query(volume, &io, &size, sizeof size, kFsSizeInformation) < 0 || io.information != sizeof size) return 0;
    std::wstring name;
    if ((status = ReadFsName(volume, kFirstNameRoom, kFirstNameLeastAnswer, name)) != 0) return status;
    // A file system that gives no sector or cluster size cannot be measured; it counts as unknown.
    if (size.bytesPerSector == 0 || size.sectorsPerAllocationUnit == 0) return 0;
    measure.bytesPerSector = size.bytesPerSector;
    measure.sectorsPerCluster = size.sectorsPerAllocationUnit;
    measure.sectors = static_cast<std::uint64_t>(size.sectorsPerAllocationUnit) *
                      static_cast<std::uint64_t>(size.totalAllocationUnits.QuadPart);
    const FsKind kind = KindOf(name, true);
    if (kind.fat) {
        status = ReadFatSystemArea(volume, kind.fat32, size.bytesPerSector, measure.systemSectors);
        if (status != 0) return status;
        measure.sectors += measure.systemSectors;
    }
    return 0;
}

}  // namespace

std::wstring DevicePath(const std::wstring& volumeName)
{
    if (volumeName.size() >= 2 && volumeName[1] == L':') return std::wstring(L"\\\\.\\") + volumeName[0] + L':';
    return volumeName;
}

int MeasureFileSystem(const std::wstring& volumeName, FilesystemInfo& info)
{
    const std::wstring device = DevicePath(volumeName);
    const std::string shown = Narrow(device);
    zr::FileHandle volume;
    zr::Status status = zr::OpenVolume(device.c_str(), zr::kVolumeUnbuffered, volume.receive());
    if (status != 0) {
        Print("Error opening volume %s ", shown.c_str());
        PrintStatus(status);
        return kOperationFailed;
    }
    Measure measure;
    if ((status = MeasureVolume(volume.get(), measure)) != 0) {
        Print("Error getting volume sizes on %s ", shown.c_str());
        PrintStatus(status);
        return kOperationFailed;
    }
    if (measure.sectors == 0) {
        Print("Unrecognized file system on %s\n", shown.c_str());
        return kRefused;
    }
    const std::uint64_t clusters = (measure.sectors - measure.systemSectors) / measure.sectorsPerCluster;
    if (clusters >= k4G) {
        Print("Volume is >4G clusters on %s, not supported\n", shown.c_str());
        return kRefused;
    }
    const std::uint64_t clusterBytes = static_cast<std::uint64_t>(measure.sectorsPerCluster) * measure.bytesPerSector;
    const std::uint64_t systemBytes = measure.systemSectors * measure.bytesPerSector;
    if (systemBytes >= k4G) {
        Print("System area is >4GB on %s, not supported\n", shown.c_str());
        return kRefused;
    }
    info = FilesystemInfo{};
    info.bytesPerAllocationUnit = static_cast<std::uint32_t>(clusterBytes);
    info.systemAreaSize = static_cast<std::uint32_t>(systemBytes);
    info.numberOfSystemBlocks = static_cast<std::uint32_t>((systemBytes + clusterBytes - 1) / clusterBytes);
    info.fsAllocationUnits = static_cast<std::uint32_t>(clusters);

    std::wstring name;
    status = ReadFsName(volume.get(), kSecondNameRoom, kAttributeHeadBytes, name);
    volume.reset();
    if (status != 0) {
        Print("Error getting FS type on %s ", shown.c_str());
        PrintStatus(status);
        return kOperationFailed;
    }
    if (name.size() > kNameKept) name.resize(kNameKept);
    const FsKind kind = KindOf(name, false);
    if (!kind.fat && !kind.ntfs) {
        const std::string narrowName = Narrow(name);
        Print("Unsupported file system \"%*s\" on %s\n", static_cast<int>(narrowName.size()), narrowName.c_str(),
              shown.c_str());
        return kRefused;
    }
    info.isFat = kind.fat;
    info.isFat32 = kind.fat32;
    info.isNtfs = kind.ntfs;
    return kSuccess;
}

}  // namespace zridxgen
