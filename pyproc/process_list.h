// The running processes, from a fresh system snapshot.
#pragma once

#include "process_info.h"

#include <vector>

namespace orv {

// One record a process, ordered by image name (bytewise) and then by pid. Each record holds a handle
// opened for query and, where allowed, memory read; null where no open succeeded. Empty when the
// snapshot cannot be taken. Only memory exhaustion throws.
std::vector<ProcessInfo> list_processes();

}  // namespace orv
