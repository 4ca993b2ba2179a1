// One run that changes the machine at a time. Install, Uninstall and Extract share the work folder,
// the log and the product's files and keys, so each takes a lock for the whole machine before it
// touches anything and holds it to its end; Help and List take it only while it is free. A run that
// finds the lock taken changes nothing: it writes kAnotherRunMessage on standard error and ends with
// kAnotherRunResult.
#pragma once

#include "owner.h"

// What deployment tools read as "another installation is in progress; try again later".
constexpr int kAnotherRunResult = 1618;
constexpr wchar_t kAnotherRunMessage[] =
    L"Another setup of Tarnwell is already running on this computer. Nothing was changed: run this one again "
    L"when that one has ended.";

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

    // 0 when the run may go on. Otherwise it must end at once with this result, already reported on
    // standard error: kAnotherRunResult, or the Win32 error when the lock cannot be made at all.
    int Refusal() const { return refusal_; }
    bool Held() const { return held_; }

private:
    tarnwell::KernelHandle mutex_;
    bool held_ = false;
    int refusal_ = 0;
};
