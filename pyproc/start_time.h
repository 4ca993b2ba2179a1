// How a process's start time is written: the local time and the zone's offset from UTC.
#pragma once

#include <windows.h>

#include <string>

namespace orv {

// "2014-07-11T09:05:03+02" for 09:05:03 local at 07:05:03 UTC. The offset is the whole difference
// of the two times, so a start near midnight gets the true offset too; its minutes follow a ":"
// only when they are not 0 (+05:30).
std::string StartTimeText(const SYSTEMTIME& utc, const SYSTEMTIME& local);

}  // namespace orv
