// A folder's tree reached through handles instead of names. Each entry is opened from its folder's
// handle, and only as the very entry that the folder's listing showed: one that someone swaps for a
// link, or for another folder, between the listing and the open is never entered. A link is opened,
// and deleted, as itself; its target is never touched.
#pragma once

#include "owner.h"

#include <windows.h>

#include <string>

// What tells one file or folder from another on a machine: another put at the same name has another.
struct FileIdentity {
    DWORD volume = 0;
    ULONGLONG index = 0;

    bool operator==(const FileIdentity& other) const { return volume == other.volume && index == other.index; }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};
// False when the handle's file cannot be asked.
bool IdentityOf(HANDLE handle, FileIdentity& identity);

// Opens the file, folder or link at `path` as itself, shared with everyone, to be deleted through
// DeleteThrough (and, for a folder, emptied through EmptyFolder). An invalid handle on failure, with
// the last error set.
tarnwell::KernelHandle OpenForRemoval(const std::wstring& path);

// Opens `name`, in the folder that `folder` holds, as itself even when it is a link; `options` are
// NtCreateFile's. An invalid handle and the Win32 error in `error` when it cannot be opened.
tarnwell::KernelHandle OpenInFolder(HANDLE folder, const std::wstring& name, ACCESS_MASK access, ULONG options,
                                    DWORD& error);
// Creates the folder `name` in the folder that `parent` holds, with `descriptor`, and gives its handle
// with `access`, shared as `sharing` allows: without FILE_SHARE_DELETE, nobody can rename it or put
// another in its place while the handle is open. ERROR_ALREADY_EXISTS when something is at the name.
tarnwell::KernelHandle CreateFolderIn(HANDLE parent, const std::wstring& name, PSECURITY_DESCRIPTOR descriptor,
                                      ACCESS_MASK access, ULONG sharing, DWORD& error);
// Deletes everything in the folder that `folder` holds, read-only files included. What is in use, and
// what was changed between the listing and its open, stays. 0, or the first error met.
DWORD EmptyFolder(HANDLE folder);
// Deletes the file, folder or link that `handle` holds when its last handle is closed. A read-only
// file or folder loses the attribute first. 0 or the Win32 error (ERROR_DIR_NOT_EMPTY for a folder
// that still holds something).
DWORD DeleteThrough(HANDLE handle);

// Makes `attempt` (a call giving 0 or a Win32 error) again while it fails with a sharing violation,
// for up to two seconds: the folder in which a child program has just ended can stay in use for a
// moment. Its last result.
template <typename Attempt>
DWORD RetriedWhileShared(Attempt attempt)
{
    constexpr DWORD kSharingWaitMs = 2000;
    constexpr DWORD kPauseMs = 50;
    DWORD error = attempt();
    for (DWORD waited = 0; error == ERROR_SHARING_VIOLATION && waited < kSharingWaitMs; waited += kPauseMs) {
        Sleep(kPauseMs);
        error = attempt();
    }
    return error;
}
