// The server's life time: the count of live proxy objects and LockServer locks. When it falls to
// zero the message loop is asked to end, so a served process lives as long as its one client's use.
#pragma once

namespace zrvss64 {

void LockModule();
void UnlockModule();

}  // namespace zrvss64
