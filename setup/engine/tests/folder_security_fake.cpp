// Loaded into TarnwellSetup.exe by the work-folder test: each folder that the program creates itself,
// through CreateDirectoryW or NtCreateFile, is written, as a line "path|descriptor", to the file that
// SETUP_CREATED_FOLDERS names; the descriptor is the DACL that the call asks for, in SDDL, or "-" for
// none. The call then reaches
// Windows, which under Wine keeps only what the folder's mode bits can hold. A folder created with a
// descriptor, the work folder, waits after its line while the file that SETUP_HOLD_WHILE names is
// there, so that a test can start another run at that moment.
#include "fake/fake_import.h"
#include "fake/from_test.h"
#include "folder_creation.h"

#include <string>

namespace {

using CreateCall = BOOL(WINAPI*)(LPCWSTR, LPSECURITY_ATTRIBUTES);
CreateCall realCreate = nullptr;
tarnwell::testing::NtCreateFileCall realNtCreate = nullptr;

void Record(const std::wstring& line)
{
    const std::wstring log = tarnwell::testing::EnvironmentValue(L"SETUP_CREATED_FOLDERS");
    if (log.empty()) return;
    HANDLE file = CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const std::wstring text = line + L"\n";
    DWORD written = 0;
    WriteFile(file, text.data(), DWORD(text.size() * sizeof(wchar_t)), &written, nullptr);
    CloseHandle(file);
}

void RecordAndHold(const std::wstring& path, PSECURITY_DESCRIPTOR descriptor)
{
    const DWORD error = GetLastError();
    Record(path + L"|" + tarnwell::testing::DaclText(descriptor));
    if (descriptor) tarnwell::testing::HoldWhileFileExists(tarnwell::testing::EnvironmentValue(L"SETUP_HOLD_WHILE"));
    SetLastError(error);
}

BOOL WINAPI FakeCreateDirectory(LPCWSTR path, LPSECURITY_ATTRIBUTES attributes)
{
    RecordAndHold(path, attributes ? attributes->lpSecurityDescriptor : nullptr);
    return realCreate(path, attributes);
}

NTSTATUS NTAPI FakeNtCreateFile(PHANDLE handle, ACCESS_MASK access, POBJECT_ATTRIBUTES attributes,
                                PIO_STATUS_BLOCK status, PLARGE_INTEGER size, ULONG fileAttributes, ULONG sharing,
                                ULONG disposition, ULONG options, PVOID ea, ULONG eaLength)
{
    if (tarnwell::testing::MakesFolder(disposition, options))
        RecordAndHold(tarnwell::testing::PathOf(attributes), attributes->SecurityDescriptor);
    return realNtCreate(handle, access, attributes, status, size, fileAttributes, sharing, disposition, options, ea,
                        eaLength);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    const HMODULE program = GetModuleHandleW(nullptr);
    realCreate = tarnwell::testing::ReplaceImport(program, "kernel32.dll", "CreateDirectoryW", &FakeCreateDirectory);
    realNtCreate = tarnwell::testing::ReplaceImport(program, "ntdll.dll", "NtCreateFile", &FakeNtCreateFile);
    return realCreate != nullptr;
}
