/*
 * Opens, reads and writes files with synchronous Win32 calls and reports each failure as a status.
 */
#include "zr_win32.h"

namespace zr {

namespace {

// Stores the handle even after a failed open, so the caller's variable then holds
// INVALID_HANDLE_VALUE.
Status HandleOrStatus(HANDLE opened, HANDLE* handle)
{
    *handle = opened;
    return opened == INVALID_HANDLE_VALUE ? LastErrorToStatus() : 0;
}

}  // namespace

Status CreateFileForWrite(const wchar_t* path, bool unbuffered, HANDLE* handle)
{
    const DWORD flags = unbuffered ? FILE_FLAG_NO_BUFFERING : FILE_FLAG_SEQUENTIAL_SCAN;
    // Sharing mode 0 makes other opens of the file fail until this handle is closed.
    return HandleOrStatus(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, flags, nullptr), handle);
}

Status OpenFileForRead(const wchar_t* path, bool unbuffered, HANDLE* handle)
{
    const DWORD flags = unbuffered ? FILE_FLAG_NO_BUFFERING : FILE_FLAG_SEQUENTIAL_SCAN | FILE_ATTRIBUTE_NORMAL;
    return HandleOrStatus(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, flags, nullptr),
                          handle);
}

Status ReadFileData(HANDLE handle, void* buffer, DWORD count, DWORD* bytesRead)
{
    // Counted locally, so that a failed read leaves the caller's count alone.
    DWORD done = 0;
    if (!ReadFile(handle, buffer, count, &done, nullptr)) return LastErrorToStatus();
    *bytesRead = done;
    return 0;
}

Status WriteFileData(HANDLE handle, const void* buffer, DWORD count)
{
    DWORD done = 0;
    if (!WriteFile(handle, buffer, count, &done, nullptr)) return LastErrorToStatus();
    // A short write that succeeded has no last error to map, so a fixed code stands in.
    return done == count ? 0 : Win32ErrorToStatus(ERROR_GEN_FAILURE);
}

}  // namespace zr
