#include "process.h"

#include "handles.h"
#include "report.h"

#include <vector>

std::wstring LogPath;

std::wstring Quoted(const std::wstring& text)
{
    return L"\"" + text + L"\"";
}

std::wstring LogRedirection()
{
    return L" >> " + Quoted(LogPath) + L" 2>>&1";
}

namespace {

// The expanded text of `commandLine`, however long it grows.
std::wstring Expand(const std::wstring& commandLine)
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD needed = ExpandEnvironmentStringsW(commandLine.c_str(), buffer.data(), DWORD(buffer.size()));
        if (needed == 0) return commandLine;
        if (needed <= buffer.size()) return buffer.data();
        buffer.resize(needed);
    }
}

void RunLogged(const std::wstring& logLine, const std::wstring& commandLine)
{
    lLog::Write(logLine);
    lProc::Start(commandLine);
}

// The program name that starts `commandLine`, as CreateProcess reads it: up to the closing quote, or
// up to the first blank.
std::wstring FirstWord(const std::wstring& commandLine)
{
    if (!commandLine.empty() && commandLine[0] == L'"') {
        const size_t end = commandLine.find(L'"', 1);
        return commandLine.substr(1, end == std::wstring::npos ? std::wstring::npos : end - 1);
    }
    return commandLine.substr(0, commandLine.find_first_of(L" \t"));
}

// The full path of the program that a name without a folder means: in the system folder, then the
// Windows folder, as this 32-bit program sees them; empty when neither holds it. Windows' own search
// would look in the setup's folder and the current folder first, where anyone who can write a
// Downloads folder could plant a program to run with the setup's rights.
std::wstring SystemProgram(std::wstring name)
{
    if (name.find(L'.') == std::wstring::npos) name += L".exe";
    for (auto folder : {&GetSystemDirectoryW, &GetWindowsDirectoryW}) {
        wchar_t path[MAX_PATH];
        const UINT length = folder(path, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) continue;
        const std::wstring program = std::wstring(path, length) + L"\\" + name;
        const DWORD attributes = GetFileAttributesW(program.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return program;
    }
    return {};
}

// A program that the search above does not find fails as one that CreateProcess does not find.
int StartFailed(DWORD error)
{
    lError::Report(L"CreateProcess( 0, Expanded, 0, 0, FALSE, CREATE_UNICODE_ENVIRONMENT, 0, 0, &si, &pi)", error, 33);
    return int(error);
}

}  // namespace

namespace lProc {

int Start(const std::wstring& commandLine, DWORD milliseconds, WORD show)
{
    const std::wstring expanded = Expand(commandLine);
    std::vector<wchar_t> writable(expanded.begin(), expanded.end());
    writable.push_back(L'\0');
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = show;
    PROCESS_INFORMATION pi{};
    const std::wstring name = FirstWord(expanded);
    std::wstring program;
    if (!name.empty() && name.find_first_of(L"\\/:") == std::wstring::npos) {
        program = SystemProgram(name);
        if (program.empty()) return StartFailed(ERROR_FILE_NOT_FOUND);
    }
    if (!CreateProcessW(program.empty() ? nullptr : program.c_str(), writable.data(), nullptr, nullptr, FALSE,
                        CREATE_UNICODE_ENVIRONMENT, nullptr, nullptr, &si, &pi))
        return StartFailed(GetLastError());
    const lHandle process(pi.hProcess);
    const lHandle thread(pi.hThread);
    WaitForSingleObject(pi.hProcess, milliseconds);
    DWORD code = 0;
    if (!GetExitCodeProcess(pi.hProcess, &code)) return 0;
    if (code != 0) lError::Report(expanded, code, 41);
    return int(code);
}

void Kill(const std::wstring& image)
{
    const std::wstring command = L"cmd /d /q /c taskkill.exe /IM " + image + L" /T /F" + LogRedirection();
    RunLogged(command, command);
}

void RunCmd(const std::wstring& command)
{
    RunLogged(L"Running cmd...", L"cmd /d /q /c " + command + LogRedirection());
}

}  // namespace lProc

namespace lLog {

namespace {

HANDLE OpenForAppending(const std::wstring& file)
{
    return CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The outermost Run of this thread, whose handle its lines go through.
thread_local const Run* held = nullptr;

}  // namespace

void Write(const std::wstring& text, const std::wstring& file)
{
    const std::wstring line = text + L" \r\n";
    const int size = WideCharToMultiByte(CP_OEMCP, 0, line.data(), int(line.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_OEMCP, 0, line.data(), int(line.size()), bytes.data(), size, nullptr, nullptr);
    lHandle own;
    HANDLE handle = held ? held->HandleFor(file) : INVALID_HANDLE_VALUE;
    if (handle == INVALID_HANDLE_VALUE) {
        own.Reset(OpenForAppending(file));
        handle = own.Get();
    }
    if (handle == INVALID_HANDLE_VALUE) {
        lError::Report(L"CreateFile(File, FILE_APPEND_DATA, ...)", GetLastError(), 20);
        return;
    }
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), DWORD(bytes.size()), &written, nullptr) || written != bytes.size())
        lError::Report(L"WriteFile(handle, Text, len, &wrote, 0)", GetLastError(), 21);
}

// A log that cannot be opened here is left to each line's own open, which reports the failure.
Run::Run() : outer_(held == nullptr)
{
    if (!outer_) return;
    path_ = LogPath;
    handle_.Reset(OpenForAppending(path_));
    held = this;
}

Run::~Run()
{
    if (outer_) held = nullptr;
}

HANDLE Run::HandleFor(const std::wstring& file) const
{
    return file == path_ ? handle_.Get() : INVALID_HANDLE_VALUE;
}

}  // namespace lLog

namespace lService {

void Stop(const std::wstring& name)
{
    const std::wstring command = L"cmd /d /q /c net.exe stop " + name + LogRedirection();
    RunLogged(command, command);
}

void Start(const std::wstring& name)
{
    const std::wstring command = L"cmd /d /q /c net.exe start " + name + LogRedirection();
    RunLogged(command, command);
}

}  // namespace lService

DWORD Enable_SE_SHUTDOWN_NAME()
{
    lHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.Receive())) {
        const DWORD error = GetLastError();
        lError::Report(L"OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)", error,
                       67);
        return error ? error : ERROR_INVALID_HANDLE;
    }
    if (!token.Valid()) {
        lError::Report(L"token.Valid()", ERROR_INVALID_HANDLE, 68);
        return ERROR_INVALID_HANDLE;
    }
    TOKEN_PRIVILEGES tp{};
    tp.PrivilegeCount = 1;
    tp.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (!LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &tp.Privileges[0].Luid)) {
        const DWORD error = GetLastError();
        lError::Report(L"LookupPrivilegeValue(NULL, L\"SeShutdownPrivilege\", &tp.Privileges[0].Luid)", error, 70);
        return error ? error : ERROR_NO_SUCH_PRIVILEGE;
    }
    if (!AdjustTokenPrivileges(token, FALSE, &tp, sizeof(TOKEN_PRIVILEGES), nullptr, nullptr)) {
        const DWORD error = GetLastError();
        lError::Report(L"AdjustTokenPrivileges(token, FALSE, &tp, sizeof(TOKEN_PRIVILEGES), 0, 0)", error, 74);
        return error ? error : ERROR_NOT_ALL_ASSIGNED;
    }
    const DWORD error = GetLastError();
    if (error != 0) {
        lError::Report(L"0 == GetLastError()", error, 75);
        return error;
    }
    return 0;
}

namespace {

int ShutdownReporting(const wchar_t* machine, bool force, DWORD timeout, const wchar_t* message, bool restart,
                      int privilegeLine, int shutdownLine)
{
    if (Enable_SE_SHUTDOWN_NAME() != 0) {
        lError::ReportValue(L"\"0 == (Enable_SE_SHUTDOWN_NAME())\"", -1, privilegeLine);
        return -1;
    }
    if (!InitiateSystemShutdownW(const_cast<wchar_t*>(machine), const_cast<wchar_t*>(message), timeout, force,
                                 restart)) {
        const DWORD error = GetLastError();
        lError::Report(L"InitiateSystemShutdown(Machine, Message, Timeout, Force, restart)", error, shutdownLine);
        // A failure is never reported as a started shutdown, whatever the last error says.
        return error ? int(error) : -1;
    }
    return 0;
}

}  // namespace

namespace lSys {

int Shutdown(const wchar_t* machine, bool force, DWORD timeout, const wchar_t* message, bool restart)
{
    return ShutdownReporting(machine, force, timeout, message, restart, 35, 36);
}

int ShutdownNow(const wchar_t* machine, bool force, DWORD timeout, const wchar_t* message, bool restart)
{
    return ShutdownReporting(machine, force, timeout, message, restart, 44, 45);
}

}  // namespace lSys
