#include "fresh_folder.h"

#include "accounts.h"
#include "files.h"
#include "folder_handles.h"
#include "owner.h"
#include "report.h"

#include <aclapi.h>
#include <sddl.h>

#include <cwchar>
#include <vector>

namespace {

// Full control for SYSTEM and the Administrators, for the folder and, inherited, everything in it;
// protected, so nothing comes from the parent. The Users may read and run what is made in it, but not
// write there: a file moved out of it keeps the rights it had here, and the installed programs must
// run for everyone. The owner is the Administrators, not the person who runs the setup: an owner may
// change the DACL, and that person's programs run without administrator rights too.
constexpr const wchar_t* kAdministratorsWriteOnly = L"O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICIIO;GRGX;;;BU)";

// Enough to prove and empty the folder. No FILE_SHARE_DELETE, so that while the handle is open nobody
// can rename the folder, or its parents, or put another in its place; and no DELETE, which would keep
// every process, this one too, from making the folder its current folder.
constexpr ACCESS_MASK kHoldAccess = READ_CONTROL | FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
constexpr DWORD kHoldSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;

// Rights that let their holder change what is in a folder, or who may.
constexpr ACCESS_MASK kWriting = GENERIC_WRITE | GENERIC_ALL | MAXIMUM_ALLOWED | WRITE_DAC | WRITE_OWNER | DELETE |
                                 FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA | FILE_WRITE_ATTRIBUTES |
                                 FILE_DELETE_CHILD;

// How often the folder is made again when something has taken its place each time it was moved aside.
constexpr int kMakings = 3;
// How many names beside it a leftover may be moved to.
constexpr int kAsideNames = 10;

struct HeldFolder {
    std::wstring path;
    tarnwell::KernelHandle handle;
};
// The process's one work folder, held across its runs: the wizard's install pass uses what its
// extract pass made.
HeldFolder held;

bool SamePath(const std::wstring& one, const std::wstring& other)
{
    return _wcsicmp(one.c_str(), other.c_str()) == 0;
}

bool Holds(const std::wstring& path)
{
    return held.handle.valid() && SamePath(held.path, path);
}

std::wstring ParentOf(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return L".";
    std::wstring parent = path.substr(0, slash);
    // "C:" alone names the drive's current folder, not its root.
    if (parent.empty() || parent.back() == L':') parent += L'\\';
    return parent;
}

// A process cannot remove the folder that it is in; an earlier run in this process, such as the
// wizard's extract pass, may have left it there.
void LeaveFolder(const std::wstring& path)
{
    std::vector<wchar_t> buffer(GetCurrentDirectoryW(0, nullptr) + 1);
    const std::wstring current(buffer.data(), GetCurrentDirectoryW(DWORD(buffer.size()), buffer.data()));
    const bool inside = current.size() >= path.size() && _wcsnicmp(current.c_str(), path.c_str(), path.size()) == 0 &&
                        (current.size() == path.size() || current[path.size()] == L'\\');
    if (inside) SET_DIRECTORY(ParentOf(path));
}

// The folder's owner and DACL, read through its handle, show that nobody but SYSTEM and the
// Administrators can have written in it or below it, nor given anyone else the right to.
bool OnlyAdministrationWrites(HANDLE folder)
{
    PSID owner = nullptr;
    PACL dacl = nullptr;
    tarnwell::LocalMemory descriptor;
    if (GetSecurityInfo(folder, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr,
                        &dacl, nullptr, descriptor.receive()) != ERROR_SUCCESS)
        return false;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!IsAdministration(owner) || !dacl || !GetSecurityDescriptorControl(descriptor.get(), &control, &revision) ||
        !(control & SE_DACL_PROTECTED))
        return false;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* ace = nullptr;
        if (!GetAce(dacl, i, &ace)) return false;
        const BYTE type = static_cast<const ACE_HEADER*>(ace)->AceType;
        if (type == ACCESS_DENIED_ACE_TYPE) continue;
        if (type != ACCESS_ALLOWED_ACE_TYPE) return false;
        const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
        if ((allowed->Mask & kWriting) && !IsAdministration(PSID(&allowed->SidStart))) return false;
    }
    return true;
}

// Empties the folder through its handle; what is in use, or changed meanwhile, stays. 0 or the error.
DWORD Empty(HANDLE folder)
{
    return RetriedWhileShared([folder] { return EmptyFolder(folder); });
}

bool IsPlainFolder(HANDLE handle)
{
    FILE_BASIC_INFO basic;
    return GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) &&
           (basic.FileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ==
               FILE_ATTRIBUTE_DIRECTORY;
}

// Renames what is at `path` to a free name beside it, without opening anything in it; 0 or the error.
DWORD MoveAside(const std::wstring& path)
{
    DWORD error = ERROR_ALREADY_EXISTS;
    for (int i = 0; i < kAsideNames && error == ERROR_ALREADY_EXISTS; ++i) {
        const std::wstring aside =
            path + L".moved-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount() + i);
        error = MoveFileExW(path.c_str(), aside.c_str(), 0) ? 0 : GetLastError();
    }
    return error;
}

// The folder at `path`, held, when it proves to be the Administrators' own; else an invalid handle.
tarnwell::KernelHandle HoldIfProven(const std::wstring& path)
{
    tarnwell::KernelHandle folder(CreateFileW(path.c_str(), kHoldAccess, kHoldSharing, nullptr, OPEN_EXISTING,
                                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (folder && !(IsPlainFolder(folder.get()) && OnlyAdministrationWrites(folder.get()))) folder.reset();
    return folder;
}

enum class Leftover { Used, Cleared, Kept };

// Empties and uses what is at `path` when it proves to be the Administrators' own folder; otherwise
// moves it aside unopened, or removes a link there as itself. Kept, with the error and a sentence
// that names the folder, when none of these could be done.
Leftover TakeOver(const std::wstring& path, DWORD& error, std::wstring& why)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        // A link is never renamed: where links are not opened as themselves, a rename moves its target.
        const bool removed =
            attributes & FILE_ATTRIBUTE_DIRECTORY ? RemoveDirectoryW(path.c_str()) : DeleteFileW(path.c_str());
        if (removed) return Leftover::Cleared;
        error = ERROR_ALREADY_EXISTS;
        std::wstring reason = lError::MessageText(GetLastError());
        while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r')) reason.pop_back();
        why = L"A link is at the place of the folder " + path + L", and it could not be removed (" + reason + L")";
        return Leftover::Kept;
    }
    if (tarnwell::KernelHandle leftover = HoldIfProven(path)) {
        if (Empty(leftover.get()) == 0) {
            held = {path, std::move(leftover)};
            return Leftover::Used;
        }
        // What stays goes aside with the folder where it can, so that the run has a folder of its
        // own; a folder that cannot go holds what is in use, such as a diagnostic tool that still runs
        // from it, and is used as it is.
        leftover.reset();
        if (MoveAside(path) == 0) return Leftover::Cleared;
        if ((leftover = HoldIfProven(path))) {
            held = {path, std::move(leftover)};
            return Leftover::Used;
        }
    }
    error = MoveAside(path);
    if (error == 0) return Leftover::Cleared;
    why = L"The folder " + path +
          L" is there already, and it could be neither proven to be written by SYSTEM and the Administrators only "
          L"nor moved aside";
    return Leftover::Kept;
}

}  // namespace

DWORD CREATE_FRESH_DIRECTORY(const std::wstring& path, std::wstring& why)
{
    LeaveFolder(path);
    if (Holds(path)) {
        // Held since this process made or proved it: nobody else can have written in it.
        Empty(held.handle.get());
        return 0;
    }
    held = {};
    const std::wstring parent = ParentOf(path);
    const std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    if (!CREATE_DIRECTORY(parent)) {
        const DWORD error = GetLastError();
        why = L"The folder " + parent + L" could not be made";
        return error ? error : ERROR_PATH_NOT_FOUND;
    }
    tarnwell::LocalMemory descriptor;
    const tarnwell::KernelHandle parentFolder(CreateFileW(parent.c_str(), FILE_TRAVERSE | SYNCHRONIZE,
                                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!parentFolder || !ConvertStringSecurityDescriptorToSecurityDescriptorW(
                             kAdministratorsWriteOnly, SDDL_REVISION_1, descriptor.receive(), nullptr)) {
        const DWORD error = GetLastError();
        why = L"The folder " + path + L" could not be made";
        return error ? error : ERROR_INVALID_SECURITY_DESCR;
    }
    for (int making = 0; making < kMakings; ++making) {
        DWORD error = 0;
        tarnwell::KernelHandle made =
            CreateFolderIn(parentFolder.get(), name, descriptor.get(), kHoldAccess, kHoldSharing, error);
        if (made) {
            held = {path, std::move(made)};
            return 0;
        }
        if (error != ERROR_ALREADY_EXISTS) {
            why = L"The folder " + path + L" could not be made";
            return error;
        }
        switch (TakeOver(path, error, why)) {
            case Leftover::Used:
                return 0;
            case Leftover::Cleared:
                continue;
            case Leftover::Kept:
                return error;
        }
    }
    why = L"Something was put at " + path + L" again each time that what was there had been moved aside";
    return ERROR_ALREADY_EXISTS;
}

void REMOVE_FRESH_DIRECTORY(const std::wstring& path)
{
    if (!Holds(path)) return;
    LeaveFolder(path);
    Empty(held.handle.get());
    FileIdentity identity;
    const bool known = IdentityOf(held.handle.get(), identity);
    // The hold shares no deletion, so the folder itself can be deleted only once it is let go; the
    // handle that deletes it must then hold the very folder that was held.
    held = {};
    if (!known) return;
    RetriedWhileShared([&] {
        const tarnwell::KernelHandle folder = OpenForRemoval(path);
        FileIdentity found;
        if (!folder || !IdentityOf(folder.get(), found)) return GetLastError();
        return found == identity ? DeleteThrough(folder.get()) : DWORD(0);
    });
}
