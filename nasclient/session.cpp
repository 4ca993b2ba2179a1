// Making and ending sessions, logging in and out, and the library's version.
#include <windows.h>

#include <vector>

#include "frame.h"
#include "module.h"

using namespace nimbrel;

extern "C" {

void* __cdecl NimbrelInitialize()
{
    Cnasclient* client = nullptr;
    try {
        bool entered = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        HRESULT made = Cnasclient::Create(&client);
        if (FAILED(made) && entered) CoUninitialize();  // no session will end it
        ThrowIfFailed(made);
        client->enteredApartment = entered;
        return client;  // Create hands over its one reference
    } catch (const hr_error&) {
        return nullptr;
    } catch (...) {
        try {
            LogPrintf(L"Unhandled Exception");
        } catch (...) {
        }
        return client;
    }
}

// Leaves the apartment only when the session's making entered it: leaving one that the caller had
// entered in another mode would tear down the caller's own apartment.
int64_t __cdecl NimbrelUnInitialize(void* session)
{
    int64_t result = 0;
    bool entered = session && Client(session)->enteredApartment;
    try {
        if (session) Client(session)->Release();
    } catch (const hr_error& e) {
        result = e.code();
    } catch (...) {
        try {
            LogPrintf(L"Unhandled Exception");
        } catch (...) {
        }
    }
    if (entered) CoUninitialize();
    return result;
}

int64_t __cdecl LogIn(const wchar_t* server, const wchar_t* userName, const wchar_t* password, NASSession* session)
{
    if (!server || !userName || !password || !session) return kInvalidArg;
    int64_t result = 0;
    try {
        *session = NimbrelInitialize();
        if (!*session) return kFail;  // no object: nothing of a session can be called
        LogPrintf(L"LogIn(%s, %s, %s) ---->", server, userName, L"********");
        if (Client(*session)->LogIn(1, server, L"/dbbroker", userName, password, nullptr, nullptr) != S_OK)
            result = Client(*session)->lastError();
        LogPrintf(L"LogIn(%s, %s, %s, session[0x%p]) <----", server, userName, L"********", *session);
    } catch (const hr_error& e) {
        result = e.code();
        try {
            LogPrintf(L"LogIn error, username: [%s] result: [%lld] <----", userName, result);
        } catch (...) {
        }
        NimbrelUnInitialize(*session);
        *session = nullptr;
    } catch (...) {
        if (result == 0) result = kFail;
        try {
            LogPrintf(L"LogIn, Unhandled Exception <----");
        } catch (...) {
        }
    }
    return result;
}

int64_t __cdecl LogOut(NASSession session)
{
    if (!session) return kInvalidArg;
    try {
        LogPrintf(L"LogOut(0x%p) ---->, session", session);
        Client(session)->LogOut();
        NimbrelUnInitialize(session);
        LogPrintf(L"LogOut() result[%lld] <----", int64_t{0});
        return 0;
    } catch (const hr_error& e) {
        try {
            LogPrintf(L"LogOut error, result: %lld <----", int64_t{e.code()});
        } catch (...) {
        }
        return e.code();
    } catch (...) {
        try {
            LogPrintf(L"LogOut, Unhandled Exception <----");
        } catch (...) {
        }
        return 0;
    }
}

int64_t __cdecl GetAPIVersion(wchar_t* version)
{
    int64_t result = 1;
    try {
        LogPrintf(L"GetAPIVersion() ---->");
        if (!version) return 1;
        DWORD ignored = 0;
        DWORD size = GetFileVersionInfoSizeW(L"Nimbrel.dll", &ignored);
        if (size == 0) return 1;
        std::vector<BYTE> block(size);
        VS_FIXEDFILEINFO* info = nullptr;
        UINT length = 0;
        if (!GetFileVersionInfoW(L"Nimbrel.dll", 0, size, block.data()) ||
            !VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&info), &length) || length == 0 || !info ||
            info->dwSignature != 0xFEEF04BD)
            return 1;
        std::wstring text = std::to_wstring(HIWORD(info->dwFileVersionMS)) + L"." +
                            std::to_wstring(LOWORD(info->dwFileVersionMS)) + L"." +
                            std::to_wstring(HIWORD(info->dwFileVersionLS));
        result = 0;
        LogPrintf(L"GetAPIVersion(), result: %s <----", text.c_str());
        lstrcpynW(version, text.c_str(), 20);
    } catch (const hr_error& e) {
        result = e.code();
        try {
            LogPrintf(L"GetAPIVersion error, result: %lld <----", result);
        } catch (...) {
        }
    } catch (...) {
        try {
            LogPrintf(L"GetAPIVersion, Unhandled Exception <----");
        } catch (...) {
        }
    }
    return result;
}

}  // extern "C"
