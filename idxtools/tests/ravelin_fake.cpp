// Loaded into Ravelin.exe by its test: the volume enumeration and the volumes' drive types come
// from the test, as the prefix has no volumes of its own to offer; the files are real.
#include "fake/fake_import.h"
#include "ravelin_shared.h"

#include <cwchar>

namespace {

RavelinFakeState* state;
// Our one search handle, and the next volume that it gives.
HANDLE const kSearch = reinterpret_cast<HANDLE>(0x5EA7C4);
LONG next;

decltype(&GetDriveTypeW) realDriveType;
decltype(&GetFileAttributesW) realAttributes;

const RavelinVolume* VolumeOf(const wchar_t* path, size_t length)
{
    for (LONG i = 0; i < state->volumeCount; ++i) {
        const RavelinVolume& volume = state->volumes[i];
        if (wcslen(volume.path) == length && _wcsnicmp(volume.path, path, length) == 0) return &volume;
    }
    return nullptr;
}

BOOL GiveNext(LPWSTR buffer, DWORD length)
{
    if (next >= state->volumeCount) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    wcsncpy(buffer, state->volumes[next++].path, length);
    return TRUE;
}

HANDLE WINAPI FakeFindFirstVolume(LPWSTR buffer, DWORD length)
{
    InterlockedIncrement(&state->starts);
    next = 0;
    if (state->enumerationFails || !GiveNext(buffer, length)) return INVALID_HANDLE_VALUE;
    return kSearch;
}

BOOL WINAPI FakeFindNextVolume(HANDLE search, LPWSTR buffer, DWORD length)
{
    return search == kSearch && GiveNext(buffer, length);
}

BOOL WINAPI FakeFindVolumeClose(HANDLE search)
{
    if (search == kSearch) InterlockedIncrement(&state->closes);
    return search == kSearch;
}

UINT WINAPI FakeGetDriveType(LPCWSTR path)
{
    const RavelinVolume* volume = path ? VolumeOf(path, wcslen(path)) : nullptr;
    return volume ? volume->driveType : realDriveType(path);
}

DWORD WINAPI FakeGetFileAttributes(LPCWSTR path)
{
    const size_t length = wcslen(path);
    constexpr size_t kName = sizeof L"VSM000.IDX" / sizeof(wchar_t) - 1;
    if (length > kName) {
        const RavelinVolume* volume = VolumeOf(path, length - kName);
        if (volume && volume->shownAttributes) return volume->shownAttributes;
    }
    return realAttributes(path);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    HANDLE mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, kRavelinFakeMapping);
    if (!mapping) return FALSE;
    state = static_cast<RavelinFakeState*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof *state));
    if (!state) return FALSE;
    using tarnwell::testing::ReplaceImport;
    HMODULE program = GetModuleHandleW(nullptr);
    realDriveType = ReplaceImport(program, "kernel32.dll", "GetDriveTypeW", &FakeGetDriveType);
    realAttributes = ReplaceImport(program, "kernel32.dll", "GetFileAttributesW", &FakeGetFileAttributes);
    return realDriveType && realAttributes &&
           ReplaceImport(program, "kernel32.dll", "FindFirstVolumeW", &FakeFindFirstVolume) &&
           ReplaceImport(program, "kernel32.dll", "FindNextVolumeW", &FakeFindNextVolume) &&
           ReplaceImport(program, "kernel32.dll", "FindVolumeClose", &FakeFindVolumeClose);
}
