// Loaded into TarnwellSetup.exe by the lock test: the setup's lock is a mutex that the user whose SID
// SETUP_LOCK_OWNER names made with the default descriptor, as a run as SYSTEM did before the lock had
// one of its own. An open of it for more than waiting, releasing and reading its owner is refused
// with ERROR_ACCESS_DENIED, as such a descriptor refuses the Administrators, and the owner of every
// kernel object reads as that SID. The fake stands in for whichever of CreateMutexW and
// CreateMutexExW the program imports.
#include "fake/fake_import.h"
#include "fake/from_test.h"

#include <aclapi.h>
#include <sddl.h>

#include <cwchar>

namespace {

constexpr DWORD kGranted = SYNCHRONIZE | MUTEX_MODIFY_STATE | READ_CONTROL;
constexpr wchar_t kLockName[] = L"Global\\Orvenda.Tarnwell.SetupRun";

using CreateCall = HANDLE(WINAPI*)(LPSECURITY_ATTRIBUTES, BOOL, LPCWSTR);
using CreateExCall = HANDLE(WINAPI*)(LPSECURITY_ATTRIBUTES, LPCWSTR, DWORD, DWORD);
using OwnerCall = DWORD(WINAPI*)(HANDLE, SE_OBJECT_TYPE, SECURITY_INFORMATION, PSID*, PSID*, PACL*, PACL*,
                                 PSECURITY_DESCRIPTOR*);
CreateCall realCreate = nullptr;
CreateExCall realCreateEx = nullptr;
OwnerCall realOwner = nullptr;
PSID owner = nullptr;

// What an open of the lock for `access` returns, given the real call's handle.
HANDLE Granted(HANDLE mutex, LPCWSTR name, DWORD access)
{
    const DWORD error = GetLastError();
    if (!mutex || error != ERROR_ALREADY_EXISTS || !name || wcscmp(name, kLockName) != 0 || (access & ~kGranted) == 0) {
        SetLastError(error);
        return mutex;
    }
    CloseHandle(mutex);
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
}

HANDLE WINAPI FakeCreate(LPSECURITY_ATTRIBUTES attributes, BOOL take, LPCWSTR name)
{
    return Granted(realCreate(attributes, take, name), name, MUTEX_ALL_ACCESS);
}

HANDLE WINAPI FakeCreateEx(LPSECURITY_ATTRIBUTES attributes, LPCWSTR name, DWORD flags, DWORD access)
{
    return Granted(realCreateEx(attributes, name, flags, access), name, access);
}

DWORD WINAPI FakeOwner(HANDLE object, SE_OBJECT_TYPE type, SECURITY_INFORMATION what, PSID* objectOwner, PSID* group,
                       PACL* dacl, PACL* sacl, PSECURITY_DESCRIPTOR* descriptor)
{
    const DWORD error = realOwner(object, type, what, objectOwner, group, dacl, sacl, descriptor);
    if (error == ERROR_SUCCESS && type == SE_KERNEL_OBJECT && objectOwner) *objectOwner = owner;
    return error;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    if (!ConvertStringSidToSidW(tarnwell::testing::EnvironmentValue(L"SETUP_LOCK_OWNER").c_str(), &owner)) return FALSE;
    const HMODULE program = GetModuleHandleW(nullptr);
    using tarnwell::testing::ReplaceImport;
    realCreate = ReplaceImport(program, "kernel32.dll", "CreateMutexW", &FakeCreate);
    realCreateEx = ReplaceImport(program, "kernel32.dll", "CreateMutexExW", &FakeCreateEx);
    realOwner = ReplaceImport(program, "advapi32.dll", "GetSecurityInfo", &FakeOwner);
    return realCreate || realCreateEx;
}
