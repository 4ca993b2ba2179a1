// Drives the shipped 64-bit server from a 32-bit client, as the product's 32-bit programs do:
// registration through its command line, then the proxy object through COM, with the stand-in
// snapshot library recording what reached it.
#include "snap_stand_in.h"
#include "zrvss64_h.h"
#include "fake/version_info.h"
#include "owner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using tarnwell::testing::ImageKind;
using tarnwell::testing::KindOf;
using tarnwell::testing::VersionBlock;
using tarnwell::testing::VersionText;

// The registry checks compare this text with the path the server finds for itself, so both must be
// spelled alike.
const std::wstring kServer = SERVED_DIR L"\\zrvss64.exe";
constexpr wchar_t kClsid[] = L"{D9F8BBA7-5BEE-4665-ABB4-56FEB0680E61}";
constexpr wchar_t kAppId[] = L"{B997106C-5F1A-4222-A35D-8BD45842BF9E}";
constexpr wchar_t kLibId[] = L"{81809CFC-31FB-4199-B6A4-2FDDDD50469B}";
constexpr wchar_t kDescription[] = L"ZRSNAP.DLL 32-to-64bit Proxy Class";

using Handle = tarnwell::KernelHandle;

// Starts `commandLine`; returns the exit code within `ms`, or STILL_ACTIVE after ending it.
DWORD RunServer(const std::wstring& commandLine, DWORD ms = 60000)
{
    // CreateProcessW may write into the command line, so it gets a copy of its own.
    std::wstring line = commandLine;
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION info{};
    // The high bits keep a failed start apart from a server's exit code: error 2 becomes
    // 0xE0000002, which no check here takes for success.
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return GetLastError() | 0xE0000000;
    Handle process(info.hProcess), thread(info.hThread);
    DWORD code = STILL_ACTIVE;
    if (WaitForSingleObject(process.get(), ms) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process.get(), &code);
    } else {
        // A server that hangs is ended and waited for, so that it can't hold its files or the
        // shared state during later tests. The code stays STILL_ACTIVE, which fails a comparison
        // with 0.
        TerminateProcess(process.get(), 1);
        WaitForSingleObject(process.get(), 10000);
    }
    return code;
}

std::wstring Quoted(const std::wstring& path)
{
    return L"\"" + path + L"\"";
}

// A key of the 64-bit registry view under HKEY_CLASSES_ROOT.
class Key {
public:
    explicit Key(const std::wstring& path)
    {
        // The test is a 32-bit process, and without KEY_WOW64_64KEY Windows would redirect its
        // reads of keys such as CLSID to the 32-bit view, where the server's entries are not. A
        // key that can't be opened leaves the object empty, which exists() reports as false.
        if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, key_.receive()) !=
            ERROR_SUCCESS)
            key_.release();
    }
    bool exists() const { return key_.valid(); }

    // The text of `name` ("" for the default), or "<none>".
    std::wstring Text(const wchar_t* name = L"") const
    {
        wchar_t data[1024] = {};
        // One character of the zeroed buffer is kept back, so a value stored without a terminator
        // still ends properly.
        DWORD size = sizeof data - sizeof(wchar_t), type = 0;
        if (!key_ || RegQueryValueExW(key_.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size) != 0 ||
            type != REG_SZ)
            return L"<none>";
        return data;
    }

    std::set<std::wstring> Subkeys() const { return Names(&RegEnumKeyExW); }
    std::set<std::wstring> Values() const
    {
        // RegEnumValueW takes its type and data arguments differently from RegEnumKeyExW, so this
        // wrapper gives it the shape that Names calls.
        return Names([](HKEY key, DWORD i, wchar_t* name, DWORD* length, DWORD*, wchar_t*, DWORD*, FILETIME*) {
            return RegEnumValueW(key, i, name, length, nullptr, nullptr, nullptr, nullptr);
        });
    }

private:
    // Walks the indexes from 0 until the call reports anything but success, which is normally the
    // end of the list. An unopened key gives an empty set, so a check for emptiness alone does not
    // prove that the key exists.
    template <typename Enumerate>
    std::set<std::wstring> Names(Enumerate enumerate) const
    {
        std::set<std::wstring> names;
        wchar_t name[256];
        for (DWORD i = 0; key_; ++i) {
            // The call replaces this with the length of the name found, so it is set back to the
            // full buffer size on each turn.
            DWORD length = 256;
            if (enumerate(key_.get(), i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            names.insert(name);
        }
        return names;
    }

    tarnwell::RegistryKey key_;
};

const std::wstring kClassKey = std::wstring(L"CLSID\\") + kClsid;

// Checks the values and also, for the class and the program identifier, the exact sets of names
// below them, so an entry too many fails as surely as one missing. The type library is checked by
// its 64-bit path alone.
void ExpectRegistered()
{
    const Key appId(std::wstring(L"AppID\\") + kAppId);
    EXPECT_EQ(appId.Text(), kDescription);
    EXPECT_EQ(Key(L"AppID\\zrvss64.EXE").Text(L"AppID"), kAppId);
    const Key progId(L"ZRVSS64.Proxy");
    EXPECT_EQ(progId.Text(), kDescription);
    EXPECT_EQ(progId.Subkeys(), std::set<std::wstring>{L"CLSID"});
    EXPECT_EQ(Key(L"ZRVSS64.Proxy\\CLSID").Text(), kClsid);
    const Key cls(kClassKey);
    EXPECT_EQ(cls.Text(), kDescription);
    EXPECT_EQ(cls.Text(L"AppID"), kAppId);
    EXPECT_EQ(cls.Values(), (std::set<std::wstring>{L"", L"AppID"}));
    EXPECT_EQ(cls.Subkeys(), (std::set<std::wstring>{L"LocalServer32", L"ProgID", L"Programmable", L"TypeLib"}));
    EXPECT_EQ(Key(kClassKey + L"\\LocalServer32").Text(), Quoted(kServer) + L" /Automation");
    EXPECT_EQ(Key(kClassKey + L"\\ProgID").Text(), L"ZRVSS64.Proxy");
    EXPECT_EQ(Key(kClassKey + L"\\TypeLib").Text(), kLibId);
    EXPECT_TRUE(Key(kClassKey + L"\\Programmable").Values().empty());
    EXPECT_EQ(Key(std::wstring(L"TypeLib\\") + kLibId + L"\\1.0\\0\\win64").Text(), kServer);
}

// The shared parents AppID and CLSID must survive, since a removal that reached too far would take
// other programs' registrations with it.
void ExpectUnregistered()
{
    EXPECT_FALSE(Key(std::wstring(L"AppID\\") + kAppId).exists());
    EXPECT_FALSE(Key(L"AppID\\zrvss64.EXE").exists());
    EXPECT_FALSE(Key(L"ZRVSS64.Proxy").exists());
    EXPECT_FALSE(Key(kClassKey).exists());
    EXPECT_FALSE(Key(std::wstring(L"TypeLib\\") + kLibId + L"\\1.0\\0\\win64").exists());
    EXPECT_TRUE(Key(L"AppID").exists());
    EXPECT_TRUE(Key(L"CLSID").exists());
}

// Also covers repeated use: unregistering when nothing is left still ends with 0, and registering
// over existing entries gives the same result. The switches are tried with slash and dash and in
// different letter case.
TEST(Zrvss64Registration, RegistersAndUnregistersExactlyItsEntries)
{
    ASSERT_EQ(RunServer(Quoted(kServer) + L" /RegServer"), 0u);
    ExpectRegistered();
    ASSERT_EQ(RunServer(Quoted(kServer) + L" /UnregServer"), 0u);
    ExpectUnregistered();
    EXPECT_EQ(RunServer(Quoted(kServer) + L" -unregserver"), 0u);
    ExpectUnregistered();
    ASSERT_EQ(RunServer(Quoted(kServer) + L" -REGSERVER"), 0u);
    ExpectRegistered();
    ASSERT_EQ(RunServer(Quoted(kServer) + L" /regserver"), 0u);
    ExpectRegistered();
    EXPECT_EQ(RunServer(Quoted(kServer) + L" /UnregServer"), 0u);
}

TEST(Zrvss64Program, IsA64BitWindowsProgramCarryingItsScriptTypeLibraryAndVersion)
{
    // A 32-bit process can't load a 64-bit image as code, but as a data file its headers and
    // resources can be read.
    tarnwell::Module owned(LoadLibraryExW(SHIPPED_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE));
    const HMODULE image = owned.get();
    ASSERT_NE(image, nullptr);
    const ImageKind kind = KindOf(image);
    EXPECT_EQ(kind.machine, IMAGE_FILE_MACHINE_AMD64);
    EXPECT_EQ(kind.subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
    EXPECT_NE(FindResourceW(image, MAKEINTRESOURCEW(100), L"REGISTRY"), nullptr);
    EXPECT_NE(FindResourceW(image, MAKEINTRESOURCEW(1), L"TYPELIB"), nullptr);

    const std::vector<BYTE> block = VersionBlock(SHIPPED_EXE);
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(VersionText(block, L"FileDescription"), L"Tarnwell VSS 32-to-64 Proxy");
    EXPECT_EQ(VersionText(block, L"InternalName"), L"zrvss64.exe");
    EXPECT_EQ(VersionText(block, L"OriginalFilename"), L"zrvss64.exe");
}

// The registry script quotes its values with apostrophes, so one in the program's path must not end them.
TEST(Zrvss64Registration, RegistersFromAPathWithAnApostrophe)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"zrvss64 it's here";
    const std::wstring server = folder + L"\\zrvss64.exe";
    const std::wstring library = folder + L"\\ZRSNAP64.dll";
    CreateDirectoryW(folder.c_str(), nullptr);
    ASSERT_TRUE(CopyFileW(kServer.c_str(), server.c_str(), FALSE));
    // The server needs the snapshot library beside it to start at all, so the two are copied
    // together.
    ASSERT_TRUE(CopyFileW(SERVED_DIR L"\\ZRSNAP64.dll", library.c_str(), FALSE));
    EXPECT_EQ(RunServer(Quoted(server) + L" /RegServer"), 0u);
    EXPECT_EQ(Key(kClassKey + L"\\LocalServer32").Text(), Quoted(server) + L" /Automation");
    EXPECT_EQ(RunServer(Quoted(server) + L" /UnregServer"), 0u);
    ExpectUnregistered();
    // RemoveDirectoryW takes only an empty folder, so the files go first.
    DeleteFileW(server.c_str());
    DeleteFileW(library.c_str());
    RemoveDirectoryW(folder.c_str());
}

// The loader ends the process before any of the server's own code runs, so the exit code is a
// system status and not one of the server's stage numbers. A missing library gives 0xC0000135,
// whose high half is 0xC0000000. RunServer's own start failures begin with 0xE000 and would not
// pass.
TEST(Zrvss64Registration, DoesNotStartWithoutTheSnapshotLibrary)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring alone = std::wstring(temp) + L"zrvss64-alone.exe";
    ASSERT_TRUE(CopyFileW(SHIPPED_EXE, alone.c_str(), FALSE));
    const DWORD code = RunServer(Quoted(alone) + L" /RegServer");
    DeleteFileW(alone.c_str());
    EXPECT_NE(code, 0u);
    EXPECT_EQ(code & 0xFFFF0000, 0xC0000000u) << std::hex << code;
    ExpectUnregistered();
}

// The writer statuses that reached the client, on the thread that received them.
class Observer final : public IZrVss64WriterStatusObserver {
public:
    struct Notification {
        LONG phase;
        std::wstring writer;
        LONG status;
        HRESULT failure;
        DWORD thread;
    };
    std::vector<Notification> received;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        // IDispatch is answered too, since the observer interface derives from it and one pointer
        // serves all three.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IZrVss64WriterStatusObserver) {
            *object = static_cast<IZrVss64WriterStatusObserver*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    // The dispatch methods are only stubs: notifications are expected through Notify itself, not
    // through Invoke.
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP Notify(LONG phase, BSTR writer, LONG status, HRESULT failure) override
    {
        // The writer's text is copied, because the BSTR belongs to the caller and is good only
        // during the call. A null writer would be stored as an empty string.
        received.push_back({phase, writer ? writer : L"", status, failure, GetCurrentThreadId()});
        return S_OK;
    }

    // Held by the test on its stack; it outlives every proxy that holds it.
    ULONG references = 1;
};

// A SAFEARRAY that the test owns.
class Array {
public:
    explicit Array(SAFEARRAY* array) : array_(array) {}
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;
    ~Array()
    {
        if (array_) SafeArrayDestroy(array_);
    }
    SAFEARRAY* get() const { return array_; }

private:
    SAFEARRAY* array_;
};

// Builds a vector of BSTRs with lower bound 0, which the caller must destroy; no names give a
// valid array with no elements.
SAFEARRAY* Names(const std::vector<std::wstring>& names)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(names.size()));
    for (LONG i = 0; i < static_cast<LONG>(names.size()); ++i) {
        BSTR name = SysAllocString(names[i].c_str());
        // The array stores its own copy of the string, so the local one is freed right after.
        SafeArrayPutElement(array, &i, name);
        SysFreeString(name);
    }
    return array;
}

// Owns one BSTR, which may be null: a null text stays null, while an empty one becomes a real BSTR
// of length 0. The snap tests rely on that difference.
class Text {
public:
    Text() = default;
    explicit Text(const wchar_t* text) : text_(SysAllocString(text)) {}
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { SysFreeString(text_); }
    BSTR get() const { return text_; }
    // Gives the bare address without freeing what is held, so it is meant for a Text that is still
    // null.
    BSTR* out() { return &text_; }
    std::wstring str() const { return text_ ? std::wstring(text_, SysStringLen(text_)) : L"<null>"; }

private:
    BSTR text_ = nullptr;
};

std::wstring SnapshotName(int volume)
{
    return kStandInNamePrefix + std::to_wstring(volume + 1);
}

// The stand-in's shared state, fresh for each test, and a COM apartment on the test's thread.
class WithStandIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        mapping_.reset(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(SnapStandInState),
                                          kSnapStandInMapping));
        ASSERT_TRUE(mapping_.valid());
        state_ = static_cast<SnapStandInState*>(MapViewOfFile(mapping_.get(), FILE_MAP_ALL_ACCESS, 0, 0, 0));
        ASSERT_NE(state_, nullptr);
        // Creating a mapping whose name is still held by another process opens the existing one
        // with its old contents, so the state is cleared by hand.
        std::memset(state_, 0, sizeof *state_);
        state_->cleanly = 1;
        // Exactly S_OK is asked for: S_FALSE would mean that this thread's apartment was still
        // open from before.
        ASSERT_EQ(CoInitialize(nullptr), S_OK);
    }

    void TearDown() override
    {
        CoUninitialize();
        if (state_) UnmapViewOfFile(state_);
        mapping_.reset();
    }

    // Takes over `process`.
    static DWORD ExitOf(HANDLE process)
    {
        const Handle owned(process);
        DWORD code = STILL_ACTIVE;
        // After 30 seconds without an exit the code stays STILL_ACTIVE, so the caller's comparison
        // with 0 fails instead of hanging.
        if (WaitForSingleObject(process, 30000) == WAIT_OBJECT_0) GetExitCodeProcess(process, &code);
        return code;
    }

    Handle mapping_;
    SnapStandInState* state_ = nullptr;
};

class Zrvss64Object : public WithStandIn {
protected:
    // The server registers its 64-bit type library, and this 32-bit process then registers its own
    // 32-bit one under the same identifier. Both stay in place for the whole suite, as each test
    // activates the class through the registry.
    static void SetUpTestSuite()
    {
        ASSERT_EQ(RunServer(Quoted(kServer) + L" /RegServer"), 0u);
        ITypeLib* library = nullptr;
        ASSERT_EQ(LoadTypeLibEx(TYPELIB32, REGKIND_NONE, &library), S_OK);
        ASSERT_EQ(RegisterTypeLib(library, const_cast<wchar_t*>(TYPELIB32), nullptr), S_OK);
        library->Release();
    }
    static void TearDownTestSuite()
    {
        // Removes only the 32-bit entry of version 1.0; the server's own command line removes the
        // rest.
        UnRegisterTypeLib(LIBID_ZRVSS64Lib, 1, 0, 0, SYS_WIN32);
        EXPECT_EQ(RunServer(Quoted(kServer) + L" /UnregServer"), 0u);
    }

    // A new proxy object and the server process that serves it.
    IZrVss64Proxy* Create(HANDLE* process = nullptr)
    {
        const LONG before = state_->processCount;
        IZrVss64Proxy* proxy = nullptr;
        EXPECT_EQ(CoCreateInstance(CLSID_ZRVSS64Proxy, nullptr, CLSCTX_LOCAL_SERVER, IID_IZrVss64Proxy,
                                   reinterpret_cast<void**>(&proxy)),
                  S_OK);
        EXPECT_EQ(state_->processCount, before + 1);
        // The caller owns this handle and normally gives it to ExitOf. It is opened while the
        // object is held, as the process ends soon after the last release.
        if (process) *process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, state_->processes[before]);
        return proxy;
    }

    HRESULT Snap(IZrVss64Proxy* proxy, const std::vector<std::wstring>& names, LONG flags = 0,
                 const wchar_t* exclusions = nullptr, IZrVss64WriterStatusObserver* observer = nullptr)
    {
        Array array(Names(names));
        Text excluded(exclusions);
        // The exclusions are sent as null when none are given, so that a missing text and an empty
        // one reach the server as different things.
        return proxy->Snap(array.get(), 3, flags, exclusions ? excluded.get() : nullptr, observer);
    }
};

// Follows one set through its whole life: snap with notifications, both ways of reading a name,
// unsnap, and the end of the server process.
TEST_F(Zrvss64Object, SnapsWithAnObserverReadsTheNamesAndUnsnaps)
{
    HANDLE process = nullptr;
    IZrVss64Proxy* proxy = Create(&process);
    ASSERT_NE(proxy, nullptr);
    Observer observer;
    ASSERT_EQ(Snap(proxy, {L"C:\\", L"\\\\?\\Volume{0}\\"}, 1, L"Writer A", &observer), S_OK);
    const SnapCall& call = state_->lastSnap;
    EXPECT_EQ(call.paramsSize, 56u);
    EXPECT_EQ(call.volumeCount, 2u);
    EXPECT_STREQ(call.volumes[0], L"C:\\");
    EXPECT_STREQ(call.volumes[1], L"\\\\?\\Volume{0}\\");
    EXPECT_EQ(call.method, 3);
    EXPECT_EQ(call.flags, 7);
    EXPECT_STREQ(call.exclusion, L"Writer A");
    EXPECT_EQ(call.hasCallback, 1);
    EXPECT_EQ(call.contextIsSet, 1);
    // The status without a writer name is not passed on.
    ASSERT_EQ(observer.received.size(), 1u);
    EXPECT_EQ(observer.received[0].phase, 1);
    EXPECT_EQ(observer.received[0].writer, L"System Writer");
    EXPECT_EQ(observer.received[0].status, 5);
    EXPECT_EQ(observer.received[0].failure, static_cast<HRESULT>(0x800423F3));
    // The observer lives in this thread's apartment, so COM delivers the call here while the
    // thread waits inside Snap.
    EXPECT_EQ(observer.received[0].thread, GetCurrentThreadId());

    Text name;
    ASSERT_EQ(proxy->GetSnapShotName(1, name.out()), S_OK);
    EXPECT_EQ(name.str(), SnapshotName(1));
    Text named;
    GUID id{};
    LONGLONG stamp = 0;
    ASSERT_EQ(proxy->GetSnapShotNameAndInfo(2, named.out(), &id, &stamp), S_OK);
    EXPECT_EQ(named.str(), SnapshotName(2));
    EXPECT_EQ(state_->infoSize, 32u);
    EXPECT_EQ(id.Data1, 0x11223344u);
    EXPECT_EQ(id.Data4[7], 2);
    EXPECT_EQ(stamp, kStandInTimeStamp + 2);

    signed char cleanly = -1;
    ASSERT_EQ(proxy->Unsnap(1, &cleanly), S_OK);
    EXPECT_EQ(cleanly, 1);
    EXPECT_EQ(state_->lastUnsnap.successful, 1);
    EXPECT_EQ(state_->lastUnsnap.hadResultAddress, 1);
    Text after;
    // Once the set is ended, calls that need one are refused by the proxy itself; the count of one
    // unsnap call at the end confirms that the second never reached the library.
    EXPECT_EQ(proxy->GetSnapShotName(0, after.out()), E_UNEXPECTED);
    EXPECT_EQ(proxy->Unsnap(0, &cleanly), E_UNEXPECTED);

    const DWORD released = GetTickCount();
    EXPECT_EQ(proxy->Release(), 0u);
    EXPECT_EQ(ExitOf(process), 0u);
    // The server sleeps 1000 ms after its message loop ends. The bound is 900 because GetTickCount
    // moves in coarse steps, and the unsigned difference stays right even if the counter wraps.
    EXPECT_GE(GetTickCount() - released, 900u);
    EXPECT_EQ(state_->unsnapCalls, 1);
    // Back at the test's own reference, so neither the proxy nor COM still holds the observer when
    // it leaves the stack.
    EXPECT_EQ(observer.references, 1u);
}

// The set is ended without an Unsnap call from the client. The library is then told that the work
// was not successful and gets no address for a result, as nobody is left to read it.
TEST_F(Zrvss64Object, ReleasingTheObjectWithASetHeldEndsTheSet)
{
    HANDLE process = nullptr;
    IZrVss64Proxy* proxy = Create(&process);
    ASSERT_NE(proxy, nullptr);
    ASSERT_EQ(Snap(proxy, {L"D:\\"}), S_OK);
    EXPECT_EQ(state_->unsnapCalls, 0);
    proxy->Release();
    EXPECT_EQ(ExitOf(process), 0u);
    EXPECT_EQ(state_->unsnapCalls, 1);
    EXPECT_EQ(state_->lastUnsnap.successful, 0);
    EXPECT_EQ(state_->lastUnsnap.hadResultAddress, 0);
}

// The class object is registered for single use, so a second activation has to start a second
// process. Each can then hold a set of its own at the same time.
TEST_F(Zrvss64Object, TwoObjectsAreServedByTwoProcesses)
{
    IZrVss64Proxy* first = Create();
    IZrVss64Proxy* second = Create();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(state_->processCount, 2);
    EXPECT_NE(state_->processes[0], state_->processes[1]);
    ASSERT_EQ(Snap(first, {L"C:\\"}), S_OK);
    ASSERT_EQ(Snap(second, {L"D:\\"}), S_OK);
    first->Release();
    second->Release();
}

TEST_F(Zrvss64Object, SnapTakesOnlyAOneDimensionalArrayOfText)
{
    IZrVss64Proxy* proxy = Create();
    ASSERT_NE(proxy, nullptr);
    SAFEARRAYBOUND square[2] = {{2, 0}, {2, 0}};
    Array twoDimensions(SafeArrayCreate(VT_BSTR, 2, square));
    Array variants(SafeArrayCreateVector(VT_VARIANT, 0, 1));
    EXPECT_EQ(proxy->Snap(nullptr, 0, 0, nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(proxy->Snap(twoDimensions.get(), 0, 0, nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(proxy->Snap(variants.get(), 0, 0, nullptr, nullptr), E_INVALIDARG);
    // The refusals come from the proxy before the library is called, so a bad array can't start a
    // snapshot.
    EXPECT_EQ(state_->snapCalls, 0);
    proxy->Release();
}

TEST_F(Zrvss64Object, SnapPassesTheFlagsAndExclusionsAsGiven)
{
    struct Case {
        std::vector<std::wstring> names;
        LONG flags;
        const wchar_t* exclusions;
        std::int32_t flagsPassed;
    };
    // Each expected value is the given one with the bits of 6 set: 0 becomes 6, 1 becomes 7, and
    // 0x106 has them already and stays the same.
    const Case cases[] = {
        {{}, 0, nullptr, 6},
        {{L"C:\\"}, 1, L"", 7},
        {{L"C:\\", L"E:\\", L"F:\\"}, 0x106, L"Writer B", 0x106},
    };
    IZrVss64Proxy* proxy = Create();
    ASSERT_NE(proxy, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags);
        ASSERT_EQ(Snap(proxy, c.names, c.flags, c.exclusions), S_OK);
        const SnapCall& call = state_->lastSnap;
        EXPECT_EQ(call.volumeCount, c.names.size());
        EXPECT_EQ(call.flags, c.flagsPassed);
        // An empty exclusion text must arrive as a text, not as null.
        EXPECT_EQ(call.hasExclusion, c.exclusions != nullptr);
        if (c.exclusions) {
            EXPECT_STREQ(call.exclusion, c.exclusions);
        }
        EXPECT_EQ(call.hasCallback, 0);
        EXPECT_EQ(call.contextIsSet, 0);
        signed char cleanly = 0;
        // The proxy holds at most one set, so each turn has to end its own before the next snap.
        ASSERT_EQ(proxy->Unsnap(0, &cleanly), S_OK);
    }
    proxy->Release();
}

TEST_F(Zrvss64Object, TheNameArrayCarriesItsCountInFront)
{
    IZrVss64Proxy* proxy = Create();
    ASSERT_NE(proxy, nullptr);
    for (const std::vector<std::wstring>& names :
         {std::vector<std::wstring>{}, {L"C:\\"}, {L"C:\\", L"E:\\", L"F:\\"}}) {
        SCOPED_TRACE(testing::Message() << names.size() << " names");
        ASSERT_EQ(Snap(proxy, names), S_OK);
        const SnapCall& call = state_->lastSnap;
        // An empty list must still give a real address, because the count in front of it is read
        // through that address.
        EXPECT_EQ(call.hasNames, 1);
        EXPECT_EQ(call.countInFront, names.size());
        for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(call.volumes[i], names[i]);
        signed char cleanly = 0;
        ASSERT_EQ(proxy->Unsnap(0, &cleanly), S_OK);
    }
    proxy->Release();
}

TEST_F(Zrvss64Object, HoldsAtMostOneSetAndKeepsItWhenTheLibraryRefuses)
{
    IZrVss64Proxy* proxy = Create();
    ASSERT_NE(proxy, nullptr);
    Text name;
    EXPECT_EQ(proxy->GetSnapShotName(0, name.out()), E_UNEXPECTED);

    // A failure is returned unchanged and leaves no set behind, which the refused name query
    // shows.
    state_->snapResult = static_cast<std::int32_t>(0x80042308);
    EXPECT_EQ(Snap(proxy, {L"C:\\"}), static_cast<HRESULT>(0x80042308));
    EXPECT_EQ(proxy->GetSnapShotName(0, name.out()), E_UNEXPECTED);

    // A positive result is also a success: it reaches the client as 1 and the set is held. The
    // next snap is refused without reaching the library, so the count stays at 2: the failed one
    // and this one.
    state_->snapResult = 1;
    EXPECT_EQ(Snap(proxy, {L"C:\\"}), 1);
    EXPECT_EQ(Snap(proxy, {L"C:\\"}), E_UNEXPECTED);
    EXPECT_EQ(state_->snapCalls, 2);

    // Any nonzero result here means that the set was not ended, so the proxy keeps it. The second
    // Unsnap therefore reaches the library again, which makes two recorded calls.
    state_->unsnapResult = 0x10;
    signed char cleanly = -1;
    EXPECT_EQ(proxy->Unsnap(1, &cleanly), 0x10);
    state_->unsnapResult = 0;
    state_->cleanly = 0;
    EXPECT_EQ(proxy->Unsnap(1, &cleanly), S_OK);
    EXPECT_EQ(cleanly, 0);
    EXPECT_EQ(state_->unsnapCalls, 2);
    proxy->Release();
}

TEST_F(Zrvss64Object, AnswersLateBoundCallsThroughItsTypeLibrary)
{
    IZrVss64Proxy* proxy = Create();
    ASSERT_NE(proxy, nullptr);
    ASSERT_EQ(Snap(proxy, {L"C:\\"}), S_OK);
    UINT count = 0;
    EXPECT_EQ(proxy->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    ITypeInfo* info = nullptr;
    // There is one type description, at index 0, so index 1 is already out of range.
    EXPECT_EQ(proxy->GetTypeInfo(1, 0, &info), DISP_E_BADINDEX);
    wchar_t method[] = L"GetSnapShotName";
    LPOLESTR names[] = {method};
    DISPID id = 0;
    // Looks the method up by name and calls it by the number found, as a script would, with the
    // volume packed in a VARIANT. The output parameter is not passed; its text comes back as the
    // call's result.
    ASSERT_EQ(proxy->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    EXPECT_EQ(id, 2);
    VARIANT volume;
    VariantInit(&volume);
    volume.vt = VT_I4;
    volume.lVal = 0;
    DISPPARAMS params{&volume, nullptr, 1, 0};
    VARIANT result;
    VariantInit(&result);
    ASSERT_EQ(proxy->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr), S_OK);
    ASSERT_EQ(result.vt, VT_BSTR);
    EXPECT_EQ(std::wstring(result.bstrVal), SnapshotName(0));
    // Frees the returned BSTR, which belongs to the caller.
    VariantClear(&result);
    proxy->Release();
}

// Every such start runs the server: the activation goes to the running process, the object's
// release ends it, and the registration stays as it was.
TEST_F(Zrvss64Object, AnyOtherCommandLineServes)
{
    // A register or unregister switch counts only when it stands alone: with more text after it
    // the server simply serves, and the entries must still be there afterwards.
    for (const wchar_t* tail : {L" /RegServer now", L" /Automation", L"", L" -UnregServer /x"}) {
        SCOPED_TRACE(testing::Message() << "tail " << std::string(tail, tail + wcslen(tail)));
        std::wstring line = Quoted(kServer) + tail;
        STARTUPINFOW startup{sizeof startup};
        PROCESS_INFORMATION info{};
        ASSERT_TRUE(CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
        const Handle thread(info.hThread);
        for (int i = 0; i < 200 && state_->processCount == 0; ++i) Sleep(50);
        // The server waits for calls only once its class object is registered.
        ASSERT_EQ(WaitForInputIdle(info.hProcess, 30000), 0u) << "the server never reached its message loop";
        EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
        IZrVss64Proxy* proxy = nullptr;
        ASSERT_EQ(CoCreateInstance(CLSID_ZRVSS64Proxy, nullptr, CLSCTX_LOCAL_SERVER, IID_IZrVss64Proxy,
                                   reinterpret_cast<void**>(&proxy)),
                  S_OK);
        // Still one process, so the activation was served by the one started here and COM did not
        // launch another.
        ASSERT_EQ(state_->processCount, 1);
        EXPECT_EQ(state_->processes[0], info.dwProcessId);
        ExpectRegistered();
        EXPECT_EQ(Snap(proxy, {L"C:\\"}), S_OK);
        proxy->Release();
        EXPECT_EQ(ExitOf(info.hProcess), 0u);
        // Reset so that the next turn waits for its own server and finds its process in slot 0
        // again.
        state_->processCount = 0;
    }
}

}  // namespace
