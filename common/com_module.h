// The life time of a COM server module: the count of its live objects and of the locks that clients
// hold through LockServer. A server that must end when nobody needs it any more names an action that
// runs each time the count falls to zero.
#pragma once

#include <windows.h>

namespace tarnwell::com {

class ModuleCount {
public:
    void Lock() noexcept { InterlockedIncrement(&count_); }
    void Unlock() noexcept
    {
        if (InterlockedDecrement(&count_) == 0 && idle_) idle_();
    }
    bool Idle() const noexcept { return InterlockedCompareExchange(&count_, 0, 0) == 0; }
    void OnIdle(void (*action)()) noexcept { idle_ = action; }

private:
    mutable LONG count_ = 0;
    void (*idle_)() = nullptr;
};

// One count for each program or library that is built with this header.
inline ModuleCount& ServerModule() noexcept
{
    static ModuleCount count;
    return count;
}

}  // namespace tarnwell::com
