// Ravelin: deletes the differential index file from the root of every fixed volume, so that no
// stale index survives into the next backup. It takes no arguments, prints nothing and always
// exits with 0; a volume or file that cannot be handled is passed over.
#include <windows.h>

#include <string>

#include "owner.h"

namespace {

constexpr wchar_t kIndexFileName[] = L"VSM000.IDX";
constexpr DWORD kVolumePathLength = MAX_PATH;
// A folder, a device, or a file whose data may not be where it seems: never ours to delete.
constexpr DWORD kSparedAttributes = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_SPARSE_FILE |
                                    FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_OFFLINE;
static_assert(kSparedAttributes == 0x1650);

void RemoveIndexFile(const wchar_t* volume)
{
    if (GetDriveTypeW(volume) != DRIVE_FIXED) return;
    const std::wstring path = std::wstring(volume) + kIndexFileName;
    if (path.size() >= kVolumePathLength) return;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || attributes == 0 || (attributes & kSparedAttributes)) return;
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(path.c_str());
}

}  // namespace

int wmain()
{
    wchar_t volume[kVolumePathLength];
    const tarnwell::VolumeFindHandle search(FindFirstVolumeW(volume, kVolumePathLength));
    if (!search) return 0;
    do {
        RemoveIndexFile(volume);
    } while (FindNextVolumeW(search.get(), volume, kVolumePathLength));
    return 0;
}
