#include "image_values.h"

#include "file_handle.h"
#include "report.h"
#include "zr_win32.h"

#include <cstring>
#include <new>
#include <vector>

namespace zridxgen {

namespace {

// The part of a backup image file's header that the index needs.
constexpr DWORD kHeaderBytes = 128;
constexpr char kImageMagic[4] = {'K', 'Q', 'F', 'I'};
constexpr std::uint32_t kMaximumHeaderSize = 4096;
constexpr size_t kHeaderSizeAt = 4;
constexpr size_t kVdiffFileGuidAt = 40;
constexpr size_t kVdiffGuidAt = 72;
constexpr size_t kGenerationCountAt = 92;
constexpr zr::Status kShortFile = -ERROR_FILE_CORRUPT;

template <typename T>
T At(const std::vector<BYTE>& bytes, size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

bool IsImageHeader(const std::vector<BYTE>& header)
{
    const auto size = At<std::uint32_t>(header, kHeaderSizeAt);
    return std::memcmp(header.data(), kImageMagic, sizeof kImageMagic) == 0 && size >= kHeaderBytes &&
           size <= kMaximumHeaderSize && size % kHeaderBytes == 0;
}

int VolumeNumber(const std::wstring& volumeName, std::uint32_t& number)
{
    const DWORD error = ZRGetVolumeNumber(volumeName.c_str(), &number);
    if (error == 0) return kSuccess;
    Print("Error getting the virtual volume number for %s ", Narrow(volumeName).c_str());
    PrintStatus(-static_cast<zr::Status>(error));
    return kOperationFailed;
}

}  // namespace

int ReadImageHeader(const std::wstring& imageFile, ImageHeaderValues& values)
{
    std::vector<BYTE> header;
    try {
        header.assign(kHeaderBytes, 0);
    } catch (const std::bad_alloc&) {
        Print("Error allocating memory for the header ");
        PrintStatus(-ERROR_NOT_ENOUGH_MEMORY);
        return kOutOfMemory;
    }
    const std::string name = Narrow(imageFile);
    zr::FileHandle file;
    zr::Status status = zr::OpenFileForRead(imageFile.c_str(), false, file.receive());
    if (status != 0) {
        Print("Error opening %s ", name.c_str());
        PrintStatus(status);
        return kOperationFailed;
    }
    DWORD read = 0;
    status = zr::ReadFileData(file.get(), header.data(), kHeaderBytes, &read);
    file.reset();
    if (status == 0 && read < kHeaderBytes) status = kShortFile;
    if (status != 0) {
        Print("Error reading %s ", name.c_str());
        PrintStatus(status);
        return kOperationFailed;
    }
    if (!IsImageHeader(header)) {
        Print("%s: not an KQF/KQI image file\n", name.c_str());
        return kRefused;
    }
    values.vdiffFileGuid = At<GUID>(header, kVdiffFileGuidAt);
    values.vdiffGuid = At<GUID>(header, kVdiffGuidAt);
    values.generationCount = At<std::uint32_t>(header, kGenerationCountAt);
    return kSuccess;
}

int AskMounterForImage(ZRGetImageFileInfoFunction getImageFileInfo, const std::wstring& volumeName,
                       ImageHeaderValues& values, std::wstring& imageFile)
{
    std::uint32_t number = 0;
    if (const int code = VolumeNumber(volumeName, number)) return code;
    ZrImageFileInfo info{};
    const DWORD error = getImageFileInfo(number, &info);
    if (error != 0) {
        Print("Error getting the image file info for %s ", Narrow(volumeName).c_str());
        PrintStatus(-static_cast<zr::Status>(error));
        return kOperationFailed;
    }
    const wchar_t* last = info.lastImageFile;
    imageFile.assign(last, wcsnlen(last, sizeof info.lastImageFile / sizeof *last));
    values.vdiffFileGuid = info.vdiffFileGuid;
    values.vdiffGuid = info.vdiffGuid;
    values.generationCount = info.generationCount;
    return kSuccess;
}

int AskMounterForNextFileGuid(const std::wstring& volumeName, GUID& nextFileGuid)
{
    std::uint32_t number = 0;
    if (const int code = VolumeNumber(volumeName, number)) return code;
    const DWORD error = ZRQueryFileGuidForNewIncremental(number, &nextFileGuid);
    if (error == 0) return kSuccess;
    Print("Error getting the next file GUID for %s ", Narrow(volumeName).c_str());
    PrintStatus(-static_cast<zr::Status>(error));
    return kOperationFailed;
}

}  // namespace zridxgen
