#include "fresh_folder.h"

#include "files.h"
#include "owner.h"

#include <sddl.h>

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

DWORD ErrorOr(DWORD fallback)
{
    const DWORD error = GetLastError();
    return error ? error : fallback;
}

}  // namespace

DWORD CREATE_FRESH_DIRECTORY(const std::wstring& path)
{
    REMOVE_DIRECTORY(path);
    const size_t slash = path.find_last_of(L"\\/");
    if (slash != std::wstring::npos && slash > 0 && !CREATE_DIRECTORY(path.substr(0, slash)))
        return ErrorOr(ERROR_PATH_NOT_FOUND);
    tarnwell::Owner<LocalMemoryRule> descriptor;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kSystemAndAdministratorsOnly, SDDL_REVISION_1,
                                                              descriptor.receive(), nullptr))
        return ErrorOr(ERROR_INVALID_SECURITY_DESCR);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor.get(), FALSE};
    // Fails when anything is at the path: a folder that this run did not make is never used.
    return CreateDirectoryW(path.c_str(), &attributes) ? 0 : ErrorOr(ERROR_ALREADY_EXISTS);
}
