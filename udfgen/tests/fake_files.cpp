/*
 * Replaces four kernel32 imports of a library with versions that count, check and fail file calls
 * as the shared state asks. FakeCreateFile notes the flags of each opened handle and which handle
 * is the image; the read, write and close versions look these up to choose between a virtual file
 * and the real call. Install comes first, since the real functions are reached through the
 * pointers it saves.
 */
#include "fake_files.h"

#include "fake/fake_import.h"

#include <cstring>
#include <map>

namespace fake_files {

namespace {

State current;
std::map<HANDLE, DWORD> openFlags;
HANDLE const kVirtualImage = reinterpret_cast<HANDLE>(0x5A5A0010);
HANDLE const kVirtualSource = reinterpret_cast<HANDLE>(0x5A5A0020);
// One position serves the virtual source however often it is opened, and each open rewinds it.
std::uint64_t sourceOffset = 0;
HANDLE imageHandle = nullptr;

decltype(&CreateFileW) realCreateFile;
decltype(&ReadFile) realReadFile;
decltype(&WriteFile) realWriteFile;
decltype(&CloseHandle) realCloseHandle;

// A handle that was not opened through FakeCreateFile counts as buffered.
bool Unbuffered(HANDLE handle)
{
    auto found = openFlags.find(handle);
    return found != openFlags.end() && (found->second & FILE_FLAG_NO_BUFFERING);
}

// Counts a fault and lets the call go on. A count of 4096 at an address divisible by 2048 passes;
// a count of 3000 does not.
void CheckAlignment(HANDLE handle, const void* buffer, DWORD count)
{
    if (Unbuffered(handle) && (reinterpret_cast<std::uintptr_t>(buffer) % 2048 != 0 || count % 2048 != 0))
        ++current.misaligned;
}

HANDLE WINAPI FakeCreateFile(LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                             DWORD flags, HANDLE templateFile)
{
    HANDLE handle;
    if (std::wcscmp(path, L"virtual:image") == 0) {
        handle = kVirtualImage;
    } else if (std::wcscmp(path, L"virtual:source") == 0) {
        handle = kVirtualSource;
        sourceOffset = 0;
    } else {
        handle = realCreateFile(path, access, share, security, disposition, flags, templateFile);
    }
    if (handle == INVALID_HANDLE_VALUE) return handle;
    if (flags & FILE_FLAG_NO_BUFFERING) ++current.unbufferedOpens;
    openFlags[handle] = flags;
    // Write access is what marks the image, and a later open for writing takes over the role.
    if (access & GENERIC_WRITE) imageHandle = handle;
    return handle;
}

BOOL WINAPI FakeReadFile(HANDLE handle, LPVOID buffer, DWORD count, LPDWORD done, LPOVERLAPPED overlapped)
{
    CheckAlignment(handle, buffer, count);
    // Applies to a read on whichever handle, real or virtual.
    if (current.readError) {
        SetLastError(current.readError);
        return FALSE;
    }
    if (handle != kVirtualSource) return realReadFile(handle, buffer, count, done, overlapped);
    // The buffer is left untouched and just the count is answered. A source of 5000 bytes read by
    // 4096 gives 4096, 904 and then 0 with success, as at the end of a real file.
    const std::uint64_t left = current.virtualSourceSize - sourceOffset;
    *done = static_cast<DWORD>(left < count ? left : count);
    sourceOffset += *done;
    return TRUE;
}

// Relies on imageBytes still being the offset before this write, so it runs before the count is
// advanced. With keepFrom 5000, a write of 2048 bytes at 4096 skips 904 and keeps 1144.
void Keep(const void* buffer, DWORD count)
{
    const std::uint64_t offset = current.imageBytes;
    if (offset + count <= current.keepFrom) return;
    const std::uint64_t skip = offset < current.keepFrom ? current.keepFrom - offset : 0;
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    current.kept.insert(current.kept.end(), bytes + skip, bytes + count);
}

BOOL WINAPI FakeWriteFile(HANDLE handle, LPCVOID buffer, DWORD count, LPDWORD done, LPOVERLAPPED overlapped)
{
    CheckAlignment(handle, buffer, count);
    if (handle != imageHandle) return realWriteFile(handle, buffer, count, done, overlapped);
    // The whole write is refused, not shortened: with a limit of 10000 and 8192 bytes written,
    // another 2048 fails and the count stays at 8192.
    if (current.imageBytes + count > current.writeLimit) {
        SetLastError(current.writeError);
        return FALSE;
    }
    if (handle == kVirtualImage) {
        Keep(buffer, count);
        *done = count;
    } else if (!realWriteFile(handle, buffer, count, done, overlapped)) {
        return FALSE;
    }
    current.imageBytes += *done;
    return TRUE;
}

BOOL WINAPI FakeCloseHandle(HANDLE handle)
{
    // The system may give the same handle value to a later open, so the old flags must not outlive
    // the handle.
    openFlags.erase(handle);
    if (handle == imageHandle) imageHandle = nullptr;
    if (handle == kVirtualImage || handle == kVirtualSource) return TRUE;
    return realCloseHandle(handle);
}

}  // namespace

State& state()
{
    return current;
}

// The imports stay patched and the saved real functions stay in place; the source position is left
// to the next open.
void Reset()
{
    current = State();
    openFlags.clear();
    imageHandle = nullptr;
}

bool Install(HMODULE library)
{
    using tarnwell::testing::ReplaceImport;
    realCreateFile = ReplaceImport(library, "kernel32.dll", "CreateFileW", &FakeCreateFile);
    realReadFile = ReplaceImport(library, "kernel32.dll", "ReadFile", &FakeReadFile);
    realWriteFile = ReplaceImport(library, "kernel32.dll", "WriteFile", &FakeWriteFile);
    realCloseHandle = ReplaceImport(library, "kernel32.dll", "CloseHandle", &FakeCloseHandle);
    // All four replacements are tried before the result is judged, so a false result can leave
    // some of them in effect.
    return realCreateFile && realReadFile && realWriteFile && realCloseHandle;
}

}  // namespace fake_files
