// What the library leaves behind in memory and what it calls on a session without a connection,
// seen through fakes of its own imports.
#include <windows.h>
#include <winhttp.h>

#include <malloc.h>

#include <algorithm>

#include "fake/fake_import.h"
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
