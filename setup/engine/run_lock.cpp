#include "run_lock.h"

#include "accounts.h"
#include "arguments.h"
#include "globals.h"
#include "report.h"

#include <aclapi.h>
#include <sddl.h>

#include <atomic>
#include <optional>

namespace {

// In the Global namespace, so that runs in other sessions (a deployment tool runs as SYSTEM) see it.
constexpr wchar_t kLockName[] = TARNWELL_RUN_LOCK_NAME;
// Owned by the Administrators, as an administrator's objects otherwise belong to that person, and
// protected, so that nothing comes from the creator's default.
constexpr wchar_t kLockDescriptor[] = L"O:BAD:P(A;;GA;;;SY)(A;;GA;;;BA)";
// All that a run needs of a mutex that is there. A mutex made by SYSTEM with the default descriptor
// lets the Administrators no further than this, and asking for more is refused.
constexpr DWORD kLockAccess = SYNCHRONIZE | MUTEX_MODIFY_STATE | READ_CONTROL;

// Set on the thread that holds the lock for the process, before any pass starts.
std::atomic<bool> heldForProcess{false};

// The lock's mutex, or why there is none to wait for.
struct Opened {
    tarnwell::KernelHandle mutex;
    DWORD error = 0;
    std::wstring call;
    bool otherUser = false;
};

// Whether SYSTEM or the Administrators own the object; otherwise `error` says why not.
bool OwnedBySystemOrAdministrators(HANDLE object, DWORD& error)
{
    PSID owner = nullptr;
    tarnwell::LocalMemory descriptor;
    error = GetSecurityInfo(object, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                            descriptor.receive());
    if (error != ERROR_SUCCESS) return false;
    error = ERROR_ACCESS_DENIED;
    return IsAdministration(owner);
}

Opened Open()
{
    Opened opened;
    tarnwell::LocalMemory descriptor;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kLockDescriptor, SDDL_REVISION_1, descriptor.receive(),
                                                              nullptr)) {
        opened.error = GetLastError();
        opened.call = L"ConvertStringSecurityDescriptorToSecurityDescriptorW";
        return opened;
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor.get(), FALSE};
    opened.mutex.reset(CreateMutexExW(&attributes, kLockName, 0, kLockAccess));
    if (!opened.mutex) {
        opened.error = GetLastError();
        opened.call = L"CreateMutexExW(" + std::wstring(kLockName) + L")";
        // Something else of that name, or a mutex that its maker keeps from the Administrators.
        opened.otherUser = opened.error == ERROR_INVALID_HANDLE || opened.error == ERROR_ACCESS_DENIED;
        return opened;
    }
    if (!OwnedBySystemOrAdministrators(opened.mutex.get(), opened.error)) {
        opened.mutex.reset();
        opened.otherUser = true;
    }
    return opened;
}

// Takes the mutex if no other thread holds it, also when its last holder was killed while it held it.
bool TakeAtOnce(HANDLE mutex)
{
    const DWORD waited = WaitForSingleObject(mutex, 0);
    return waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

}  // namespace

bool ChangesMachine(int argc, wchar_t** argv)
{
    if (argc < 2) return false;
    for (const wchar_t* command : {L"Install", L"Uninstall", L"Extract"}) {
        if (EqualsNoCase(argv[1], command)) return true;
    }
    return false;
}

RunLock::RunLock(bool needed)
{
    if (!needed) return;
    held_ = heldForProcess;
    if (held_) return;
    Opened opened = Open();
    if (opened.otherUser) {
        lockHeldByOtherUser = true;
        WriteStream(STD_ERROR_HANDLE, std::wstring(kOtherUserLockMessage) + L"\n");
        refusal_ = int(opened.error);
        return;
    }
    if (!opened.mutex) {
        lError::Report(opened.call, opened.error, 12);
        refusal_ = opened.error ? int(opened.error) : kAnotherRunResult;
        return;
    }
    mutex_ = std::move(opened.mutex);
    held_ = TakeAtOnce(mutex_.get());
    if (held_) return;
    WriteStream(STD_ERROR_HANDLE, std::wstring(kAnotherRunMessage) + L"\n");
    refusal_ = kAnotherRunResult;
}

RunLock::RunLock(WhileFree)
{
    held_ = heldForProcess;
    if (held_) return;
    mutex_ = Open().mutex;
    held_ = mutex_ && TakeAtOnce(mutex_.get());
}

RunLock::~RunLock()
{
    if (held_ && mutex_) ReleaseMutex(mutex_.get());
}

void RunLock::HoldForProcess()
{
    // Released at the process's end, on the thread that ends it; where that is another thread the
    // mutex is given up with the process.
    static std::optional<RunLock> session;
    if (heldForProcess) return;
    session.emplace(WhileFree{});
    heldForProcess = session->Held();
}
