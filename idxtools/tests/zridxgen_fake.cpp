// Loaded into zridxgen.exe by its test. The prefix has no mounted image volume, and Wine's disk
// controls and volume information describe the host's disk, so the volume device that the test
// names opens the test's file-system image instead, and the disk controls and the file-system
// information answer for that image. A volume path ("\\?\Volume{..}"), which Wine cannot open,
// maps to a folder. Reads of the unbuffered device are checked for the alignment Windows demands.
// The settings come from the environment; FAKE_FAIL names one call to fail.
#include "fake/fake_import.h"

#include <winioctl.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

std::wstring Setting(const wchar_t* name)
{
    const wchar_t* value = _wgetenv(name);
    return value ? value : L"";
}

ULONG Number(const wchar_t* name)
{
    return wcstoul(Setting(name).c_str(), nullptr, 0);
}

bool Failing(const wchar_t* call)
{
    return Setting(L"FAKE_FAIL") == call;
}

decltype(&CreateFileW) realCreateFile;
decltype(&DeleteFileW) realDeleteFile;
decltype(&ReadFile) realReadFile;
decltype(&WriteFile) realWriteFile;
decltype(&DeviceIoControl) realDeviceIoControl;
decltype(&GetProcAddress) realGetProcAddress;

HANDLE device = INVALID_HANDLE_VALUE;
bool deviceUnbuffered = false;
HANDLE indexFile = INVALID_HANDLE_VALUE;

// The folder that stands for a volume path, or the path itself.
std::wstring Mapped(const wchar_t* path)
{
    const std::wstring volume = Setting(L"FAKE_VOLUME_PATH");
    const std::wstring given = path;
    if (volume.empty() || given.compare(0, volume.size() + 1, volume + L"\\") != 0) return given;
    return Setting(L"FAKE_VOLUME_FOLDER") + given.substr(volume.size());
}

bool EndsWithIndexName(const std::wstring& path)
{
    return path.size() >= 10 && _wcsicmp(path.c_str() + path.size() - 10, L"VSM000.IDX") == 0;
}

HANDLE WINAPI FakeCreateFile(LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                             DWORD flags, HANDLE templateFile)
{
    if (_wcsicmp(path, Setting(L"FAKE_DEVICE").c_str()) == 0) {
        if (Failing(L"open")) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return INVALID_HANDLE_VALUE;
        }
        device = realCreateFile(Setting(L"FAKE_IMAGE").c_str(), access & GENERIC_READ, share, security, disposition,
                                flags & ~FILE_FLAG_NO_BUFFERING, templateFile);
        deviceUnbuffered = (flags & FILE_FLAG_NO_BUFFERING) != 0;
        return device;
    }
    const std::wstring mapped = Mapped(path);
    HANDLE file = realCreateFile(mapped.c_str(), access, share, security, disposition, flags, templateFile);
    if (EndsWithIndexName(mapped) && (access & GENERIC_WRITE)) indexFile = file;
    return file;
}

BOOL WINAPI FakeDeleteFile(LPCWSTR path)
{
    return realDeleteFile(Mapped(path).c_str());
}

BOOL WINAPI FakeReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD done, LPOVERLAPPED at)
{
    const ULONG sector = Number(L"FAKE_BYTES_PER_SECTOR");
    if (file == device && deviceUnbuffered && sector &&
        (reinterpret_cast<ULONG_PTR>(buffer) % sector || count % sector || (at && at->Offset % sector))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return realReadFile(file, buffer, count, done, at);
}

// A disk that fills up: the index file takes only half of what is written.
BOOL WINAPI FakeWriteFile(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD done, LPOVERLAPPED at)
{
    if (file == indexFile && Failing(L"write")) count /= 2;
    return realWriteFile(file, buffer, count, done, at);
}

template <typename T>
BOOL Answer(const T& value, LPVOID out, DWORD room, LPDWORD returned)
{
    if (room < sizeof value) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(out, &value, sizeof value);
    *returned = sizeof value;
    return TRUE;
}

BOOL WINAPI FakeDeviceIoControl(HANDLE file, DWORD code, LPVOID in, DWORD inBytes, LPVOID out, DWORD outBytes,
                                LPDWORD returned, LPOVERLAPPED overlapped)
{
    if (file != device) return realDeviceIoControl(file, code, in, inBytes, out, outBytes, returned, overlapped);
    const LONGLONG sectors = static_cast<LONGLONG>(Number(L"FAKE_VOLUME_SECTORS"));
    const ULONG sector = Number(L"FAKE_BYTES_PER_SECTOR");
    switch (code) {
        case FSCTL_ALLOW_EXTENDED_DASD_IO:
            *returned = 0;
            return TRUE;
        case IOCTL_DISK_GET_DRIVE_GEOMETRY: {
            if (Failing(L"geometry")) {
                SetLastError(ERROR_NOT_SUPPORTED);
                return FALSE;
            }
            DISK_GEOMETRY geometry{};
            geometry.MediaType = FixedMedia;
            geometry.TracksPerCylinder = 1;
            geometry.SectorsPerTrack = 1;
            geometry.BytesPerSector = sector;
            geometry.Cylinders.QuadPart = sectors;
            return Answer(geometry, out, outBytes, returned);
        }
        case IOCTL_DISK_GET_LENGTH_INFO: {
            GET_LENGTH_INFORMATION length{};
            length.Length.QuadPart = sectors * sector;
            return Answer(length, out, outBytes, returned);
        }
        default:
            SetLastError(ERROR_INVALID_FUNCTION);
            return FALSE;
    }
}

struct IoStatus {
    union {
        LONG status;
        void* pointer;
    };
    ULONG_PTR information;
};

constexpr LONG kSuccess = 0;
constexpr LONG kBufferOverflow = static_cast<LONG>(0x80000005);
constexpr LONG kInvalidHandle = static_cast<LONG>(0xC0000008);
constexpr LONG kUnsuccessful = static_cast<LONG>(0xC0000001);

LONG WINAPI FakeQueryVolumeInformation(HANDLE file, IoStatus* io, void* buffer, ULONG length, ULONG kind)
{
    if (file != device) return kInvalidHandle;
    auto* bytes = static_cast<BYTE*>(buffer);
    if (kind == 3) {
        if (Failing(L"size") || length < 24) return kUnsuccessful;
        const LONGLONG clusters = static_cast<LONGLONG>(_wcstoui64(Setting(L"FAKE_CLUSTERS").c_str(), nullptr, 0));
        const ULONG perCluster = Number(L"FAKE_SECTORS_PER_CLUSTER"), sector = Number(L"FAKE_BYTES_PER_SECTOR");
        std::memset(bytes, 0, 24);
        std::memcpy(bytes, &clusters, 8);
        std::memcpy(bytes + 8, &clusters, 8);
        std::memcpy(bytes + 16, &perCluster, 4);
        std::memcpy(bytes + 20, &sector, 4);
        io->information = 24;
        return kSuccess;
    }
    if (kind == 5) {
        if (Failing(L"attributes") || length < 12) return kUnsuccessful;
        const std::wstring name = Setting(L"FAKE_FS");
        const ULONG nameBytes = static_cast<ULONG>(name.size() * sizeof(wchar_t));
        const ULONG fits = nameBytes < length - 12 ? nameBytes : length - 12;
        const ULONG head[3] = {0, 255, nameBytes};
        std::memcpy(bytes, head, sizeof head);
        std::memcpy(bytes + 12, name.data(), fits);
        io->information = 12 + fits;
        return fits < nameBytes ? kBufferOverflow : kSuccess;
    }
    return kUnsuccessful;
}

FARPROC WINAPI FakeGetProcAddress(HMODULE module, LPCSTR name)
{
    if (reinterpret_cast<ULONG_PTR>(name) > 0xFFFF && std::strcmp(name, "NtQueryVolumeInformationFile") == 0 &&
        module == GetModuleHandleW(L"ntdll"))
        return Failing(L"ntquery") ? nullptr
                                   : reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&FakeQueryVolumeInformation));
    return realGetProcAddress(module, name);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    using tarnwell::testing::ReplaceImport;
    HMODULE program = GetModuleHandleW(nullptr);
    realCreateFile = ReplaceImport(program, "kernel32.dll", "CreateFileW", &FakeCreateFile);
    realDeleteFile = ReplaceImport(program, "kernel32.dll", "DeleteFileW", &FakeDeleteFile);
    realReadFile = ReplaceImport(program, "kernel32.dll", "ReadFile", &FakeReadFile);
    realWriteFile = ReplaceImport(program, "kernel32.dll", "WriteFile", &FakeWriteFile);
    realDeviceIoControl = ReplaceImport(program, "kernel32.dll", "DeviceIoControl", &FakeDeviceIoControl);
    realGetProcAddress = ReplaceImport(program, "kernel32.dll", "GetProcAddress", &FakeGetProcAddress);
    return realCreateFile && realDeleteFile && realReadFile && realWriteFile && realDeviceIoControl &&
           realGetProcAddress;
}
