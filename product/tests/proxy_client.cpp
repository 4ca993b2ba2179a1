// A 32-bit client of the installed snapshot proxy: it creates the registered class through COM,
// snaps one volume against the stand-in snapshot library, reads the snapshot's name, unsnaps,
// releases the object and waits for the server process to end. It prints what it saw and exits
// with 0 only when every step did what it should.
#include "snap_stand_in.h"
#include "zrvss64_h.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Owns a kernel handle.
struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

class View {
public:
    explicit View(HANDLE mapping)
        : state_(static_cast<SnapStandInState*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0)))
    {
    }
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    ~View()
    {
        if (state_) UnmapViewOfFile(state_);
    }
    SnapStandInState* get() const { return state_; }

private:
    SnapStandInState* state_;
};

class Apartment {
public:
    Apartment() : result_(CoInitialize(nullptr)) {}
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
    ~Apartment()
    {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    HRESULT result() const { return result_; }

private:
    HRESULT result_;
};

// Wine's marshaller of a 32-bit client needs the 32-bit registration of the type library beside
// the 64-bit one that the server makes; the client keeps it for as long as it runs.
class TypeLibrary32 {
public:
    TypeLibrary32()
    {
        ITypeLib* library = nullptr;
        if (LoadTypeLibEx(TYPELIB32, REGKIND_NONE, &library) != S_OK) return;
        registered_ = RegisterTypeLib(library, const_cast<wchar_t*>(TYPELIB32), nullptr) == S_OK;
        library->Release();
    }
    TypeLibrary32(const TypeLibrary32&) = delete;
    TypeLibrary32& operator=(const TypeLibrary32&) = delete;
    ~TypeLibrary32()
    {
        if (registered_) UnRegisterTypeLib(LIBID_ZRVSS64Lib, 1, 0, 0, SYS_WIN32);
    }
    bool registered() const { return registered_; }

private:
    bool registered_ = false;
};

class Text {
public:
    Text() = default;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { SysFreeString(text_); }
    BSTR* out() { return &text_; }
    std::wstring str() const { return text_ ? std::wstring(text_, SysStringLen(text_)) : L"<null>"; }

private:
    BSTR text_ = nullptr;
};

class Volumes {
public:
    explicit Volumes(const wchar_t* volume) : array_(SafeArrayCreateVector(VT_BSTR, 0, 1))
    {
        LONG index = 0;
        BSTR name = SysAllocString(volume);
        SafeArrayPutElement(array_, &index, name);
        SysFreeString(name);
    }
    Volumes(const Volumes&) = delete;
    Volumes& operator=(const Volumes&) = delete;
    ~Volumes() { SafeArrayDestroy(array_); }
    SAFEARRAY* get() const { return array_; }

private:
    SAFEARRAY* array_;
};

int Fail(const char* what, HRESULT result = S_OK)
{
    std::fprintf(stderr, "proxy client: %s (0x%08lX)\n", what, static_cast<unsigned long>(result));
    return 1;
}

std::wstring ImageOf(HANDLE process)
{
    wchar_t path[MAX_PATH * 2] = {};
    DWORD size = MAX_PATH * 2;
    if (!QueryFullProcessImageNameW(process, 0, path, &size)) return L"<unknown>";
    return path;
}

// Snaps, names and unsnaps through `proxy`; 0 when each answer is the stand-in's.
int UseProxy(IZrVss64Proxy* proxy, const SnapStandInState& state)
{
    Volumes volumes(L"C:\\");
    HRESULT result = proxy->Snap(volumes.get(), 3, 0, nullptr, nullptr);
    if (result != S_OK) return Fail("Snap failed", result);
    if (state.snapCalls != 1 || state.lastSnap.volumeCount != 1 || std::wcscmp(state.lastSnap.volumes[0], L"C:\\") != 0)
        return Fail("Snap did not reach the snapshot library with the volume");
    Text name;
    result = proxy->GetSnapShotName(0, name.out());
    if (result != S_OK) return Fail("GetSnapShotName failed", result);
    std::printf("snapshot name: %ls\n", name.str().c_str());
    if (name.str() != std::wstring(kStandInNamePrefix) + L"1") return Fail("GetSnapShotName gave another name");
    signed char cleanly = 0;
    result = proxy->Unsnap(1, &cleanly);
    if (result != S_OK) return Fail("Unsnap failed", result);
    if (cleanly != 1 || state.unsnapCalls != 1) return Fail("Unsnap did not end the snapshot set cleanly");
    return 0;
}

}  // namespace

int wmain()
{
    Handle mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(SnapStandInState),
                                      kSnapStandInMapping));
    View view(mapping.get());
    SnapStandInState* state = view.get();
    if (!state) return Fail("no view of the snapshot library's state", HRESULT_FROM_WIN32(GetLastError()));
    std::memset(state, 0, sizeof *state);
    state->cleanly = 1;

    Apartment apartment;
    if (FAILED(apartment.result())) return Fail("CoInitialize failed", apartment.result());
    TypeLibrary32 library;
    if (!library.registered()) return Fail("the 32-bit type library did not register");

    IZrVss64Proxy* proxy = nullptr;
    const HRESULT created = CoCreateInstance(CLSID_ZRVSS64Proxy, nullptr, CLSCTX_LOCAL_SERVER, IID_IZrVss64Proxy,
                                             reinterpret_cast<void**>(&proxy));
    if (created != S_OK || !proxy) return Fail("CoCreateInstance of the registered class failed", created);
    if (state->processCount != 1) {
        proxy->Release();
        return Fail("no server process loaded the snapshot library");
    }
    Handle server(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, state->processes[0]));
    std::printf("server: %ls\n", server.get() ? ImageOf(server.get()).c_str() : L"<not opened>");
    const int used = UseProxy(proxy, *state);
    proxy->Release();
    if (used != 0) return used;
    if (!server.get() || WaitForSingleObject(server.get(), 30000) != WAIT_OBJECT_0)
        return Fail("the server process did not end after the release");
    std::printf("server ended\n");
    return 0;
}
