// What the library leaves behind in memory and what it calls on a session without a connection,
// seen through fakes of its own imports.
#include <windows.h>
#include <winhttp.h>

#include <malloc.h>
#include <process.h>

#include <algorithm>

#include "fake/fake_import.h"
#include "owner.h"
#include "peer_client.h"

namespace nastest {
namespace {

using tarnwell::testing::ReplaceImport;

HMODULE Library()
{
    return GetModuleHandleW(L"Nimbrel.dll");
}

// The library's own heap blocks: malloc notes the largest one asked for, and free looks into each
// block for the watched texts before it goes.
using MallocFn = void*(__cdecl*)(size_t);
using FreeFn = void(__cdecl*)(void*);
MallocFn realMalloc = nullptr;
FreeFn realFree = nullptr;
size_t largestBlock = 0;
struct Watched {
    const wchar_t* text;
    int freedHolding;
};
std::vector<Watched>* watched = nullptr;

void* __cdecl NotingMalloc(size_t size)
{
    largestBlock = std::max(largestBlock, size);
    return realMalloc(size);
}

void __cdecl SearchingFree(void* block)
{
    if (block && watched) {
        const char* bytes = static_cast<const char*>(block);
        const char* end = bytes + _msize(block);
        for (Watched& w : *watched) {
            const char* text = reinterpret_cast<const char*>(w.text);
            if (std::search(bytes, end, text, text + wcslen(w.text) * sizeof(wchar_t)) != end) ++w.freedHolding;
        }
    }
    realFree(block);
}

class HeapWatch {
public:
    explicit HeapWatch(std::vector<Watched>& texts)
    {
        watched = &texts;
        largestBlock = 0;
        realMalloc = ReplaceImport(Library(), "msvcrt.dll", "malloc", &NotingMalloc);
        realFree = ReplaceImport(Library(), "msvcrt.dll", "free", &SearchingFree);
    }
    ~HeapWatch()
    {
        ReplaceImport(Library(), "msvcrt.dll", "malloc", realMalloc);
        ReplaceImport(Library(), "msvcrt.dll", "free", realFree);
        watched = nullptr;
    }
    bool installed() const { return realMalloc && realFree; }
};

TEST(Session, ThePasswordIsWipedBeforeTheLibraryFreesItsStorage)
{
    struct Case {
        const wchar_t* password;
        int64_t expected;
    };
    // The daemon's password, and one short enough to be kept inside the object that holds it.
    for (const Case& c : {Case{L"nas-pass", 0}, Case{L"Zq7#x", 0x802A010C}}) {
        SCOPED_TRACE(testing::Message() << c.expected);
        std::vector<Watched> texts = {{c.password, 0}, {L"subject-of-the-watch", 0}};
        {
            HeapWatch watch(texts);
            ASSERT_TRUE(watch.installed());
            NASSession session = nullptr;
            EXPECT_EQ(LogIn(Env(L"NAS_HOST").c_str(), L"admin", c.password, &session), c.expected);
            SendEmail(session, L"subject-of-the-watch", L"b", L"p");
            EXPECT_EQ(LogOut(session), 0);
        }
        EXPECT_EQ(texts[0].freedHolding, 0);
        EXPECT_GT(texts[1].freedHolding, 0);  // the search does see the library's freed texts
    }
}

TEST(Log, NoLineIsFormattedInAFixedBufferWhileNoFileIsOpen)
{
    std::vector<Watched> none;
    HeapWatch watch(none);
    ASSERT_TRUE(watch.installed());
    NASSession session = nullptr;
    ASSERT_EQ(LogIn(Env(L"NAS_HOST").c_str(), L"admin", L"nas-pass", &session), 0);
    EXPECT_EQ(SendEmail(session, L"s", L"b", L"p"), 0);
    EXPECT_EQ(WriteToLogFile(L"%s %d", L"line", 1), 0);
    EXPECT_EQ(LogOut(session), 0);
    EXPECT_LT(largestBlock, 102400 * sizeof(wchar_t));
}

TEST(Log, TheCallersLinesAreFormattedAsTheLibrarysOwn)
{
    const std::wstring path = Spool() + L"\\caller.log";
    ASSERT_EQ(EnableLogFile(path.c_str(), 1 << 20), 0);
    EXPECT_EQ(WriteToLogFile(L"%lld|%s|%d", int64_t{1} << 40, L"text", -3), 0);
    EnableLogFile(nullptr, 0);
    EXPECT_NE(ReadFileBytes(path).find(" 1099511627776|text|-3\r\n"), std::string::npos);
}

// The msvcrt.dll of Windows XP knows only "I64" as the length of a 64-bit number and reads "ll" as
// "l", a 32-bit one. The library's formatting calls go to this stand-in of it.
using MeasureFn = int(__cdecl*)(const wchar_t*, va_list);
using PrintFn = int(__cdecl*)(wchar_t*, size_t, const wchar_t*, va_list);
MeasureFn realMeasure = nullptr;
PrintFn realPrint = nullptr;

std::wstring AsTheOldRuntimeReadsIt(const wchar_t* format)
{
    std::wstring read;
    for (const wchar_t* at = format; *at; ++at) {
        read += *at;
        if (*at != L'%') continue;
        if (at[1] == L'%') {
            read += *++at;
            continue;
        }
        while (at[1] && wcschr(L"-+ #0123456789.*", at[1])) read += *++at;
        if (at[1] == L'l' && at[2] == L'l') ++at;
    }
    return read;
}

int __cdecl OldMeasure(const wchar_t* format, va_list args)
{
    return realMeasure(AsTheOldRuntimeReadsIt(format).c_str(), args);
}

int __cdecl OldPrint(wchar_t* buffer, size_t room, const wchar_t* format, va_list args)
{
    return realPrint(buffer, room, AsTheOldRuntimeReadsIt(format).c_str(), args);
}

TEST(Log, TheCallersFormatIsWrittenAsWidePrintfWritesItAlsoOnAnOldRuntime)
{
    realMeasure = ReplaceImport(Library(), "msvcrt.dll", "_vscwprintf", &OldMeasure);
    realPrint = ReplaceImport(Library(), "msvcrt.dll", "_vsnwprintf", &OldPrint);
    ASSERT_TRUE(realMeasure && realPrint);
    struct Case {
        const wchar_t* format;  // of the arguments 2^40, 7, "text"
        const char* text;
    } cases[] = {
        {L"<%lld|%d|%s>", "<1099511627776|7|text>"},
        {L"<%10lld|%d>", "<1099511627776|7>"},
        {L"<%16lld|%d>", "<   1099511627776|7>"},
        {L"<%-16lld|%d>", "<1099511627776   |7>"},
        {L"<%-5lld|%d>", "<1099511627776|7>"},
        {L"<%+lld|%d>", "<+1099511627776|7>"},
        {L"<%%lld %lld|%d>", "<%lld 1099511627776|7>"},
        {L"<%%%lld%%|%d>", "<%1099511627776%|7>"},
        {L"<%I64d|%d|%s>", "<1099511627776|7|text>"},
        {L"<%llu|%d|%s>", "<1099511627776|7|text>"},
        {L"<%llx|%d>", "<10000000000|7>"},
    };
    const std::wstring path = Spool() + L"\\formats.log";
    for (const Case& c : cases) {
        ASSERT_EQ(EnableLogFile(path.c_str(), 1 << 20), 0);
        EXPECT_EQ(WriteToLogFile(c.format, int64_t{1} << 40, 7, L"text"), 0);
        EnableLogFile(nullptr, 0);
        EXPECT_NE(ReadFileBytes(path).find(std::string(" ") + c.text + "\r\n"), std::string::npos)
            << Utf8(c.format) << "\n"
            << ReadFileBytes(path);
    }
    ReplaceImport(Library(), "msvcrt.dll", "_vscwprintf", realMeasure);
    ReplaceImport(Library(), "msvcrt.dll", "_vsnwprintf", realPrint);
}

// While the library starts its full file again, with the log's lock held, the stand-in of its
// CreateFileW has other threads write their entries, and waits until each has either gone or waits
// for the lock, as the stand-in of its WaitForSingleObject tells.
using CreateFileFn = HANDLE(WINAPI*)(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE);
using WaitFn = DWORD(WINAPI*)(HANDLE, DWORD);
CreateFileFn realCreateFile = nullptr;
WaitFn realWait = nullptr;
constexpr int kIntruders = 3;
bool intrudeAtRestart = false;
struct Intruder {
    int number;
    tarnwell::KernelHandle waits{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    tarnwell::KernelHandle thread;
};
std::vector<Intruder> intruders;
thread_local const Intruder* intruding = nullptr;

unsigned __stdcall Intrude(void* intruder)
{
    intruding = static_cast<const Intruder*>(intruder);
    WriteToLogFile(L"written while the file starts again by %d", intruding->number);
    return 0;
}

DWORD WINAPI NotingWait(HANDLE object, DWORD milliseconds)
{
    if (intruding) SetEvent(intruding->waits.get());
    return realWait(object, milliseconds);
}

HANDLE WINAPI IntrudingCreateFile(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                                  DWORD disposition, DWORD flags, HANDLE model)
{
    if (intrudeAtRestart) {
        intrudeAtRestart = false;
        intruders.reserve(kIntruders);  // the threads hold their element's address
        for (int number = 0; number < kIntruders; ++number) {
            Intruder& intruder = intruders.emplace_back();
            intruder.number = number;
            intruder.thread.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, Intrude, &intruder, 0, nullptr)));
            HANDLE goneOrWaiting[] = {intruder.thread.get(), intruder.waits.get()};
            WaitForMultipleObjects(2, goneOrWaiting, FALSE, INFINITE);
        }
    }
    return realCreateFile(name, access, share, security, disposition, flags, model);
}

TEST(Log, EntriesWrittenWhileTheFileStartsAgainGoIntoTheNewFile)
{
    const std::wstring path = Spool() + L"\\restart.log";
    ASSERT_EQ(EnableLogFile(path.c_str(), 400), 0);
    WriteToLogFile(L"%ls", std::wstring(400, L'x').c_str());
    realCreateFile = ReplaceImport(Library(), "kernel32.dll", "CreateFileW", &IntrudingCreateFile);
    realWait = ReplaceImport(Library(), "kernel32.dll", "WaitForSingleObject", &NotingWait);
    ASSERT_TRUE(realCreateFile && realWait);
    intrudeAtRestart = true;
    WriteToLogFile(L"the entry that found the file full");
    for (const Intruder& intruder : intruders) WaitForSingleObject(intruder.thread.get(), INFINITE);
    ReplaceImport(Library(), "kernel32.dll", "CreateFileW", realCreateFile);
    ReplaceImport(Library(), "kernel32.dll", "WaitForSingleObject", realWait);
    ASSERT_EQ(intruders.size(), size_t{kIntruders});
    intruders.clear();
    EnableLogFile(nullptr, 0);

    const std::string log = ReadFileBytes(path);
    EXPECT_EQ(log.find("xxx"), std::string::npos);
    const size_t full = log.find(" the entry that found the file full\r\n");
    EXPECT_NE(full, std::string::npos) << log;
    for (int i = 0; i < kIntruders; ++i) {
        const size_t at = log.find(" written while the file starts again by " + std::to_string(i) + "\r\n");
        EXPECT_TRUE(at != std::string::npos && at > full) << i << "\n" << log;
    }
}

// Under the library, the calls that take a request handle count the times they get none.
int nullRequests = 0;
using SetTimeoutsFn = BOOL(WINAPI*)(HINTERNET, int, int, int, int);
using AddHeadersFn = BOOL(WINAPI*)(HINTERNET, LPCWSTR, DWORD, DWORD);
using SendRequestFn = BOOL(WINAPI*)(HINTERNET, LPCWSTR, DWORD, LPVOID, DWORD, DWORD, DWORD_PTR);
using SetCredentialsFn = BOOL(WINAPI*)(HINTERNET, DWORD, DWORD, LPCWSTR, LPCWSTR, LPVOID);

BOOL Counted(HINTERNET request)
{
    if (!request) ++nullRequests;
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}
BOOL WINAPI CountingSetTimeouts(HINTERNET request, int, int, int, int)
{
    return Counted(request);
}
BOOL WINAPI CountingAddHeaders(HINTERNET request, LPCWSTR, DWORD, DWORD)
{
    return Counted(request);
}
BOOL WINAPI CountingSendRequest(HINTERNET request, LPCWSTR, DWORD, LPVOID, DWORD, DWORD, DWORD_PTR)
{
    return Counted(request);
}
BOOL WINAPI CountingSetCredentials(HINTERNET request, DWORD, DWORD, LPCWSTR, LPCWSTR, LPVOID)
{
    return Counted(request);
}

template <typename F>
struct Faked {
    Faked(const char* name, F fake) : name(name), real(ReplaceImport(Library(), "winhttp.dll", name, fake)) {}
    ~Faked() { ReplaceImport(Library(), "winhttp.dll", name, real); }
    const char* name;
    F real;
};

TEST(Session, ASendWithoutAConnectionFailsAtOnce)
{
    void* session = CallInitialize();
    ASSERT_NE(session, nullptr);
    {
        Faked<SetTimeoutsFn> timeouts("WinHttpSetTimeouts", &CountingSetTimeouts);
        Faked<AddHeadersFn> headers("WinHttpAddRequestHeaders", &CountingAddHeaders);
        Faked<SendRequestFn> send("WinHttpSendRequest", &CountingSendRequest);
        Faked<SetCredentialsFn> credentials("WinHttpSetCredentials", &CountingSetCredentials);
        ASSERT_TRUE(timeouts.real && headers.real && send.real && credentials.real);
        EXPECT_EQ(CallSetKeepAliveCounter(session, L"data", L"vol1", L"app", 1), 6);  // the invalid handle
    }
    EXPECT_EQ(nullRequests, 0);
    EXPECT_EQ(CallUnInitialize(session), 0);
}

}  // namespace
}  // namespace nastest
