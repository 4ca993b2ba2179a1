// Stands in for one of the product's own programs when the payload is built without the product's
// files. Every start appends its program path, command line and current folder to
// "tarnwell-standins.log" in the Windows folder, so that tests can see what the setup ran and where.
// The kind chosen at build time adds what the engine relies on:
//   STANDIN_SERVICE           registers itself as a service ("/service"), removes that service
//                             ("/unregserver", "/unregister"), returns at once from any other start
//                             with arguments ("/regserver", "/lang en"), and runs as one when the
//                             service manager starts it, without arguments
//   STANDIN_DRIVER_INSTALLER  leaves a copy of itself in the folder above its own, as the driver
//                             installer does; it registers no driver
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace {

std::wstring ModulePath()
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (length < buffer.size()) return std::wstring(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

std::wstring CurrentFolder()
{
    std::vector<wchar_t> buffer(GetCurrentDirectoryW(0, nullptr) + 1);
    GetCurrentDirectoryW(DWORD(buffer.size()), buffer.data());
    return buffer.data();
}

void Record(const std::wstring& what)
{
    wchar_t windows[MAX_PATH] = {};
    GetWindowsDirectoryW(windows, MAX_PATH);
    const std::wstring line = ModulePath() + L"|" + what + L"|" + CurrentFolder() + L"\r\n";
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), bytes.data(), size, nullptr, nullptr);
    const std::wstring log = std::wstring(windows) + L"\\tarnwell-standins.log";
    // Several stand-ins may run at once (a service and its installer); appends do not interleave.
    HANDLE file = CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::vector<std::wstring> Arguments()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::wstring> arguments;
    for (int i = 1; argv && i < argc; ++i) arguments.emplace_back(argv[i]);
    LocalFree(argv);
    return arguments;
}

[[maybe_unused]] bool HasArgument(const wchar_t* wanted)
{
    for (const std::wstring& argument : Arguments())
        if (_wcsicmp(argument.c_str(), wanted) == 0) return true;
    return false;
}

#ifdef STANDIN_SERVICE

// The service's name: the program's base name, "QUORLVSS" for the VSS provider.
std::wstring ServiceName()
{
    std::wstring name = ModulePath();
    name = name.substr(name.find_last_of(L'\\') + 1);
    name = name.substr(0, name.find_last_of(L'.'));
    if (_wcsicmp(name.c_str(), L"quorlvss") == 0) return L"QUORLVSS";
    return name;
}

SERVICE_STATUS_HANDLE statusHandle = nullptr;
HANDLE stopEvent = nullptr;

void SetState(DWORD state)
{
    SERVICE_STATUS status{};
    status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    status.dwCurrentState = state;
    status.dwControlsAccepted = state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP : 0;
    SetServiceStatus(statusHandle, &status);
}

DWORD WINAPI Control(DWORD control, DWORD, void*, void*)
{
    if (control == SERVICE_CONTROL_STOP) {
        SetState(SERVICE_STOP_PENDING);
        SetEvent(stopEvent);
    }
    return NO_ERROR;
}

void WINAPI ServiceMain(DWORD argc, wchar_t** argv)
{
    // The service manager names the service that it started.
    const std::wstring name = argc > 0 && argv[0] ? argv[0] : ServiceName();
    statusHandle = RegisterServiceCtrlHandlerExW(name.c_str(), Control, nullptr);
    if (!statusHandle) {
        Record(L"no service control handler: " + std::to_wstring(GetLastError()));
        return;
    }
    stopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetState(SERVICE_RUNNING);
    Record(L"service running");
    WaitForSingleObject(stopEvent, INFINITE);
    Record(L"service stopped");
    SetState(SERVICE_STOPPED);
}

void Register()
{
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CREATE_SERVICE);
    if (!manager) {
        Record(L"no service manager: " + std::to_wstring(GetLastError()));
        return;
    }
    const std::wstring name = ServiceName();
    const std::wstring binary = L"\"" + ModulePath() + L"\"";
    SC_HANDLE service = CreateServiceW(manager, name.c_str(), name.c_str(), SERVICE_ALL_ACCESS,
                                       SERVICE_WIN32_OWN_PROCESS, SERVICE_AUTO_START, SERVICE_ERROR_NORMAL,
                                       binary.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
    if (service)
        CloseServiceHandle(service);
    else
        Record(L"service not registered: " + std::to_wstring(GetLastError()));
    CloseServiceHandle(manager);
}

void Unregister()
{
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    if (!manager) return;
    SC_HANDLE service = OpenServiceW(manager, ServiceName().c_str(), DELETE);
    if (service) {
        DeleteService(service);
        CloseServiceHandle(service);
    }
    CloseServiceHandle(manager);
}

#endif

}  // namespace

int wmain()
{
    Record(GetCommandLineW());
#ifdef STANDIN_SERVICE
    if (HasArgument(L"/service")) {
        Register();
        return 0;
    }
    if (HasArgument(L"/unregserver") || HasArgument(L"/unregister")) {
        Unregister();
        return 0;
    }
    // The service manager starts the program as registered, without arguments. Started by hand, a
    // service program does what its arguments ask and returns: the dispatcher would only wait for a
    // service manager that never calls.
    if (!Arguments().empty()) return 0;
    std::wstring name = ServiceName();
    SERVICE_TABLE_ENTRYW table[] = {{name.data(), ServiceMain}, {nullptr, nullptr}};
    if (!StartServiceCtrlDispatcherW(table)) Record(L"not started as a service: " + std::to_wstring(GetLastError()));
#endif
#ifdef STANDIN_DRIVER_INSTALLER
    if (!HasArgument(L"-u")) {
        const std::wstring self = ModulePath();
        const std::wstring folder = self.substr(0, self.find_last_of(L'\\'));
        const std::wstring above = folder.substr(0, folder.find_last_of(L'\\'));
        CopyFileW(self.c_str(), (above + L"\\orvinst.exe").c_str(), FALSE);
    }
#endif
    return 0;
}
