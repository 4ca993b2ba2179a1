// The in-process COM server: the class factory of nasclient and the registration exports, which run
// the module's registry scripts through the system's registrar and register the type library.
#include <windows.h>
#include <olectl.h>

#include "cnasclient.h"
#include "com_class_factory.h"
#include "com_module.h"
#include "com_ref.h"
#include "module.h"
#include "owner.h"
#include "registrar.h"

namespace nimbrel {

HMODULE g_module = nullptr;

std::wstring ModulePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(g_module, &path[0], static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

using tarnwell::IRegistrar;
using tarnwell::kRegistrarClass;
using tarnwell::kRegistrarInterface;

namespace {

constexpr UINT kModuleScript = 101;
constexpr UINT kNasclientScript = 106;
constexpr wchar_t kAppId[] = L"{B1E85C27-6A3D-4F90-8C14-5D2E7A09F3B6}";

bool g_perUser = false;

// While it lives, HKCR of this process is the current user's own classes key.
class PerUserClasses {
public:
    PerUserClasses()
    {
        if (!g_perUser) return;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Classes", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            key_.receive(), nullptr) == ERROR_SUCCESS)
            RegOverridePredefKey(HKEY_CLASSES_ROOT, key_.get());
    }
    ~PerUserClasses()
    {
        if (key_) RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    }
    PerUserClasses(const PerUserClasses&) = delete;
    PerUserClasses& operator=(const PerUserClasses&) = delete;

private:
    tarnwell::RegistryKey key_;
};

HRESULT RunScript(IRegistrar* registrar, UINT script, bool install)
{
    std::wstring path = ModulePath();
    return install ? registrar->ResourceRegister(path.c_str(), script, L"REGISTRY")
                   : registrar->ResourceUnregister(path.c_str(), script, L"REGISTRY");
}

HRESULT Register(bool install)
{
    PerUserClasses classes;
    tarnwell::ComRef<IRegistrar> registrar;
    HRESULT hr = CoCreateInstance(kRegistrarClass, nullptr, CLSCTX_INPROC_SERVER, kRegistrarInterface,
                                  reinterpret_cast<void**>(registrar.receive()));
    if (FAILED(hr)) return hr;
    std::wstring path = ModulePath();
    registrar->AddReplacement(L"MODULE", path.c_str());
    registrar->AddReplacement(L"APPID", kAppId);
    HRESULT first = S_OK;
    for (UINT script : {kModuleScript, kNasclientScript}) {
        hr = RunScript(registrar.get(), script, install);
        if (FAILED(hr) && SUCCEEDED(first)) first = hr;
        if (FAILED(hr) && install) return hr;
    }
    tarnwell::ComRef<ITypeLib> library;
    hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.receive());
    if (SUCCEEDED(hr)) {
        if (install) {
            hr = RegisterTypeLib(library.get(), &path[0], nullptr);
        } else {
            TLIBATTR* attributes = nullptr;
            hr = library->GetLibAttr(&attributes);
            if (SUCCEEDED(hr)) {
                hr = UnRegisterTypeLib(attributes->guid, attributes->wMajorVerNum, attributes->wMinorVerNum,
                                       attributes->lcid, attributes->syskind);
                library->ReleaseTLibAttr(attributes);
            }
        }
    }
    return FAILED(first) ? first : hr;
}

}  // namespace
}  // namespace nimbrel

using namespace nimbrel;

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_module = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

STDAPI DllCanUnloadNow()
{
    return tarnwell::com::ServerModule().Idle() ? S_OK : S_FALSE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (clsid != CLSID_nasclient) return CLASS_E_CLASSNOTAVAILABLE;
    return tarnwell::com::ClassObject<Cnasclient>()->QueryInterface(iid, out);
}

STDAPI DllRegisterServer()
{
    return Register(true);
}

STDAPI DllUnregisterServer()
{
    return Register(false);
}

STDAPI DllInstall(BOOL install, LPCWSTR command)
{
    if (command && lstrcmpiW(command, L"user") == 0) g_perUser = true;
    if (!install) return Register(false);
    HRESULT hr = Register(true);
    if (FAILED(hr)) Register(false);
    return hr;
}

}  // extern "C"
