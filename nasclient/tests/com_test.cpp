// The COM face: registration machine-wide and per user, the class factory, and a login and a request
// through IDispatch alone.
#include <ocidl.h>
#include <olectl.h>

#include "peer_client.h"

namespace nastest {
namespace {

const CLSID kNasclient = {0x7D3B9E15, 0xA06C, 0x4F28, {0xB4, 0x71, 0x92, 0xE5, 0xC0, 0xD6, 0xA3, 0xF8}};
const CLSID kCompReg = {0x0C7E2A94, 0x5D13, 0x4B8F, {0x9E, 0x62, 0x1A, 0x4F, 0x7C, 0x3B, 0x8D, 0x50}};
const IID kEvents = {0x2F61D8B3, 0x71C4, 0x4E0A, {0x8B, 0x95, 0xC4, 0xA3, 0x7E, 0x5D, 0x1F, 0x06}};
const wchar_t kClassKey[] = L"CLSID\\{7D3B9E15-A06C-4F28-B471-92E5C0D6A3F8}\\InprocServer32";
const wchar_t kCompRegKey[] = L"CLSID\\{0C7E2A94-5D13-4B8F-9E62-1A4F7C3B8D50}\\InprocServer32";

template <typename F>
F Export(const char* name)
{
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"Nimbrel.dll"), name)));
}

std::wstring ModulePath()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(GetModuleHandleW(L"Nimbrel.dll"), path, MAX_PATH);
    return path;
}

// The default value of `subkey` below `root`, or "(none)".
std::wstring DefaultValue(HKEY root, const std::wstring& subkey)
{
    wchar_t value[MAX_PATH] = {};
    LONG size = sizeof(value);
    if (RegQueryValueW(root, subkey.c_str(), value, &size) != ERROR_SUCCESS) return L"(none)";
    return value;
}

using DllInstallFn = HRESULT(__stdcall*)(BOOL, LPCWSTR);
using DllRegisterFn = HRESULT(__stdcall*)();
using DllGetClassObjectFn = HRESULT(__stdcall*)(REFCLSID, REFIID, void**);

// An object that aggregates another: it answers IUnknown itself and every other interface through the
// inner object's own unknown. It lives on the stack and only counts its references.
class Outer : public IUnknown {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (iid == IID_IUnknown) {
            *out = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        return inner->QueryInterface(iid, out);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }

    IUnknown* inner = nullptr;
    ULONG references = 1;
};

// A sink of the events interface that only counts its references.
class Sink : public IUnknown {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (iid != IID_IUnknown && iid != kEvents) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = static_cast<IUnknown*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }

    ULONG references = 1;
};

IClassFactory* Factory()
{
    IClassFactory* factory = nullptr;
    Export<DllGetClassObjectFn>("DllGetClassObject")(kNasclient, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    return factory;
}

class Com : public ::testing::Test {
protected:
    void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    void TearDown() override { CoUninitialize(); }
};

TEST_F(Com, TheFactoryMakesOnlyNasclientAndTheModuleStaysWhileObjectsLive)
{
    auto getClassObject = Export<DllGetClassObjectFn>("DllGetClassObject");
    auto canUnload = Export<DllRegisterFn>("DllCanUnloadNow");
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(getClassObject(kCompReg, IID_IClassFactory, &out), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(getClassObject(kNasclient, IID_IClassFactory, nullptr), E_POINTER);
    EXPECT_EQ(canUnload(), S_OK);
    void* session = CallInitialize();
    EXPECT_EQ(canUnload(), S_FALSE);
    CallUnInitialize(session);
    EXPECT_EQ(canUnload(), S_OK);
}

TEST_F(Com, AnAggregatedObjectAnswersForItsOuterAndKeepsItsOwnUnknown)
{
    auto canUnload = Export<DllRegisterFn>("DllCanUnloadNow");
    IClassFactory* factory = Factory();
    ASSERT_NE(factory, nullptr);
    Outer outer;
    void* refused = reinterpret_cast<void*>(1);
    EXPECT_EQ(factory->CreateInstance(&outer, IID_IDispatch, &refused), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(refused, nullptr);
    ASSERT_EQ(factory->CreateInstance(&outer, IID_IUnknown, reinterpret_cast<void**>(&outer.inner)), S_OK);
    EXPECT_EQ(outer.references, 1u);  // the inner object holds no reference on its outer

    IDispatch* dispatch = nullptr;
    ASSERT_EQ(outer.QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
    EXPECT_EQ(outer.references, 2u);  // its interfaces count on the outer
    IUnknown* identity = nullptr;
    ASSERT_EQ(dispatch->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
    EXPECT_EQ(identity, &outer);
    identity->Release();
    IConnectionPointContainer* container = nullptr;
    EXPECT_EQ(dispatch->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)), S_OK);
    EXPECT_EQ(outer.references, 3u);
    container->Release();

    OLECHAR* name = const_cast<OLECHAR*>(L"LogOut");
    DISPID logout = 0;
    ASSERT_EQ(dispatch->GetIDsOfNames(IID_NULL, &name, 1, 0, &logout), S_OK);
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    EXPECT_EQ(dispatch->Invoke(logout, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr), S_OK);
    dispatch->Release();
    EXPECT_EQ(outer.references, 1u);

    IUnknown* own = nullptr;
    ASSERT_EQ(outer.inner->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&own)), S_OK);
    EXPECT_EQ(own, outer.inner);
    own->Release();
    EXPECT_EQ(canUnload(), S_FALSE);
    outer.inner->Release();
    EXPECT_EQ(canUnload(), S_OK);
    factory->Release();
}

TEST_F(Com, EnumeratesItsConnectionPointAndTheSinksConnectedToIt)
{
    auto canUnload = Export<DllRegisterFn>("DllCanUnloadNow");
    IClassFactory* factory = Factory();
    ASSERT_NE(factory, nullptr);
    IConnectionPointContainer* container = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)),
              S_OK);
    factory->Release();

    IEnumConnectionPoints* points = nullptr;
    ASSERT_EQ(container->EnumConnectionPoints(&points), S_OK);
    IConnectionPoint* found[2] = {};
    ULONG fetched = 9;
    EXPECT_EQ(points->Next(2, found, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1u);
    IID iid = {};
    EXPECT_EQ(found[0]->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, kEvents);
    EXPECT_EQ(points->Next(1, &found[1], nullptr), S_FALSE);
    EXPECT_EQ(points->Reset(), S_OK);
    EXPECT_EQ(points->Skip(2), S_FALSE);
    points->Release();

    Sink first, second;
    DWORD cookies[2] = {};
    ASSERT_EQ(found[0]->Advise(&first, &cookies[0]), S_OK);
    ASSERT_EQ(found[0]->Advise(&second, &cookies[1]), S_OK);
    IEnumConnections* connections = nullptr;
    ASSERT_EQ(found[0]->EnumConnections(&connections), S_OK);
    EXPECT_EQ(connections->Skip(1), S_OK);
    IEnumConnections* copy = nullptr;
    ASSERT_EQ(connections->Clone(&copy), S_OK);
    connections->Release();
    CONNECTDATA data[2] = {};
    EXPECT_EQ(copy->Next(2, data, &fetched), S_FALSE);  // the clone goes on where its original stood
    ASSERT_EQ(fetched, 1u);
    EXPECT_EQ(data[0].pUnk, static_cast<IUnknown*>(&second));
    EXPECT_EQ(data[0].dwCookie, cookies[1]);
    data[0].pUnk->Release();
    EXPECT_EQ(copy->Reset(), S_OK);
    EXPECT_EQ(copy->Next(1, data, nullptr), S_OK);
    EXPECT_EQ(data[0].dwCookie, cookies[0]);
    data[0].pUnk->Release();

    // The enumerator keeps what it lists, and the module, until it goes.
    EXPECT_EQ(found[0]->Unadvise(cookies[0]), S_OK);
    EXPECT_EQ(found[0]->Unadvise(cookies[1]), S_OK);
    found[0]->Release();
    container->Release();
    EXPECT_EQ(first.references, 2u);
    EXPECT_EQ(canUnload(), S_FALSE);
    copy->Release();
    EXPECT_EQ(first.references, 1u);
    EXPECT_EQ(second.references, 1u);
    EXPECT_EQ(canUnload(), S_OK);
}

TEST_F(Com, LogsInAndSendsThroughIDispatch)
{
    ASSERT_EQ(Export<DllRegisterFn>("DllRegisterServer")(), S_OK);
    IDispatch* client = nullptr;
    ASSERT_EQ(
        CoCreateInstance(kNasclient, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, reinterpret_cast<void**>(&client)),
        S_OK);

    IConnectionPointContainer* container = nullptr;
    ASSERT_EQ(client->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)), S_OK);
    IConnectionPoint* point = nullptr;
    ASSERT_EQ(container->FindConnectionPoint(kEvents, &point), S_OK);
    DWORD cookie = 0;
    EXPECT_EQ(point->Advise(client, &cookie), S_OK);
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    point->Release();
    container->Release();

    OLECHAR* names[] = {const_cast<OLECHAR*>(L"LogIn"), const_cast<OLECHAR*>(L"Send")};
    DISPID login = 0, send = 0;
    ASSERT_EQ(client->GetIDsOfNames(IID_NULL, &names[0], 1, 0, &login), S_OK);
    ASSERT_EQ(client->GetIDsOfNames(IID_NULL, &names[1], 1, 0, &send), S_OK);
    EXPECT_EQ(login, 1);
    EXPECT_EQ(send, 3);

    // Arguments go in reverse order.
    std::wstring host = Env(L"NAS_HOST");
    VARIANT args[7];
    const wchar_t* texts[] = {L"", L"", L"nas-pass", L"admin", L"/dbbroker", host.c_str()};
    for (int i = 0; i < 6; ++i) {
        VariantInit(&args[i]);
        args[i].vt = VT_BSTR;
        args[i].bstrVal = SysAllocString(texts[i]);
    }
    VariantInit(&args[6]);
    args[6].vt = VT_I4;
    args[6].lVal = 1;
    DISPPARAMS params = {args, nullptr, 7, 0};
    EXPECT_EQ(client->Invoke(login, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), S_OK);
    for (VARIANT& v : args) VariantClear(&v);

    BSTR reply = nullptr;
    VARIANT sendArgs[4];
    const wchar_t* request =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><xs:hxm xmlns:xs=\"http://www.halvio.com/protocol/transaction/"
        L"HXMSchema-0.9\"><xs:transaction id=\"qjt_id_3770\">"
        L"<xs:get id=\"qjt_id_3769\" resource-id=\"SystemInfo\" resource-type=\"SystemInfo\"/>"
        L"</xs:transaction></xs:hxm>";
    VariantInit(&sendArgs[0]);
    sendArgs[0].vt = VT_BSTR | VT_BYREF;
    sendArgs[0].pbstrVal = &reply;
    const wchar_t* sendTexts[] = {request, L"/dbbroker", L"POST"};
    for (int i = 0; i < 3; ++i) {
        VariantInit(&sendArgs[i + 1]);
        sendArgs[i + 1].vt = VT_BSTR;
        sendArgs[i + 1].bstrVal = SysAllocString(sendTexts[i]);
    }
    DISPPARAMS sendParams = {sendArgs, nullptr, 4, 0};
    EXPECT_EQ(client->Invoke(send, IID_NULL, 0, DISPATCH_METHOD, &sendParams, nullptr, nullptr, nullptr), S_OK);
    for (int i = 1; i < 4; ++i) VariantClear(&sendArgs[i]);
    ASSERT_NE(reply, nullptr);
    EXPECT_NE(std::wstring(reply).find(L"<Model>HX-4</Model>"), std::wstring::npos);
    SysFreeString(reply);
    client->Release();
    Export<DllRegisterFn>("DllUnregisterServer")();
}

// Last: the per-user switch holds for the rest of the process.
TEST_F(Com, RegistersMachineWideAndPerUser)
{
    auto install = Export<DllInstallFn>("DllInstall");
    ASSERT_EQ(Export<DllRegisterFn>("DllRegisterServer")(), S_OK);
    EXPECT_EQ(DefaultValue(HKEY_CLASSES_ROOT, kClassKey), ModulePath());
    EXPECT_EQ(DefaultValue(HKEY_CLASSES_ROOT, kCompRegKey), ModulePath());
    EXPECT_EQ(DefaultValue(HKEY_CLASSES_ROOT, L"CLSID\\{7D3B9E15-A06C-4F28-B471-92E5C0D6A3F8}"), L"nasclient Class");
    EXPECT_NE(DefaultValue(HKEY_CLASSES_ROOT, L"TypeLib\\{8E4A6F20-2B7C-4C19-A5D3-6F0E91B27A0D}\\1.0"), L"(none)");
    ASSERT_EQ(Export<DllRegisterFn>("DllUnregisterServer")(), S_OK);
    EXPECT_EQ(DefaultValue(HKEY_CLASSES_ROOT, kClassKey), L"(none)");

    // "users" is not the per-user word: that registration is machine-wide as well.
    ASSERT_EQ(install(TRUE, L"users"), S_OK);
    EXPECT_EQ(DefaultValue(HKEY_LOCAL_MACHINE, std::wstring(L"Software\\Classes\\") + kClassKey), ModulePath());
    ASSERT_EQ(install(FALSE, L"users"), S_OK);

    ASSERT_EQ(install(TRUE, L"USER"), S_OK);
    EXPECT_EQ(DefaultValue(HKEY_CURRENT_USER, std::wstring(L"Software\\Classes\\") + kClassKey), ModulePath());
    EXPECT_EQ(DefaultValue(HKEY_LOCAL_MACHINE, std::wstring(L"Software\\Classes\\") + kClassKey), L"(none)");
    ASSERT_EQ(install(FALSE, L"user"), S_OK);
    EXPECT_EQ(DefaultValue(HKEY_CURRENT_USER, std::wstring(L"Software\\Classes\\") + kClassKey), L"(none)");
}

}  // namespace
}  // namespace nastest
