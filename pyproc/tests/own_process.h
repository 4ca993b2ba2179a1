// Records of the test's own process, for tests of the native core.
#pragma once

#include "process_info.h"

#include <string>

namespace orv::testing {

inline ProcessInfo OwnProcess()
{
    ProcessInfo record;
    record.pid = static_cast<std::int32_t>(GetCurrentProcessId());
    record.parent_pid = 4;
    record.num_threads = 2;
    record.image = "self.exe";
    record.handle = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, GetCurrentProcessId());
    return record;
}

inline bool IsOpen(HANDLE handle)
{
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags) != FALSE;
}

// A process handle that works: it answers a times query.
inline bool Answers(HANDLE process)
{
    FILETIME a, b, c, d;
    return GetProcessTimes(process, &a, &b, &c, &d) != FALSE;
}

}  // namespace orv::testing
