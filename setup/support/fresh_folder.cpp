#include "fresh_folder.h"

#include "files.h"
#include "owner.h"

#include <sddl.h>

#include <cwchar>
#include <vector>

namespace {

// Full control for SYSTEM and the Administrators, for the folder and, inherited, everything in it;
// protected, so nothing comes from the parent.
constexpr const wchar_t* kSystemAndAdministratorsOnly = L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";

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

}  // namespace

DWORD CREATE_FRESH_DIRECTORY(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    const std::wstring parent = slash != std::wstring::npos && slash > 0 ? path.substr(0, slash) : std::wstring();
    LeaveFolder(path, parent);
    REMOVE_DIRECTORY(path);
    if (!parent.empty() && !CREATE_DIRECTORY(parent)) return ErrorOr(ERROR_PATH_NOT_FOUND);
    tarnwell::Owner<LocalMemoryRule> descriptor;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kSystemAndAdministratorsOnly, SDDL_REVISION_1,
                                                              descriptor.receive(), nullptr))
        return ErrorOr(ERROR_INVALID_SECURITY_DESCR);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor.get(), FALSE};
    // Fails when anything is at the path: a folder that this run did not make is never used.
    return CreateDirectoryW(path.c_str(), &attributes) ? 0 : ErrorOr(ERROR_ALREADY_EXISTS);
}
