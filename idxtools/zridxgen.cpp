// zridxgen: writes the differential index file VSM000.IDX into the root of a mounted backup-image
// volume. The image values come from the chain's last image file when it is named, otherwise from
// the mount library; the next file GUID from the command line, otherwise from the mount library.
// Exit codes: 0 written; -1 usage, not an image file, image values unavailable, or a file system
// that cannot be indexed; -2 a file, volume or mount library operation failed; -3 out of memory;
// -31 the next file GUID is not a GUID.
#include "filesystem.h"
#include "image_values.h"
#include "index_file.h"
#include "report.h"
#include "zr_win32.h"
#include "zrmountapi.h"

#include <cwchar>
#include <string>
#include <vector>

namespace zridxgen {

namespace {

struct Arguments {
    bool verbose = false;
    std::wstring volume;
    std::wstring imageFile;
    std::wstring nextGuid;
    bool hasImageFile = false;
    bool hasNextGuid = false;
};

// False when there is no volume name.
bool ReadArguments(const std::vector<std::wstring>& words, Arguments& arguments)
{
    size_t next = 0;
    if (!words.empty() && (words[0] == L"-v" || words[0] == L"-V")) {
        arguments.verbose = true;
        ++next;
    }
    if (next >= words.size()) return false;
    arguments.volume = words[next++];
    if (next < words.size()) {
        arguments.imageFile = words[next++];
        arguments.hasImageFile = true;
    }
    if (next < words.size()) {
        arguments.nextGuid = words[next];
        arguments.hasNextGuid = true;
    }
    return true;
}

void PrintUsage()
{
    Print("Usage: zridxgen [-v] MountedImageVolumeName [LastImageFileInMountedSet [NextGuid]]\n");
    Print("The -v parameter forces the output to be printed, otherwise, the app runs silently if successful\n");
    Print("LastImageFileInMountedSet can only be omitted for ZRMOUNT package build 3.0.0.13 or later\n");
}

const char* Truth(std::uint8_t flag)
{
    return flag ? "TRUE" : "FALSE";
}

void PrintFileSystem(const std::string& volume, const FilesystemInfo& info)
{
    Print("Filesystem info on %s\n", volume.c_str());
    Print("\tBytesPerAllocationUnit=0x%08lx\n", static_cast<unsigned long>(info.bytesPerAllocationUnit));
    Print("\tSystemAreaSize=0x%08lx\n", static_cast<unsigned long>(info.systemAreaSize));
    Print("\tNumberOfSystemBlocks=0x%08lx\n", static_cast<unsigned long>(info.numberOfSystemBlocks));
    Print("\tFsAllocationUnits=0x%08lx\n", static_cast<unsigned long>(info.fsAllocationUnits));
    Print("\tIsNtfs=%s\n", Truth(info.isNtfs));
    Print("\tIsFat=%s\n", Truth(info.isFat));
    Print("\tIsFat32=%s\n", Truth(info.isFat32));
}

int ReadImageValues(const Arguments& arguments, ZRGetImageFileInfoFunction getImageFileInfo, ImageHeaderValues& values)
{
    std::wstring imageFile = arguments.imageFile;
    int code = kSuccess;
    if (arguments.hasImageFile) {
        code = ReadImageHeader(imageFile, values);
    } else if (!getImageFileInfo) {
        Print("Image file name not provided, this requires ZRMOUNT package 3.0.0.13 or later\n");
        return kRefused;
    } else {
        code = AskMounterForImage(getImageFileInfo, arguments.volume, values, imageFile);
    }
    if (code != kSuccess) return code;
    if (arguments.verbose) {
        Print("%s header values:\n\tVDIFF GUID: %s", Narrow(imageFile).c_str(), GuidText(values.vdiffGuid).c_str());
        Print("\n\tVDIFF file GUID: %s", GuidText(values.vdiffFileGuid).c_str());
        Print("\n\tNext VDIFF generation count: %d\n", static_cast<int>(values.generationCount));
    }
    return kSuccess;
}

int ReadNextFileGuid(const Arguments& arguments, ImageHeaderValues& values)
{
    GUID next{};
    if (arguments.hasNextGuid) {
        if (!zr::ParseBracedGuid(arguments.nextGuid.c_str(), &next)) return kBadGuid;
    } else if (const int code = AskMounterForNextFileGuid(arguments.volume, next)) {
        return code;
    }
    values.vdiffFileGuid = next;
    if (arguments.verbose)
        Print("Next file GUID for %s from the mounter: %s\n", Narrow(arguments.volume).c_str(), GuidText(next).c_str());
    return kSuccess;
}

int Run(const std::vector<std::wstring>& words)
{
    const auto getImageFileInfo = reinterpret_cast<ZRGetImageFileInfoFunction>(
        reinterpret_cast<void*>(zr::FindLoadedProc(L"zrmountapi", kZRGetImageFileInfoName)));
    Arguments arguments;
    if (!ReadArguments(words, arguments)) {
        PrintUsage();
        return kRefused;
    }
    ImageHeaderValues values{};
    if (const int code = ReadImageValues(arguments, getImageFileInfo, values)) return code;
    if (const int code = ReadNextFileGuid(arguments, values)) return code;
    FilesystemInfo filesystem{};
    if (const int code = MeasureFileSystem(arguments.volume, filesystem)) return code;
    const std::string volume = Narrow(arguments.volume);
    if (arguments.verbose) {
        PrintFileSystem(volume, filesystem);
        Print("Creating the index file on %s...", volume.c_str());
    }
    if (const int code = WriteIndexFile(arguments.volume, filesystem, values)) return code;
    if (arguments.verbose) Print("done.\n");
    return kSuccess;
}

}  // namespace

}  // namespace zridxgen

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::wstring> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    return zridxgen::Run(words);
}
