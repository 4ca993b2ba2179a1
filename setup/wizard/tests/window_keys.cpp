// window_keys PROGRAM SCRIPT: starts PROGRAM and types on its windows what the script file SCRIPT
// (UTF-8, one step a line) says, as a person at the keyboard would:
//   window TITLE  until a visible window of the program is titled TITLE; the keys that follow go to it
//   alt L         Alt with the letter L: the accelerator of a button or a radio button, given the
//                 time its animated click takes
//   key NAME      enter, space, home, end, up or down
//   busy          marks the threads the program has now; the next "idle" waits for the first thread
//                 started after it to start and to end (the wizard's engine thread)
//   idle
// The pages that run the engine move on by themselves when its thread ends, so a script waits for
// that thread instead of for a time. Every wait is given up after a limit scaled to this machine's
// speed (testing/limits). Prints and returns the program's exit code once it has ended; 1000 when a
// step could not be done or the program did not end (the step is named on standard error).
#include "limits/time_scale.h"
#include "owner.h"
#include "text.h"
#include "windows/program_window.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cwctype>
#include <fstream>
#include <map>
#include <set>
#include <string>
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

struct Driven {
    HANDLE process;
    DWORD id;
    HWND target = nullptr;
    std::set<DWORD> marked;
};

// Polls `ready` until it holds, the program ends or the wait is over.
template <typename Test>
bool WaitFor(const Driven& driven, Test ready)
{
    const DWORD start = GetTickCount();
    const DWORD limit = ScaledLimit(kWaitMilliseconds);
    while (GetTickCount() - start < limit) {
        if (ready()) return true;
        if (WaitForSingleObject(driven.process, ScaledLimit(kPollMilliseconds)) == WAIT_OBJECT_0) return false;
    }
    return false;
}

std::set<DWORD> ThreadsOf(DWORD process)
{
    std::set<DWORD> threads;
    const tarnwell::KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    if (!snapshot) return threads;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry)) {
        if (entry.th32OwnerProcessID == process) threads.insert(entry.th32ThreadID);
    }
    return threads;
}

// Waits for the first thread that was not there at "busy", then for its end.
bool WaitIdle(const Driven& driven)
{
    tarnwell::KernelHandle started;
    const bool seen = WaitFor(driven, [&] {
        for (DWORD thread : ThreadsOf(driven.id)) {
            if (driven.marked.count(thread)) continue;
            started.reset(OpenThread(SYNCHRONIZE, FALSE, thread));
            return started.valid();
        }
        return false;
    });
    return seen && WaitFor(driven, [&] { return WaitForSingleObject(started.get(), 0) == WAIT_OBJECT_0; });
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
        driven.marked = ThreadsOf(driven.id);
        return !driven.marked.empty();
    }
    if (verb == L"idle") return WaitIdle(driven);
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
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        std::fprintf(stderr, "CreateProcess failed: %lu\n", GetLastError());
        return kFailed;
    }
    const tarnwell::KernelHandle process(started.hProcess);
    const tarnwell::KernelHandle thread(started.hThread);
    Driven driven{process.get(), started.dwProcessId};
    bool done = true;
    for (const std::wstring& line : script) {
        const size_t blank = line.find(L' ');
        if (!Step(line.substr(0, blank), blank == std::wstring::npos ? L"" : line.substr(blank + 1), driven)) {
            std::fprintf(stderr, "step failed: %ls\n", line.c_str());
            done = false;
            break;
        }
        std::fprintf(stderr, "done: %ls\n", line.c_str());
    }
    DWORD code = kFailed;
    if (done && WaitForSingleObject(process.get(), ScaledLimit(kWaitMilliseconds)) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process.get(), &code);
    } else {
        if (done) std::fprintf(stderr, "the program did not end\n");
        TerminateProcess(process.get(), kFailed);
        code = kFailed;
    }
    std::printf("%ld\n", long(code));
    return int(code);
}
