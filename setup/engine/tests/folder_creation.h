// What the fakes of the work-folder tests read from the calls by which the setup program makes a
// folder: CreateDirectoryW, and NtCreateFile asked to create a folder, by a full name or by a name in
// the folder that its root handle holds.
#pragma once

#include <windows.h>
#include <winternl.h>

#include <sddl.h>

#include <string>
#include <vector>

namespace tarnwell::testing {

using NtCreateFileCall = NTSTATUS(NTAPI*)(PHANDLE, ACCESS_MASK, POBJECT_ATTRIBUTES, PIO_STATUS_BLOCK, PLARGE_INTEGER,
                                          ULONG, ULONG, ULONG, ULONG, PVOID, ULONG);

inline bool MakesFolder(ULONG disposition, ULONG options)
{
    return disposition == FILE_CREATE && (options & FILE_DIRECTORY_FILE);
}

// The DACL that a descriptor holds, in SDDL; "-" for no descriptor.
inline std::wstring DaclText(PSECURITY_DESCRIPTOR descriptor)
{
    if (!descriptor) return L"-";
    wchar_t* text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                              &text, nullptr))
        return L"unreadable";
    const std::wstring dacl = text;
    LocalFree(text);
    return dacl;
}

// The Windows path that an NtCreateFile name stands for.
inline std::wstring PathOf(const OBJECT_ATTRIBUTES* attributes)
{
    std::wstring name(attributes->ObjectName->Buffer, attributes->ObjectName->Length / sizeof(wchar_t));
    if (!attributes->RootDirectory) return name.rfind(L"\\??\\", 0) == 0 ? name.substr(4) : name;
    std::vector<wchar_t> root(GetFinalPathNameByHandleW(attributes->RootDirectory, nullptr, 0, 0) + 1);
    std::wstring folder(root.data(),
                        GetFinalPathNameByHandleW(attributes->RootDirectory, root.data(), DWORD(root.size()), 0));
    if (folder.rfind(L"\\\\?\\", 0) == 0) folder = folder.substr(4);
    if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
    return folder + name;
}

}  // namespace tarnwell::testing
