/*
 * Writes and removes the registry entries by which COM finds this executable as a server. Both
 * entry points first find the program's own path, then hand it to two mechanisms: the registrar,
 * which runs the embedded script, and the automation library, which handles the embedded type
 * library. Registration runs the script first and takes it back if either step fails, while
 * removal goes in the opposite order and ignores failures.
 */
#include "registration.h"

#include "com_ref.h"
#include "registrar.h"

#include <oleauto.h>

#include <string>
#include <vector>

namespace zrvss64 {

using tarnwell::IRegistrar;
using tarnwell::kRegistrarClass;
using tarnwell::kRegistrarInterface;

namespace {

constexpr UINT kScriptResource = 100;

HRESULT ProgramPath(std::wstring& path)
{
    std::vector<wchar_t> buffer(MAX_PATH);
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), MAX_PATH);
    if (length == 0) return HRESULT_FROM_WIN32(GetLastError());
    // A path that doesn't fit is cut and the buffer size is returned, so 259 characters is the
    // longest path accepted.
    if (length >= MAX_PATH) return HRESULT_FROM_WIN32(ERROR_BUFFER_OVERFLOW);
    path.assign(buffer.data(), length);
    return S_OK;
}

// The script quotes its values with apostrophes, so each one in the path is doubled.
std::wstring ScriptText(const std::wstring& text)
{
    std::wstring quoted;
    for (wchar_t c : text) {
        quoted += c;
        if (c == L'\'') quoted += c;
    }
    return quoted;
}

HRESULT ApplyScript(const std::wstring& path, bool install)
{
    tarnwell::ComRef<IRegistrar> registrar;
    HRESULT hr = CoCreateInstance(kRegistrarClass, nullptr, CLSCTX_INPROC_SERVER, kRegistrarInterface,
                                  reinterpret_cast<void**>(registrar.receive()));
    if (FAILED(hr)) return hr;
    // The replacement lives in this registrar object, so it must be set before the same object
    // runs the script.
    if (FAILED(hr = registrar->AddReplacement(L"MODULE", ScriptText(path).c_str()))) return hr;
    return install ? registrar->ResourceRegister(path.c_str(), kScriptResource, L"REGISTRY")
                   : registrar->ResourceUnregister(path.c_str(), kScriptResource, L"REGISTRY");
}

HRESULT RegisterTypeLibrary(const std::wstring& path)
{
    tarnwell::ComRef<ITypeLib> library;
    const HRESULT hr = LoadTypeLib(path.c_str(), library.receive());
    if (FAILED(hr)) return hr;
    return RegisterTypeLib(library.get(), const_cast<wchar_t*>(path.c_str()), nullptr);
}

// Looked up at run time, as the oldest automation libraries lack it.
void UnregisterTypeLibrary(const std::wstring& path)
{
    using Unregister = HRESULT(WINAPI*)(REFGUID, WORD, WORD, LCID, SYSKIND);
    const auto unregister = reinterpret_cast<Unregister>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"oleaut32.dll"), "UnRegisterTypeLib")));
    tarnwell::ComRef<ITypeLib> library;
    TLIBATTR* attributes = nullptr;
    if (!unregister || FAILED(LoadTypeLib(path.c_str(), library.receive())) || FAILED(library->GetLibAttr(&attributes)))
        return;
    // The attributes belong to the library and are read here, so they are released only
    // afterwards.
    unregister(attributes->guid, attributes->wMajorVerNum, attributes->wMinorVerNum, attributes->lcid,
               attributes->syskind);
    library->ReleaseTLibAttr(attributes);
}

}  // namespace

HRESULT RegisterServer()
{
    std::wstring path;
    HRESULT hr = ProgramPath(path);
    if (FAILED(hr)) return hr;
    hr = ApplyScript(path, true);
    if (SUCCEEDED(hr)) hr = RegisterTypeLibrary(path);
    // The result of the clean-up is dropped so that the caller gets the error that caused it.
    if (FAILED(hr)) ApplyScript(path, false);
    return hr;
}

void UnregisterServer()
{
    std::wstring path;
    if (SUCCEEDED(ProgramPath(path))) {
        UnregisterTypeLibrary(path);
        ApplyScript(path, false);
    }
    // RegDeleteKeyW refuses a key that still has subkeys, so this comes after the script's
    // removal.
    RegDeleteKeyW(HKEY_CLASSES_ROOT, L"ZRVSS64.Proxy");
}

}  // namespace zrvss64
