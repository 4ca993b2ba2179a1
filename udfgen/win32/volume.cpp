/*
 * Opens a file or device with the access that the options ask for, and reads from it at explicit
 * offsets. Both functions can hand out the raw Win32 error beside the status, because the map
 * merges some codes.
 */
#include "zr_win32.h"

#include <winioctl.h>

namespace zr {

namespace {

struct VolumeAccess {
    DWORD access;
    DWORD sharing;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

VolumeAccess AccessFor(unsigned options)
{
    // Tested first, so that shared writing takes precedence when both write options are set.
    if (options & kVolumeSharedWrite) return {GENERIC_READ | GENERIC_WRITE, kShareAll};
    if (options & kVolumeWrite) return {GENERIC_READ | GENERIC_WRITE, 0};
    return {GENERIC_READ, kShareAll};
}

}  // namespace

Status OpenVolume(const wchar_t* path, unsigned options, HANDLE* handle, DWORD* rawError)
{
    const VolumeAccess how = AccessFor(options);
    const DWORD flags = (options & kVolumeUnbuffered) ? FILE_FLAG_NO_BUFFERING : 0;
    HANDLE opened = CreateFileW(path, how.access, how.sharing, nullptr, OPEN_EXISTING, flags, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        // Fetched once, so the raw error and the status describe the same failure.
        const DWORD error = GetLastError();
        if (rawError) *rawError = error;
        return Win32ErrorToStatus(error);
    }
    // Without extended access, reads near the end of a volume whose file system is smaller than
    // the volume fail; a plain file refuses the request, which is harmless.
    DWORD returned = 0;
    DeviceIoControl(opened, FSCTL_ALLOW_EXTENDED_DASD_IO, nullptr, 0, nullptr, 0, &returned, nullptr);
    // The result is ignored: a flush that fails doesn't fail the open.
    if (!(options & kVolumeSharedWrite)) FlushFileBuffers(opened);
    *handle = opened;
    return 0;
}

Status ReadAt(HANDLE handle, void* buffer, std::uint64_t offset, DWORD count, DWORD* rawError)
{
    // On a handle opened for synchronous use this only sets the start of the read, whatever the
    // current position. The offset goes in two halves: 0x100000800 becomes 0x800 and 1.
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD done = 0;
    DWORD error = ERROR_SUCCESS;
    if (!ReadFile(handle, buffer, count, &done, &at)) {
        error = GetLastError();
    } else if (done != count) {
        error = ERROR_INVALID_DATA;
    }
    if (rawError) *rawError = error;
    return Win32ErrorToStatus(error);
}

}  // namespace zr
