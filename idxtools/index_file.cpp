#include "index_file.h"

#include "file_handle.h"
#include "report.h"
#include "zr_win32.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace zridxgen {

namespace {

constexpr std::uint32_t kIndexMagic = 0xFACEBEEF;
constexpr std::uint32_t kIndexVersion = 2;
constexpr std::uint32_t kMinimumIndexSize = 1024;

IdxFileHeader HeaderFor(const FilesystemInfo& filesystem, const ImageHeaderValues& image)
{
    IdxFileHeader header{};
    header.magic = kIndexMagic;
    header.version = kIndexVersion;
    header.filesystem = filesystem;
    header.unused[0] = header.unused[1] = 0xFFFFFFFF;
    header.vdiffGuid = image.vdiffGuid;
    header.nextFileGuid = image.vdiffFileGuid;
    header.generationCount = image.generationCount + 1;
    return header;
}

}  // namespace

std::wstring IndexFilePath(const std::wstring& volumeName)
{
    std::wstring root = volumeName;
    if (root.size() > 1 && root.back() == L'\\') root.pop_back();
    return root + L"\\VSM000.IDX";
}

int WriteIndexFile(const std::wstring& volumeName, const FilesystemInfo& filesystem, const ImageHeaderValues& image)
{
    std::vector<BYTE> content;
    try {
        content.assign(std::max(filesystem.bytesPerAllocationUnit, kMinimumIndexSize), 0);
    } catch (const std::bad_alloc&) {
        Print("Error allocating memory for the .IDX file data ");
        PrintStatus(-ERROR_NOT_ENOUGH_MEMORY);
        return kOutOfMemory;
    }
    std::wstring path;
    try {
        path = IndexFilePath(volumeName);
    } catch (const std::bad_alloc&) {
        Print("Error allocating memory for the .IDX file name ");
        PrintStatus(-ERROR_NOT_ENOUGH_MEMORY);
        return kOutOfMemory;
    }
    const IdxFileHeader header = HeaderFor(filesystem, image);
    std::memcpy(content.data(), &header, sizeof header);

    zr::DeleteFileByPath(path.c_str());
    zr::FileHandle file;
    zr::Status status = zr::CreateFileForWrite(path.c_str(), false, file.receive());
    if (status != 0) {
        Print("Error creating the index file ");
        PrintStatus(status);
        return kOperationFailed;
    }
    status = zr::WriteFileData(file.get(), content.data(), static_cast<DWORD>(content.size()));
    file.reset();
    if (status != 0) {
        // A partial index would describe the volume wrongly to the next backup.
        zr::DeleteFileByPath(path.c_str());
        Print("Error writing the index file ");
        PrintStatus(status);
        return kOperationFailed;
    }
    return kSuccess;
}

}  // namespace zridxgen
