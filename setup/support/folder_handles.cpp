#include "folder_handles.h"

#include <winternl.h>

#include <vector>

namespace {

constexpr DWORD kKind = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
constexpr ULONG kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr ACCESS_MASK kRemoval = DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES;

tarnwell::KernelHandle NtOpen(HANDLE folder, const std::wstring& name, ACCESS_MASK access, ULONG sharing,
                              ULONG disposition, ULONG options, PSECURITY_DESCRIPTOR descriptor, DWORD& error)
{
    const USHORT length = USHORT(name.size() * sizeof(wchar_t));
    UNICODE_STRING ntName{length, length, const_cast<wchar_t*>(name.c_str())};
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &ntName, OBJ_CASE_INSENSITIVE, folder, descriptor);
    IO_STATUS_BLOCK status{};
    HANDLE handle = nullptr;
    const NTSTATUS result =
        NtCreateFile(&handle, access | SYNCHRONIZE, &attributes, &status, nullptr, 0, sharing, disposition,
                     options | FILE_OPEN_FOR_BACKUP_INTENT | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
    if (!NT_SUCCESS(result)) {
        error = RtlNtStatusToDosError(result);
        return {};
    }
    error = 0;
    return tarnwell::KernelHandle(handle);
}

// The attributes and the identity of what `handle` holds, from one query.
bool Inspect(HANDLE handle, DWORD& attributes, FileIdentity& identity)
{
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(handle, &information)) return false;
    attributes = information.dwFileAttributes;
    identity = {information.dwVolumeSerialNumber,
                (ULONGLONG(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
    return true;
}

// An entry as the folder's listing showed it.
struct ListedEntry {
    std::wstring name;
    DWORD attributes = 0;
    // 0 where the file system gives none.
    LONGLONG id = 0;
};

DWORD ListFolder(HANDLE folder, std::vector<ListedEntry>& entries)
{
    // LONGLONG elements keep each record aligned as the system writes it.
    std::vector<LONGLONG> buffer(8 * 1024);
    const DWORD bytes = DWORD(buffer.size() * sizeof(LONGLONG));
    for (FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;; kind = FileIdBothDirectoryInfo) {
        if (!GetFileInformationByHandleEx(folder, kind, buffer.data(), bytes)) {
            const DWORD error = GetLastError();
            return error == ERROR_NO_MORE_FILES ? 0 : error;
        }
        const auto* start = reinterpret_cast<const unsigned char*>(buffer.data());
        for (size_t at = 0;;) {
            const auto* entry = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(start + at);
            const std::wstring name(entry->FileName, entry->FileNameLength / sizeof(wchar_t));
            if (name != L"." && name != L"..") entries.push_back({name, entry->FileAttributes, entry->FileId.QuadPart});
            if (entry->NextEntryOffset == 0) break;
            at += entry->NextEntryOffset;
        }
    }
}

DWORD RemoveEntry(HANDLE folder, const ListedEntry& entry)
{
    const bool plainFolder = (entry.attributes & kKind) == FILE_ATTRIBUTE_DIRECTORY;
    DWORD error = 0;
    const tarnwell::KernelHandle handle =
        OpenInFolder(folder, entry.name, kRemoval | (plainFolder ? FILE_LIST_DIRECTORY : 0), 0, error);
    if (!handle) return error;
    DWORD attributes = 0;
    FileIdentity identity;
    if (!Inspect(handle.get(), attributes, identity)) return GetLastError();
    // Someone put another entry, or a link, at the name after the listing; where links are not opened
    // as themselves, the handle shows the link's target, which is left alone too.
    if ((attributes & kKind) != (entry.attributes & kKind) || (entry.id != 0 && LONGLONG(identity.index) != entry.id))
        return ERROR_CANT_ACCESS_FILE;
    const DWORD emptied = plainFolder ? EmptyFolder(handle.get()) : 0;
    const DWORD deleted = DeleteThrough(handle.get());
    return emptied ? emptied : deleted;
}

}  // namespace

bool IdentityOf(HANDLE handle, FileIdentity& identity)
{
    DWORD attributes = 0;
    return Inspect(handle, attributes, identity);
}

tarnwell::KernelHandle OpenForRemoval(const std::wstring& path)
{
    return tarnwell::KernelHandle(CreateFileW(path.c_str(), kRemoval | FILE_LIST_DIRECTORY | SYNCHRONIZE, kShareAll,
                                              nullptr, OPEN_EXISTING,
                                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

tarnwell::KernelHandle OpenInFolder(HANDLE folder, const std::wstring& name, ACCESS_MASK access, ULONG options,
                                    DWORD& error)
{
    return NtOpen(folder, name, access, kShareAll, FILE_OPEN, options | FILE_OPEN_REPARSE_POINT, nullptr, error);
}

tarnwell::KernelHandle CreateFolderIn(HANDLE parent, const std::wstring& name, PSECURITY_DESCRIPTOR descriptor,
                                      ACCESS_MASK access, ULONG sharing, DWORD& error)
{
    return NtOpen(parent, name, access, sharing, FILE_CREATE, FILE_DIRECTORY_FILE, descriptor, error);
}

DWORD EmptyFolder(HANDLE folder)
{
    std::vector<ListedEntry> entries;
    // Listed whole first: deleting while the listing goes on could make it skip entries.
    if (const DWORD error = ListFolder(folder, entries)) return error;
    DWORD firstError = 0;
    for (const ListedEntry& entry : entries) {
        const DWORD error = RemoveEntry(folder, entry);
        if (error && !firstError) firstError = error;
    }
    return firstError;
}

DWORD DeleteThrough(HANDLE handle)
{
    FILE_BASIC_INFO basic;
    if (!GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic)) return GetLastError();
    if (basic.FileAttributes & FILE_ATTRIBUTE_READONLY) {
        // Times left at zero stay as they are.
        FILE_BASIC_INFO writable{};
        writable.FileAttributes = basic.FileAttributes & ~DWORD(FILE_ATTRIBUTE_READONLY | kKind);
        if (writable.FileAttributes == 0) writable.FileAttributes = FILE_ATTRIBUTE_NORMAL;
        SetFileInformationByHandle(handle, FileBasicInfo, &writable, sizeof writable);
    }
    FILE_DISPOSITION_INFO disposition{TRUE};
    return SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition) ? 0
                                                                                                     : GetLastError();
}
