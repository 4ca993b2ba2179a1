// The NAS session's login and transport: one WinHTTP session and, after LogIn, one connection to the
// NAS; each Send is one request on that connection, whose reply body comes back as text. It keeps the
// last transport failure, which the exports return. One thread at a time: nothing guards the members.
#pragma once

#include <windows.h>
#include <oleauto.h>
#include <winhttp.h>

#include <cstdint>

#include "secret_text.h"
#include "winhttp_owner.h"

namespace nimbrel {

// Transport failures, kept in lastError and returned by the exports.
enum : int64_t {
    kNoAuthScheme = 0x802A010B,
    kCredentialsRefused = 0x802A010C,
    kCannotConnect = 0x802A010D,
    kProxyCredentialsRefused = 0x802A010E,
    kUnexpectedStatus = 0x802A010F,
    kProxyCredentialsFailed = 0x802A0110,
    kServerCredentialsFailed = 0x802A0111,
    kTimedOut = 0x802A0112,
    kBodyNotRead = 0x802A0113,
};

// The largest reply body that is read; a longer one is left unread and handed out as no reply.
constexpr size_t kMaxReplyBytes = size_t{64} << 20;

class Transport {
public:
    // Opens the WinHTTP session; false (the system's error left as the thread's last) when it fails.
    bool Open();

    // Fetches `path` and answers the server's or the proxy's challenge; null texts count as empty.
    HRESULT LogIn(LONG useSSL, LPCWSTR server, LPCWSTR path, LPCWSTR userName, LPCWSTR userPswd, LPCWSTR proxyUserName,
                  LPCWSTR proxyUserPswd);
    HRESULT LogOut();
    // Sends `payLoad` as one request; `result`, when given, receives the reply body, also a partial one.
    HRESULT Send(LPCWSTR method, LPCWSTR path, LPCWSTR payLoad, BSTR* result);

    int64_t lastError() const { return lastError_; }

private:
    HINTERNET OpenRequest(LPCWSTR verb, LPCWSTR path);
    void SetTimeouts(HINTERNET request);
    // One pass of the login loop; returns true when the login is decided.
    bool LoginPass(HINTERNET request, LPCWSTR userName, LPCWSTR userPswd, LPCWSTR proxyUserName, LPCWSTR proxyUserPswd,
                   DWORD& previousStatus, DWORD& status);
    // Reads the reply body into `result`, also a partial one; E_FAIL when it is empty or cut short.
    HRESULT processrequest(HINTERNET request, BSTR* result);

    tarnwell::InternetHandle sessionHandle;
    tarnwell::InternetHandle connectHandle;
    DWORD authTarget = 0;
    DWORD requestFlags = 0;
    DWORD proxyAuthScheme = 0;
    SecretText savedUserName, savedPassword;
    DWORD authScheme = 0;
    SecretText savedProxyUserName, savedProxyPassword;
    DWORD sendTimeout = 180000, receiveTimeout = 180000;
    int64_t lastError_ = 0;
};

}  // namespace nimbrel
