// The record of one listed process. It owns the process handle that the listing opened; copies own
// duplicates of it, so every record can be closed on its own.
#pragma once

#include <windows.h>

#include <cstdint>
#include <future>
#include <string>

namespace orv {

class ProcessInfo {
public:
    ProcessInfo() = default;
    ProcessInfo(const ProcessInfo& source);
    ProcessInfo(ProcessInfo&& source) noexcept;
    ProcessInfo& operator=(const ProcessInfo& source);
    ProcessInfo& operator=(ProcessInfo&& source) noexcept;
    ~ProcessInfo();

    // Makes this record a copy of `source` with its own duplicate of the handle. A source without a
    // handle gives a copy without one; copying a record onto itself changes nothing.
    void copy(const ProcessInfo& source);
    // Closes the handle, if any, and leaves the record without one.
    void reset();
    void swap(ProcessInfo& other) noexcept;

    // The start time as local time with the zone's offset (2014-07-11T09:05:03+02), or "Unknown".
    std::string startTimeString() const;
    // The user-mode CPU time that the process used during a 16 ms pause, in units of 1.6 ms (one
    // busy thread gives 10); -1 when its times cannot be read.
    double getUserCPUUsage() const;

    // A minidump of the process, written on a thread of its own by a task that holds its own copy of
    // this record. Throws only when the thread cannot be started or memory runs out.
    std::future<bool> writeDumpToFile(const std::string& path, std::int32_t dumpType) const;
    std::future<bool> writeDumpToWin32Handle(HANDLE file, std::int32_t dumpType) const;
    // The same, synchronously. The file version writes `path` + ".tmp" and renames it to `path`
    // only when the dump is complete; false when no dump reached `path`.
    bool _writeDumpToFile(const std::string& path, std::int32_t dumpType) const;
    bool _writeDumpToWin32Handle(HANDLE file, std::int32_t dumpType) const;

    std::int32_t pid = 0;
    std::int32_t parent_pid = 0;
    std::uint32_t num_threads = 0;
    HANDLE handle = nullptr;
    std::string image;
};

// Both values mean "no handle": null when no open succeeded, the invalid-handle value after a reset.
bool HasHandle(HANDLE handle);

}  // namespace orv
