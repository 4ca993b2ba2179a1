// Child programs, the install log, services and shutdown. Every failure is reported on standard
// error (report.h); nothing throws.
#pragma once

#include "handles.h"

#include <windows.h>

#include <string>

// The install log that the commands below append their output to; the engine sets it per run.
extern std::wstring LogPath;

namespace lProc {

// Runs `commandLine` after expanding its environment references, shown as `show`, and waits up to
// `milliseconds`. Returns 0, the program's non-zero exit code (259 while it still runs), or the
// Win32 error that kept it from starting. A first word without a folder in it is the program of that
// name (".exe" added when it has none) in the system folder or else the Windows folder, never one
// beside the setup, in the current folder or on PATH; found in neither, it fails with 2. A first
// word with a folder is used as it is.
int Start(const std::wstring& commandLine, DWORD milliseconds = INFINITE, WORD show = SW_HIDE);
// Ends every process of `image` and its children, by force; output into the install log.
void Kill(const std::wstring& image);
// Runs `command` through the command interpreter with its output into the install log.
void RunCmd(const std::wstring& command);

}  // namespace lProc

namespace lLog {

// Appends `text`, a blank and CR LF to `file` in the OEM code page, literally.
void Write(const std::wstring& text, const std::wstring& file = LogPath);

// While a Run lives, this thread's lines to the install log go through one handle opened for them
// all, instead of the log being opened and closed for each line; each line is still written when
// Write returns. No child process may write the log meanwhile. A Run inside another one adds nothing.
class Run {
public:
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The handle that the lines to `file` go through, or INVALID_HANDLE_VALUE when they open it themselves.
    HANDLE HandleFor(const std::wstring& file) const;

private:
    bool outer_ = false;
    std::wstring path_;
    lHandle handle_;
};

}  // namespace lLog

namespace lService {

void Stop(const std::wstring& name);
void Start(const std::wstring& name);

}  // namespace lService

// Enables the shutdown privilege of this process; 0 or the Win32 error.
DWORD Enable_SE_SHUTDOWN_NAME();

namespace lSys {

// Asks Windows to shut down or restart; 0 when started, -1 without the privilege, else the Win32 error.
int Shutdown(const wchar_t* machine, bool force, DWORD timeout, const wchar_t* message, bool restart);
// The same request as the engine's immediate restart makes it, which reports with its own lines.
int ShutdownNow(const wchar_t* machine, bool force, DWORD timeout, const wchar_t* message, bool restart);

}  // namespace lSys

// The command-interpreter redirection that appends a command's output to the install log.
std::wstring LogRedirection();
// `text` enclosed in double quotes.
std::wstring Quoted(const std::wstring& text);
