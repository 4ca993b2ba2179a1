// window_keys PROGRAM SCRIPT: starts PROGRAM and types on its windows what the script file SCRIPT
// (UTF-8, one step a line) says, as a person at the keyboard would:
//   window TITLE  until a visible window of the program is titled TITLE; the keys that follow go to it
//   alt L         Alt with the letter L: the accelerator of a button or a radio button, given the
//                 time its animated click takes
//   key NAME      enter, space, home, end, up or down
//   busy          marks the threads that the program's own code has started so far; the next "idle"
//                 waits for the first such thread started after it to end (the wizard's engine thread)
//   idle
//   pause PATH    makes the file PATH (a Windows path) and waits until it is gone: the test does
//                 something at this moment, while the program stays where it is, and then removes it
// The pages that run the engine move on by themselves when its thread ends, so a script waits for
// that thread instead of for a time. The program runs under this driver as its debugger, which is
// told of every thread as it starts and ends: an engine pass that is over before "idle" is reached
// is still seen. Threads that start outside the program's own image (the system's workers) are not
// counted. Every wait is given up after a limit scaled to this machine's speed (testing/limits).
// Prints and returns the program's exit code once it has ended; 1000 when a step could not be done or
// the program did not end (the step is named on standard error).
#include "limits/time_scale.h"
#include "owner.h"
#include "text.h"
#include "windows/program_window.h"

#include <windows.h>

#include <cstdio>
#include <cwctype>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using tarnwell::testing::ScaledLimit;

// Times where 32-bit programs run natively; every wait and pause takes them through ScaledLimit.
constexpr DWORD kWaitMilliseconds = 300000;
constexpr DWORD kPollMilliseconds = 10;
constexpr int kFailed = 1000;
// An accelerator presses its button as an animated click, which lands 100 ms after the program took
// the key; the next key must not overtake it. Where the program runs emulated it takes keys later, so
// the pause grows like the limits.
constexpr DWORD kClickMilliseconds = 400;

// The threads that the program's own code started, in the order they started, as its debugger is
// told of them.
class ThreadLog {
public:
    void SetImage(const char* base, DWORD size)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        imageBase_ = base;
        imageSize_ = size;
    }
    void Started(DWORD thread, const void* start)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto address = static_cast<const char*>(start);
        if (address >= imageBase_ && address < imageBase_ + imageSize_) threads_.push_back({thread});
    }
    void Ended(DWORD thread)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // An id can be given again once its thread has ended; the live one is the latest.
        for (auto entry = threads_.rbegin(); entry != threads_.rend(); ++entry) {
            if (entry->id == thread && !entry->ended) {
                entry->ended = true;
                return;
            }
        }
    }
    size_t Count() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return threads_.size();
    }
    // Whether the first thread started after the first `mark` ones has ended.
    bool FirstEndedAfter(size_t mark) const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return threads_.size() > mark && threads_[mark].ended;
    }

private:
    struct Thread {
        DWORD id;
        bool ended = false;
    };
    mutable std::mutex mutex_;
    const char* imageBase_ = nullptr;
    DWORD imageSize_ = 0;
    std::vector<Thread> threads_;
};

struct Driven {
    HANDLE process;
    DWORD id;
    const ThreadLog& threads;
    HWND target = nullptr;
    size_t mark = 0;
};

// Polls `ready` until it holds, the program ends or the wait is over.
template <typename Test>
bool WaitFor(const Driven& driven, Test ready)
{
    return tarnwell::testing::PollWhileRunning(driven.process, ready, kWaitMilliseconds,
                                               ScaledLimit(kPollMilliseconds));
}

INPUT KeyEvent(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

void Type(HWND window, bool alt, WORD key)
{
    SetForegroundWindow(window);
    std::vector<INPUT> keys;
    if (alt) keys.push_back(KeyEvent(VK_MENU, false));
    keys.push_back(KeyEvent(key, false));
    keys.push_back(KeyEvent(key, true));
    if (alt) keys.push_back(KeyEvent(VK_MENU, true));
    SendInput(UINT(keys.size()), keys.data(), sizeof(INPUT));
}

const std::map<std::wstring, WORD> kNamedKeys = {{L"enter", VK_RETURN}, {L"space", VK_SPACE}, {L"home", VK_HOME},
                                                 {L"end", VK_END},      {L"up", VK_UP},       {L"down", VK_DOWN}};

// Carries out one step; false when it could not be done.
bool Step(const std::wstring& verb, const std::wstring& rest, Driven& driven)
{
    if (verb == L"window") {
        return WaitFor(driven, [&] {
            driven.target = tarnwell::testing::FindProgramWindow(driven.id, rest);
            return driven.target != nullptr;
        });
    }
    if (verb == L"busy") {
        driven.mark = driven.threads.Count();
        return driven.mark > 0;
    }
    if (verb == L"idle") return WaitFor(driven, [&] { return driven.threads.FirstEndedAfter(driven.mark); });
    if (verb == L"pause") {
        if (!tarnwell::KernelHandle(CreateFileW(rest.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)))
            return false;
        return WaitFor(driven, [&] { return GetFileAttributesW(rest.c_str()) == INVALID_FILE_ATTRIBUTES; });
    }
    if (!driven.target) return false;
    if (verb == L"alt" && rest.size() == 1) {
        const SHORT key = VkKeyScanW(wchar_t(towlower(rest[0])));
        if (key == -1) return false;
        Type(driven.target, true, WORD(key & 0xff));
        // The program may end meanwhile: Finish ends it, and an end too early leaves the next step undone.
        WaitForSingleObject(driven.process, ScaledLimit(kClickMilliseconds));
        return true;
    }
    const auto named = kNamedKeys.find(rest);
    if (verb != L"key" || named == kNamedKeys.end()) return false;
    Type(driven.target, false, named->second);
    return true;
}

std::vector<std::wstring> ReadScript(const wchar_t* path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<std::wstring> lines;
    std::string line;
    while (std::getline(file, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        if (line.empty()) continue;
        lines.push_back(tarnwell::FromUtf8(line));
    }
    return lines;
}

// Runs the script against the program; whether every step was done and the program then ended.
bool RunScript(const std::vector<std::wstring>& script, Driven& driven)
{
    for (const std::wstring& line : script) {
        const size_t blank = line.find(L' ');
        if (!Step(line.substr(0, blank), blank == std::wstring::npos ? L"" : line.substr(blank + 1), driven)) {
            std::fprintf(stderr, "step failed: %ls\n", line.c_str());
            return false;
        }
        std::fprintf(stderr, "done: %ls\n", line.c_str());
    }
    if (WaitForSingleObject(driven.process, ScaledLimit(kWaitMilliseconds)) == WAIT_OBJECT_0) return true;
    std::fprintf(stderr, "the program did not end\n");
    return false;
}

// The size of the image loaded at `base` in `process`, from its headers; 0 when they cannot be read.
DWORD ImageSize(HANDLE process, const char* base)
{
    IMAGE_DOS_HEADER dos{};
    IMAGE_NT_HEADERS nt{};
    if (!ReadProcessMemory(process, base, &dos, sizeof dos, nullptr) ||
        !ReadProcessMemory(process, base + dos.e_lfanew, &nt, sizeof nt, nullptr) ||
        nt.Signature != IMAGE_NT_SIGNATURE) {
        return 0;
    }
    return nt.OptionalHeader.SizeOfImage;
}

// Takes the program's debug events until it ends, noting its threads in `threads`; its exit code.
// Exceptions go back to the program's own handlers, all but the breakpoint at which the system
// hands a new process to its debugger.
DWORD Debug(HANDLE process, ThreadLog& threads)
{
    bool loaderBreak = true;
    for (;;) {
        DEBUG_EVENT event{};
        if (!WaitForDebugEvent(&event, INFINITE)) return kFailed;
        DWORD status = DBG_CONTINUE;
        switch (event.dwDebugEventCode) {
            case CREATE_PROCESS_DEBUG_EVENT: {
                const CREATE_PROCESS_DEBUG_INFO& created = event.u.CreateProcessInfo;
                if (created.hFile) CloseHandle(created.hFile);
                const auto base = static_cast<const char*>(created.lpBaseOfImage);
                threads.SetImage(base, ImageSize(process, base));
                threads.Started(event.dwThreadId, reinterpret_cast<const void*>(created.lpStartAddress));
                break;
            }
            case CREATE_THREAD_DEBUG_EVENT:
                threads.Started(event.dwThreadId, reinterpret_cast<const void*>(event.u.CreateThread.lpStartAddress));
                break;
            case EXIT_THREAD_DEBUG_EVENT:
                threads.Ended(event.dwThreadId);
                break;
            case LOAD_DLL_DEBUG_EVENT:
                if (event.u.LoadDll.hFile) CloseHandle(event.u.LoadDll.hFile);
                break;
            case EXCEPTION_DEBUG_EVENT:
                if (loaderBreak && event.u.Exception.ExceptionRecord.ExceptionCode == EXCEPTION_BREAKPOINT) {
                    loaderBreak = false;
                } else {
                    status = DBG_EXCEPTION_NOT_HANDLED;
                }
                break;
            case EXIT_PROCESS_DEBUG_EVENT:
                ContinueDebugEvent(event.dwProcessId, event.dwThreadId, DBG_CONTINUE);
                return event.u.ExitProcess.dwExitCode;
            default:
                break;
        }
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) return 2;
    const std::vector<std::wstring> script = ReadScript(argv[2]);
    if (script.empty()) return 2;
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // The debug events come to the thread that started the program, so this one takes them while
    // another runs the script.
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, DEBUG_ONLY_THIS_PROCESS, nullptr, nullptr,
                        &startup, &started)) {
        std::fprintf(stderr, "CreateProcess failed: %lu\n", GetLastError());
        return kFailed;
    }
    const tarnwell::KernelHandle process(started.hProcess);
    const tarnwell::KernelHandle thread(started.hThread);
    ThreadLog threads;
    Driven driven{process.get(), started.dwProcessId, threads};
    bool done = false;
    std::thread typist([&] {
        done = RunScript(script, driven);
        if (!done) TerminateProcess(process.get(), kFailed);
    });
    const DWORD exitCode = Debug(process.get(), threads);
    typist.join();
    const DWORD code = done ? exitCode : kFailed;
    std::printf("%ld\n", long(code));
    return int(code);
}
