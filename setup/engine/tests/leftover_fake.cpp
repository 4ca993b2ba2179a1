// Loaded into TarnwellSetup.exe by the work-folder test, to show what Wine cannot: a folder's owner and
// DACL, and another user's moves at the moments between the program's looks and uses. Each is asked
// for by the environment:
//   SETUP_FOLDER_SECURITY: the owner and DACL, in SDDL, that GetSecurityInfo gives for every file or
//     folder.
//   SETUP_SWAP_NAME, SETUP_LOOKED, SETUP_HOLD_WHILE: once a listing of a folder (FindFirstFileW,
//     FindNextFileW, or GetFileInformationByHandleEx of a folder's entries) has given an entry of that
//     name, the program makes the file SETUP_LOOKED and waits while SETUP_HOLD_WHILE is there, so that
//     the test can swap the entry meanwhile.
//   SETUP_RENAME_MADE: once the work folder has been made (the folder made with a security
//     descriptor), it is renamed to its name with ".renamed" and a folder holding the file "impostor"
//     is made at its name, as another user could; the outcome, "renamed" or "refused" and the error, is
//     written to the file that SETUP_RENAME_MADE names.
#include "fake/fake_import.h"
#include "fake/from_test.h"
#include "folder_creation.h"

#include <aclapi.h>

#include <string>

namespace {

using tarnwell::testing::EnvironmentValue;

using SecurityCall = DWORD(WINAPI*)(HANDLE, SE_OBJECT_TYPE, SECURITY_INFORMATION, PSID*, PSID*, PACL*, PACL*,
                                    PSECURITY_DESCRIPTOR*);
using FindFirstCall = HANDLE(WINAPI*)(LPCWSTR, LPWIN32_FIND_DATAW);
using FindNextCall = BOOL(WINAPI*)(HANDLE, LPWIN32_FIND_DATAW);
using InformationCall = BOOL(WINAPI*)(HANDLE, FILE_INFO_BY_HANDLE_CLASS, LPVOID, DWORD);
using CreateCall = BOOL(WINAPI*)(LPCWSTR, LPSECURITY_ATTRIBUTES);
SecurityCall realSecurity = nullptr;
FindFirstCall realFindFirst = nullptr;
FindNextCall realFindNext = nullptr;
InformationCall realInformation = nullptr;
CreateCall realCreate = nullptr;
tarnwell::testing::NtCreateFileCall realNtCreate = nullptr;

void WriteFileText(const std::wstring& path, const std::string& text)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr);
    CloseHandle(file);
}

DWORD WINAPI FakeSecurity(HANDLE object, SE_OBJECT_TYPE type, SECURITY_INFORMATION wanted, PSID* owner, PSID* group,
                          PACL* dacl, PACL* sacl, PSECURITY_DESCRIPTOR* descriptor)
{
    const std::wstring sddl = EnvironmentValue(L"SETUP_FOLDER_SECURITY");
    if (type != SE_FILE_OBJECT || sddl.empty() || !descriptor)
        return realSecurity(object, type, wanted, owner, group, dacl, sacl, descriptor);
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, descriptor, nullptr))
        return GetLastError();
    BOOL present = FALSE, defaulted = FALSE;
    if (owner) GetSecurityDescriptorOwner(*descriptor, owner, &defaulted);
    if (group) GetSecurityDescriptorGroup(*descriptor, group, &defaulted);
    if (dacl) GetSecurityDescriptorDacl(*descriptor, &present, dacl, &defaulted);
    if (sacl) *sacl = nullptr;
    return ERROR_SUCCESS;
}

// Holds the program once a listing has shown the entry that the test swaps.
void Looked(const std::wstring& name)
{
    static bool held = false;
    const std::wstring swapped = EnvironmentValue(L"SETUP_SWAP_NAME");
    if (held || swapped.empty() || _wcsicmp(name.c_str(), swapped.c_str()) != 0) return;
    held = true;
    const DWORD error = GetLastError();
    WriteFileText(EnvironmentValue(L"SETUP_LOOKED"), "looked");
    tarnwell::testing::HoldWhileFileExists(EnvironmentValue(L"SETUP_HOLD_WHILE"));
    SetLastError(error);
}

HANDLE WINAPI FakeFindFirst(LPCWSTR pattern, LPWIN32_FIND_DATAW found)
{
    const HANDLE search = realFindFirst(pattern, found);
    if (search != INVALID_HANDLE_VALUE) Looked(found->cFileName);
    return search;
}

BOOL WINAPI FakeFindNext(HANDLE search, LPWIN32_FIND_DATAW found)
{
    const BOOL more = realFindNext(search, found);
    if (more) Looked(found->cFileName);
    return more;
}

BOOL WINAPI FakeInformation(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID buffer, DWORD size)
{
    const BOOL done = realInformation(file, kind, buffer, size);
    if (!done || (kind != FileIdBothDirectoryInfo && kind != FileIdBothDirectoryRestartInfo)) return done;
    for (auto* entry = static_cast<const unsigned char*>(buffer);;) {
        const auto* record = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(entry);
        Looked(std::wstring(record->FileName, record->FileNameLength / sizeof(wchar_t)));
        if (record->NextEntryOffset == 0) return done;
        entry += record->NextEntryOffset;
    }
}

// Does as another user would to the folder that the program has just made.
void RenameMade(const std::wstring& path)
{
    static bool renamed = false;
    const std::wstring outcome = EnvironmentValue(L"SETUP_RENAME_MADE");
    if (renamed || outcome.empty()) return;
    renamed = true;
    const DWORD error = GetLastError();
    if (MoveFileExW(path.c_str(), (path + L".renamed").c_str(), 0)) {
        realCreate(path.c_str(), nullptr);
        WriteFileText(path + L"\\impostor", "not the setup's");
        WriteFileText(outcome, "renamed");
    } else {
        WriteFileText(outcome, "refused " + std::to_string(GetLastError()));
    }
    SetLastError(error);
}

BOOL WINAPI FakeCreateDirectory(LPCWSTR path, LPSECURITY_ATTRIBUTES attributes)
{
    const BOOL made = realCreate(path, attributes);
    if (made && attributes && attributes->lpSecurityDescriptor) RenameMade(path);
    return made;
}

NTSTATUS NTAPI FakeNtCreateFile(PHANDLE handle, ACCESS_MASK access, POBJECT_ATTRIBUTES attributes,
                                PIO_STATUS_BLOCK status, PLARGE_INTEGER size, ULONG fileAttributes, ULONG sharing,
                                ULONG disposition, ULONG options, PVOID ea, ULONG eaLength)
{
    const NTSTATUS result = realNtCreate(handle, access, attributes, status, size, fileAttributes, sharing, disposition,
                                         options, ea, eaLength);
    if (result >= 0 && tarnwell::testing::MakesFolder(disposition, options) && attributes->SecurityDescriptor)
        RenameMade(tarnwell::testing::PathOf(attributes));
    return result;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    using tarnwell::testing::ReplaceImport;
    const HMODULE program = GetModuleHandleW(nullptr);
    realSecurity = ReplaceImport(program, "advapi32.dll", "GetSecurityInfo", &FakeSecurity);
    realFindFirst = ReplaceImport(program, "kernel32.dll", "FindFirstFileW", &FakeFindFirst);
    realFindNext = ReplaceImport(program, "kernel32.dll", "FindNextFileW", &FakeFindNext);
    realInformation = ReplaceImport(program, "kernel32.dll", "GetFileInformationByHandleEx", &FakeInformation);
    realCreate = ReplaceImport(program, "kernel32.dll", "CreateDirectoryW", &FakeCreateDirectory);
    realNtCreate = ReplaceImport(program, "ntdll.dll", "NtCreateFile", &FakeNtCreateFile);
    // A program that creates its folders by CreateDirectoryW alone is faked as far as it can be.
    if (!realCreate) realCreate = CreateDirectoryW;
    return realFindFirst != nullptr;
}
