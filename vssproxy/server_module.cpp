#include "server_module.h"

#include <windows.h>

namespace zrvss64 {

namespace {
// Every change arrives on the one apartment thread, through the message loop.
long locks = 0;
}  // namespace

void LockModule()
{
    ++locks;
}

void UnlockModule()
{
    if (--locks == 0) PostQuitMessage(0);
}

}  // namespace zrvss64
