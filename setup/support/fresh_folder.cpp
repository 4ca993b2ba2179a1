#include "fresh_folder.h"

#include "files.h"
#include "owner.h"

#include <sddl.h>

#include <cwchar>
#include <vector>

namespace {

// Full control for SYSTEM and the Administrators, for the folder and, inherited, everything in it;
// protected, so nothing comes from the parent. The Users may read and run what is made in it, but not
// write there: a file moved out of it keeps the rights it had here, and the installed programs must
// run for everyone.
constexpr const wchar_t* kAdministratorsWriteOnly = L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICIIO;GRGX;;;BU)";

// What ConvertStringSecurityDescriptorToSecurityDescriptor allocates.
struct LocalMemoryRule {
    using Value = PSECURITY_DESCRIPTOR;
    static Value None() noexcept { return nullptr; }
    static bool Valid(Value value) noexcept { return value != nullptr; }
    static void Close(Value value) noexcept { LocalFree(value); }
};

// A process cannot remove the folder that it is in; an earlier run in this process, such as the
// wizard's extract pass, may have left it there.
void LeaveFolder(const std::wstring& path, const std::wstring& parent)
{
    std::vector<wchar_t> buffer(GetCurrentDirectoryW(0, nullptr) + 1);
    const std::wstring current(buffer.data(), GetCurrentDirectoryW(DWORD(buffer.size()), buffer.data()));
    const bool inside = current.size() >= path.size() && _wcsnicmp(current.c_str(), path.c_str(), path.size()) == 0 &&
                        (current.size() == path.size() || current[path.size()] == L'\\');
    if (inside) SET_DIRECTORY(parent);
}

DWORD ErrorOr(DWORD fallback)
{
    const DWORD error = GetLastError();
    return error ? error : fallback;
}

// A folder by its volume and file index, so that a link or a folder put in its place is another one.
struct FolderIdentity {
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;

    bool operator==(const FolderIdentity& other) const
    {
        return volume == other.volume && indexHigh == other.indexHigh && indexLow == other.indexLow;
    }
};

// The folder itself, never what a link at `path` points to; false for anything but a plain folder.
bool IdentityOf(const std::wstring& path, FolderIdentity& identity)
{
    const tarnwell::KernelHandle folder(
        CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION information;
    if (!folder || !GetFileInformationByHandle(folder.get(), &information)) return false;
    if (!(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    identity = {information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
    return true;
}

// The folder that this process made last, with its own DACL. An earlier run in this process, such as
// the wizard's extract pass, may have started a program from it that still holds files there, so
// that the next run cannot remove it all.
struct MadeFolder {
    std::wstring path;
    FolderIdentity identity;
};
MadeFolder madeByThisProcess;

bool MadeByThisProcess(const std::wstring& path)
{
    FolderIdentity identity;
    return !madeByThisProcess.path.empty() && _wcsicmp(madeByThisProcess.path.c_str(), path.c_str()) == 0 &&
           IdentityOf(path, identity) && identity == madeByThisProcess.identity;
}

}  // namespace

DWORD CREATE_FRESH_DIRECTORY(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    const std::wstring parent = slash != std::wstring::npos && slash > 0 ? path.substr(0, slash) : std::wstring();
    LeaveFolder(path, parent);
    REMOVE_DIRECTORY(path);
    // What is left of it is in use; nobody but the Administrators could have written there.
    if (MadeByThisProcess(path)) return 0;
    if (!parent.empty() && !CREATE_DIRECTORY(parent)) return ErrorOr(ERROR_PATH_NOT_FOUND);
    tarnwell::Owner<LocalMemoryRule> descriptor;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kAdministratorsWriteOnly, SDDL_REVISION_1,
                                                              descriptor.receive(), nullptr))
        return ErrorOr(ERROR_INVALID_SECURITY_DESCR);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor.get(), FALSE};
    // Fails when anything is at the path: a folder that this program did not make is never used.
    if (!CreateDirectoryW(path.c_str(), &attributes)) return ErrorOr(ERROR_ALREADY_EXISTS);
    madeByThisProcess.path = path;
    if (!IdentityOf(path, madeByThisProcess.identity)) madeByThisProcess.path.clear();
    return 0;
}
