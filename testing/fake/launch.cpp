#include "fake/launch.h"

#include <stdexcept>
#include <vector>

namespace tarnwell::testing {

namespace {

[[noreturn]] void Fail(const char* call)
{
    throw std::runtime_error(std::string(call) + " failed with error " + std::to_string(GetLastError()));
}

struct RemoteMemory {
    HANDLE process;
    void* address;
    ~RemoteMemory() { VirtualFreeEx(process, address, 0, MEM_RELEASE); }
};

void LoadInto(HANDLE process, const std::wstring& dll)
{
    const SIZE_T bytes = (dll.size() + 1) * sizeof(wchar_t);
    RemoteMemory path{process, VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE)};
    if (!path.address) Fail("VirtualAllocEx");
    if (!WriteProcessMemory(process, path.address, dll.c_str(), bytes, nullptr)) Fail("WriteProcessMemory");
    auto* loadLibrary = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
    HANDLE thread = CreateRemoteThread(process, nullptr, 0, loadLibrary, path.address, 0, nullptr);
    if (!thread) Fail("CreateRemoteThread");
    WaitForSingleObject(thread, INFINITE);
    DWORD loaded = 0;
    GetExitCodeThread(thread, &loaded);
    CloseHandle(thread);
    if (!loaded) throw std::runtime_error("LoadLibraryW in the started program failed");
}

}  // namespace

Process& Process::operator=(Process&& other) noexcept
{
    if (this != &other) {
        Process dropped(std::move(*this));
        info_ = other.info_;
        other.info_ = {};
    }
    return *this;
}

Process::~Process()
{
    if (info_.hProcess) {
        if (Wait(0) == STILL_ACTIVE) {
            TerminateProcess(info_.hProcess, 1);
            WaitForSingleObject(info_.hProcess, 5000);
        }
        CloseHandle(info_.hProcess);
    }
    if (info_.hThread) CloseHandle(info_.hThread);
}

DWORD Process::Wait(DWORD ms) const
{
    if (WaitForSingleObject(info_.hProcess, ms) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

Process LaunchWithDll(const std::wstring& commandLine, const std::wstring& dll, const std::wstring& folder)
{
    std::vector<wchar_t> cmd(commandLine.begin(), commandLine.end());
    cmd.push_back(0);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &si, &pi))
        Fail("CreateProcessW");
    Process process(pi);
    if (!dll.empty()) LoadInto(pi.hProcess, dll);
    if (ResumeThread(pi.hThread) == static_cast<DWORD>(-1)) Fail("ResumeThread");
    return process;
}

std::wstring BesideMe(const std::wstring& name)
{
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path.substr(0, path.find_last_of(L"\\/") + 1) + name;
}

}  // namespace tarnwell::testing
