// The program's entry. Its exit code is 0, or a failing start step's number in the high 16 bits
// with the low 16 bits of that step's HRESULT:
//   1 CoInitialize   2 CoInitializeSecurity   4 registration   5 registration of the class object
// (stage 3, the set-up of the server's own state, cannot fail in this build). Unregistration always
// ends with 0.
#include "com_class_factory.h"
#include "com_module.h"
#include "command_line.h"
#include "proxy.h"
#include "registration.h"
#include "zrvss64_h.h"

#include <windows.h>

namespace {

enum Stage : DWORD { kInitialize = 1, kSecurity = 2, kRegistration = 4, kClassObject = 5 };

DWORD ExitCode(Stage stage, HRESULT hr)
{
    return (static_cast<DWORD>(stage) << 16) | (hr & 0xFFFF);
}

void EndServing()
{
    PostQuitMessage(0);
}

DWORD Serve()
{
    // The class object, registered for single use, makes the one object of this process; the
    // release of the last object or server lock ends the loop below.
    tarnwell::com::ServerModule().OnIdle(&EndServing);
    DWORD cookie = 0;
    const HRESULT hr = CoRegisterClassObject(CLSID_ZRVSS64Proxy, tarnwell::com::ClassObject<zrvss64::Proxy>(),
                                             CLSCTX_LOCAL_SERVER, REGCLS_SINGLEUSE, &cookie);
    if (FAILED(hr)) return ExitCode(kClassObject, hr);
    // COM delivers every call and release through this loop; the last release ends it.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    CoRevokeClassObject(cookie);
    Sleep(1000);
    return 0;
}

DWORD Run()
{
    switch (zrvss64::ReadAction(GetCommandLineW())) {
        case zrvss64::Action::Register: {
            const HRESULT hr = zrvss64::RegisterServer();
            return FAILED(hr) ? ExitCode(kRegistration, hr) : 0;
        }
        case zrvss64::Action::Unregister:
            zrvss64::UnregisterServer();
            return 0;
        case zrvss64::Action::Serve:
            break;
    }
    return Serve();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    HRESULT hr = CoInitialize(nullptr);
    if (FAILED(hr)) return static_cast<int>(ExitCode(kInitialize, hr));
    hr = CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_PKT_PRIVACY, RPC_C_IMP_LEVEL_IDENTIFY,
                              nullptr, EOAC_NONE, nullptr);
    if (FAILED(hr)) {
        CoUninitialize();
        return static_cast<int>(ExitCode(kSecurity, hr));
    }
    const DWORD code = Run();
    CoUninitialize();
    return static_cast<int>(code);
}
