// The Win32 routines that the UDF library and the index generator share: one map from Win32 error
// codes to the negative statuses that all their operations return, and thin wrappers over file,
// device, module and system calls. The routines never print and never retry; the caller reports.
// Out arguments other than handles keep their previous values on failure.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

namespace zr {

// 0 for success, otherwise negative: nearly always a negated Win32 error code.
using Status = std::int32_t;

// The status of a Win32 error code; codes that the map does not list give -31.
Status Win32ErrorToStatus(std::uint32_t error);
// The status of the calling thread's last Win32 error.
Status LastErrorToStatus();

// Creates `path` afresh (replacing an existing file) for exclusive writing; `unbuffered` bypasses
// the system cache, so every write must be sector-sized from aligned memory. `handle` is
// INVALID_HANDLE_VALUE on failure.
Status CreateFileForWrite(const wchar_t* path, bool unbuffered, HANDLE* handle);
// Opens an existing file for reading, shared with other readers.
Status OpenFileForRead(const wchar_t* path, bool unbuffered, HANDLE* handle);
// Reads at the current position; `bytesRead` is set on success only (0 at the end of the file).
Status ReadFileData(HANDLE handle, void* buffer, DWORD count, DWORD* bytesRead);
// Writes at the current position; a write that takes fewer bytes than asked gives -31.
Status WriteFileData(HANDLE handle, const void* buffer, DWORD count);
Status DeleteFileByPath(const wchar_t* path);

// Options of OpenVolume.
constexpr unsigned kVolumeUnbuffered = 0x1;
// Read and write, shared for reading, writing and deleting; the buffers are not flushed.
constexpr unsigned kVolumeSharedWrite = 0x2;
// Read and write; exclusive unless kVolumeSharedWrite is set too.
constexpr unsigned kVolumeWrite = 0x4;

// Opens an existing file or device (read-only and fully shared without write options), asks for
// access to the whole volume and, unless shared for writing, flushes it. `rawError` receives the
// Win32 error on failure.
Status OpenVolume(const wchar_t* path, unsigned options, HANDLE* handle, DWORD* rawError = nullptr);
// One synchronous read of `count` bytes at `offset`; a short read counts as ERROR_INVALID_DATA.
// `rawError` receives the Win32 error of every call (0 on success).
Status ReadAt(HANDLE handle, void* buffer, std::uint64_t offset, DWORD count, DWORD* rawError = nullptr);

Status LoadLibraryByName(const wchar_t* name, HMODULE* module);
// The address of `procedure` in a module that the process has already loaded, or nullptr.
FARPROC FindLoadedProc(const wchar_t* module, const char* procedure);
// False when the version cannot be read.
bool IsWindowsXpOrLater();
bool IsWindowsVistaOrLater();
// Parses the GUID that follows the opening brace of "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".
bool ParseBracedGuid(const wchar_t* text, GUID* guid);

// New copies of a text, or nullptr when memory is short (or, for 8-bit text in the system code
// page, when it cannot be converted).
std::unique_ptr<wchar_t[]> DuplicateText(const wchar_t* text);
std::unique_ptr<wchar_t[]> AnsiToWideCopy(const char* text);

DWORD AllocationGranularity();
// False when the time-zone information cannot be read. `daylightBias` is 0 unless daylight time
// is in effect now.
bool ReadTimeZoneBias(long* bias, long* daylightBias);

}  // namespace zr
