#include "run_lock.h"

#include "arguments.h"
#include "report.h"

namespace {

// In the Global namespace, so that runs in other sessions (a deployment tool runs as SYSTEM) see it.
constexpr wchar_t kLockName[] = L"Global\\Orvenda.Tarnwell.SetupRun";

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
    mutex_.reset(CreateMutexW(nullptr, FALSE, kLockName));
    if (!mutex_) {
        const DWORD error = GetLastError();
        lError::Report(L"CreateMutexW(" + std::wstring(kLockName) + L")", error, 12);
        refusal_ = error ? int(error) : kAnotherRunResult;
        return;
    }
    held_ = TakeAtOnce(mutex_.get());
    if (held_) return;
    WriteStream(STD_ERROR_HANDLE, std::wstring(kAnotherRunMessage) + L"\n");
    refusal_ = kAnotherRunResult;
}

RunLock::RunLock(WhileFree) : mutex_(CreateMutexW(nullptr, FALSE, kLockName))
{
    held_ = mutex_ && TakeAtOnce(mutex_.get());
}

RunLock::~RunLock()
{
    if (held_) ReleaseMutex(mutex_.get());
}
