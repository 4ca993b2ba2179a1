// Starting a shipped program with a test DLL loaded into it before the program's own code runs.
#pragma once

#include <windows.h>

#include <string>

namespace tarnwell::testing {

// A started process; closes its handles, and ends the process if it is still running.
class Process {
public:
    Process() = default;
    explicit Process(const PROCESS_INFORMATION& info) : info_(info) {}
    Process(Process&& other) noexcept : info_(other.info_) { other.info_ = {}; }
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    HANDLE handle() const { return info_.hProcess; }
    DWORD id() const { return info_.dwProcessId; }
    // Waits up to `ms` milliseconds; returns the exit code, or STILL_ACTIVE when it did not end.
    DWORD Wait(DWORD ms) const;

private:
    PROCESS_INFORMATION info_{};
};

// Starts `commandLine` suspended, loads `dll` into it and lets it run. An empty `dll` starts it
// plainly. Throws std::runtime_error naming the call that failed.
Process LaunchWithDll(const std::wstring& commandLine, const std::wstring& dll, const std::wstring& folder = L"");

// The full path of a file beside the running test program.
std::wstring BesideMe(const std::wstring& name);

}  // namespace tarnwell::testing
