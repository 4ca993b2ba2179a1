// One run that changes the machine at a time. Install, Uninstall and Extract share the work folder,
// the log and the product's files and keys, so each takes a lock for the whole machine before it
// touches anything and holds it to its end; Help and List take it only while it is free. A run that
// finds the lock taken changes nothing: it writes kAnotherRunMessage on standard error and ends with
// kAnotherRunResult. A wizard holds the lock from its first engine pass to its end (HoldForProcess).
//
// The lock is a mutex of a Global name, which any user can make first. Runs make it owned by the
// Administrators, with full access for SYSTEM and the Administrators only, and open one that is there
// for no more than waiting, releasing and reading its owner, so that a run as an administrator and
// one as SYSTEM (a deployment tool) each open what the other made. An object of that name that is not
// a mutex, that its maker keeps from the Administrators, or whose owner is neither SYSTEM nor the
// Administrators belongs to another user: the run changes nothing, writes kOtherUserLockMessage on
// standard error, sets lockHeldByOtherUser (globals.h) and ends with the error of the call that
// failed, or ERROR_ACCESS_DENIED. Waiting would never end, so that refusal is not kAnotherRunResult.
// A private namespace bounded by the Administrators would avoid the clash, but Wine, where the
// setup is tested, has none; the Global name is what every Windows has.
#pragma once

#include "owner.h"

#define TARNWELL_RUN_LOCK_NAME L"Global\\Orvenda.Tarnwell.SetupRun"

// What deployment tools read as "another installation is in progress; try again later".
constexpr int kAnotherRunResult = 1618;
constexpr wchar_t kAnotherRunMessage[] =
    L"Another setup of Tarnwell is already running on this computer. Nothing was changed: run this one again "
    L"when that one has ended.";
constexpr wchar_t kOtherUserLockMessage[] =
    L"A program of another user holds the lock of Tarnwell's setup (" TARNWELL_RUN_LOCK_NAME
    L"), so no setup can run on this computer. Nothing was changed: end that program, or restart the computer, "
    L"and run this one again.";

// Whether the run of an engine argument vector changes the machine and so takes the lock.
bool ChangesMachine(int argc, wchar_t** argv);

// Holds the lock from its construction to its destruction. A lock left by a run that was killed is
// taken. The lock belongs to the thread that takes it, and that thread takes it again at once while
// it holds it: both passes of a Modify run inside one lock of their own.
class RunLock {
public:
    // How Help and List take it: they refuse nothing. While another run holds the lock they leave the
    // work folder alone, as it is that run's; while they hold it, no run starts that the work folder
    // they make again could harm.
    struct WhileFree {};

    // Takes the lock when `needed`; otherwise holds nothing and refuses nothing.
    explicit RunLock(bool needed = true);
    // Takes the lock if no other thread holds it, and says nothing either way.
    explicit RunLock(WhileFree);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // Takes the lock, while it is free, for the rest of the process, on the calling thread, which
    // must live as long: a wizard's user-interface thread, before its first engine pass. A mutex is
    // given up when the thread that took it ends, and the passes run on threads of their own. Every
    // RunLock of the process, on any thread, then holds at once, so the wizard's own passes go on
    // and every other run is kept out until the wizard ends. Says nothing: where the lock is not to
    // be had, each pass's own RunLock refuses as it would alone.
    static void HoldForProcess();

    // 0 when the run may go on. Otherwise it must end at once with this result, already reported on
    // standard error: kAnotherRunResult, the refusal of another user's lock, or the Win32 error when
    // the lock cannot be made at all.
    int Refusal() const { return refusal_; }
    bool Held() const { return held_; }

private:
    // Only while this object took the mutex itself; empty where the process holds it.
    tarnwell::KernelHandle mutex_;
    bool held_ = false;
    int refusal_ = 0;
};
