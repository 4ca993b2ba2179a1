// Loaded into TarnwellSetup.exe by the work-folder test: each folder that the program creates itself
// is written, as a line "path|descriptor", to the file that SETUP_CREATED_FOLDERS names; the
// descriptor is the DACL that the call asks for, in SDDL, or "-" for none. The call then reaches
// Windows, which under Wine keeps only what the folder's mode bits can hold. A folder created with a
// descriptor, the work folder, waits after its line while the file that SETUP_HOLD_WHILE names is
// there, so that a test can start another run at that moment.
#include "fake/fake_import.h"
#include "fake/from_test.h"

#include <sddl.h>

#include <string>

namespace {

using CreateCall = BOOL(WINAPI*)(LPCWSTR, LPSECURITY_ATTRIBUTES);
CreateCall realCreate = nullptr;

std::wstring DaclText(const SECURITY_ATTRIBUTES* attributes)
{
    if (!attributes || !attributes->lpSecurityDescriptor) return L"-";
    wchar_t* text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(attributes->lpSecurityDescriptor, SDDL_REVISION_1,
                                                              DACL_SECURITY_INFORMATION, &text, nullptr))
        return L"unreadable";
    const std::wstring dacl = text;
    LocalFree(text);
    return dacl;
}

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

BOOL WINAPI FakeCreateDirectory(LPCWSTR path, LPSECURITY_ATTRIBUTES attributes)
{
    const DWORD error = GetLastError();
    Record(std::wstring(path) + L"|" + DaclText(attributes));
    if (attributes && attributes->lpSecurityDescriptor)
        tarnwell::testing::HoldWhileFileExists(tarnwell::testing::EnvironmentValue(L"SETUP_HOLD_WHILE"));
    SetLastError(error);
    return realCreate(path, attributes);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    realCreate = tarnwell::testing::ReplaceImport(GetModuleHandleW(nullptr), "kernel32.dll", "CreateDirectoryW",
                                                  &FakeCreateDirectory);
    return realCreate != nullptr;
}
