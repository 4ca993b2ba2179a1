#include "transport.h"

#include <string>
#include <utility>
#include <vector>

#include "log.h"
#include "text.h"

namespace nimbrel {

namespace {

constexpr DWORD kResendRequest = 12032;  // ERROR_WINHTTP_RESEND_REQUEST
constexpr DWORD kTimeout = 12002;
constexpr DWORD kCannotConnectError = 12029;
// Every pass but a resend either ends the login or answers one challenge, so a handful suffices.
constexpr int kMaxLoginPasses = 8;

struct SchemePreference {
    DWORD scheme;
};
constexpr SchemePreference kSchemeOrder[] = {{WINHTTP_AUTH_SCHEME_NEGOTIATE},
                                             {WINHTTP_AUTH_SCHEME_NTLM},
                                             {WINHTTP_AUTH_SCHEME_PASSPORT},
                                             {WINHTTP_AUTH_SCHEME_DIGEST},
                                             {WINHTTP_AUTH_SCHEME_BASIC}};

DWORD PickScheme(DWORD offered)
{
    for (const auto& p : kSchemeOrder)
        if (offered & p.scheme) return p.scheme;
    return 0;
}

struct Header {
    const wchar_t* text;
    const wchar_t* step;
};
constexpr Header kHeaders[] = {
    {L"Content-Type: application/x-www-form-urlencoded; charset=UTF-8", L"Send, WinHttpAddRequestHeaders"},
    {L"Accept: */*", L"Send, WinHttpAddRequestHeaders (Accept: */*)"},
    {L"Accept-Language: en-US", L"Send, WinHttpAddRequestHeaders (Accept-Language: en-US)"},
    {L"Accept-Encoding: gzip, deflate", L"Send, WinHttpAddRequestHeaders (Accept-Encoding: gzip, deflate)"},
    {L"DNT: 1", L"Send, WinHttpAddRequestHeaders (DNT: 1)"},
};

LPCWSTR Text(LPCWSTR text)
{
    return text ? text : L"";
}

// A failed send or receive as the transport reports it.
int64_t TransportError(DWORD error)
{
    if (error == kCannotConnectError) return kCannotConnect;
    if (error == kTimeout) return kTimedOut;
    return static_cast<int64_t>(static_cast<int32_t>(error));
}

}  // namespace

bool Transport::Open()
{
    sessionHandle.reset(WinHttpOpen(L"HalvioClient/1.0 (compatible; Windows NT x.x)", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                    WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
    return sessionHandle.valid();
}

HINTERNET Transport::OpenRequest(LPCWSTR verb, LPCWSTR path)
{
    return WinHttpOpenRequest(connectHandle.get(), verb, path, nullptr, WINHTTP_NO_REFERER,
                              WINHTTP_DEFAULT_ACCEPT_TYPES, requestFlags);
}

void Transport::SetTimeouts(HINTERNET request)
{
    WinHttpSetTimeouts(request, 0, 60000, static_cast<int>(sendTimeout), static_cast<int>(receiveTimeout));
}

HRESULT Transport::LogIn(LONG useSSL, LPCWSTR server, LPCWSTR path, LPCWSTR userName, LPCWSTR userPswd,
                         LPCWSTR proxyUserName, LPCWSTR proxyUserPswd)
{
    lastError_ = 0;
    LogPrintf(L"LogIn, In");
    DWORD status = 0, previousStatus = 0;
    INTERNET_PORT port = INTERNET_DEFAULT_HTTP_PORT;
    if (useSSL) {
        requestFlags = WINHTTP_FLAG_SECURE;
        port = INTERNET_DEFAULT_HTTPS_PORT;
    }
    if (sessionHandle) {
        connectHandle.reset(WinHttpConnect(sessionHandle.get(), Text(server), port, 0));
        LogStep(L"LogIn, WinHttpConnect");
    }
    tarnwell::InternetHandle request;
    if (connectHandle) {
        request.reset(OpenRequest(L"GET", Text(path)));
        LogStep(L"LogIn, WinHttpOpenRequest");
    }
    if (!request) {
        lastError_ = kCannotConnect;
    } else {
        SetTimeouts(request.get());
        bool done = false;
        for (int pass = 0; !done && pass < kMaxLoginPasses; ++pass)
            done = LoginPass(request.get(), Text(userName), Text(userPswd), Text(proxyUserName), Text(proxyUserPswd),
                             previousStatus, status);
        // Only a 200 is a login; a loop that never decided is a failure too.
        if (lastError_ == 0 && (!done || status != HTTP_STATUS_OK)) lastError_ = kUnexpectedStatus;
    }
    request.reset();
    LogStep(L"LogIn, Out");
    LogPrintf(L"LogIn, Out. Status code: %d", status);
    return lastError_ ? E_FAIL : S_OK;
}

bool Transport::LoginPass(HINTERNET request, LPCWSTR userName, LPCWSTR userPswd, LPCWSTR proxyUserName,
                          LPCWSTR proxyUserPswd, DWORD& previousStatus, DWORD& status)
{
    if (proxyAuthScheme != 0 && *proxyUserName) {
        WinHttpSetCredentials(request, WINHTTP_AUTH_TARGET_PROXY, proxyAuthScheme, proxyUserName, proxyUserPswd,
                              nullptr);
        savedProxyUserName.Assign(proxyUserName);
        savedProxyPassword.Assign(proxyUserPswd);
        LogStep(L"LogIn, WinHttpSetCredentials");
    }
    BOOL ok = WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0);
    DWORD error = ok ? 0 : GetLastError();
    SetLastError(error);
    LogStep(L"LogIn, WinHttpSendRequest");
    if (ok) {
        ok = WinHttpReceiveResponse(request, nullptr);
        error = ok ? 0 : GetLastError();
        SetLastError(error);
        LogStep(L"LogIn, WinHttpReceiveResponse");
    }
    if (!ok) {
        if (error == kResendRequest) return false;
        lastError_ = TransportError(error);
        return true;
    }
    DWORD size = sizeof(status);
    if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX)) {
        LogStep(L"LogIn, WinHttpQueryHeaders");
        lastError_ = kUnexpectedStatus;
        return true;
    }
    LogStep(L"LogIn, WinHttpQueryHeaders");
    DWORD supported = 0, first = 0, target = 0;
    switch (status) {
        case HTTP_STATUS_OK:
            LogPrintf(L"LogIn, The resource was successfully retrieved.");
            return true;
        case HTTP_STATUS_DENIED: {
            LogPrintf(L"LogIn, The server requires authentication. Sending credentials.");
            BOOL queried = WinHttpQueryAuthSchemes(request, &supported, &first, &target);
            LogStep(L"LogIn, WinHttpQueryAuthSchemes");
            if (!queried) {
                lastError_ = kNoAuthScheme;
                return true;
            }
            authTarget = target;
            authScheme = PickScheme(supported);
            if (authScheme == 0) {
                lastError_ = kNoAuthScheme;
                return true;
            }
            BOOL set = WinHttpSetCredentials(request, authTarget, authScheme, userName, userPswd, nullptr);
            savedUserName.Assign(userName);
            savedPassword.Assign(userPswd);
            LogStep(L"LogIn, WinHttpSetCredentials");
            if (!set) {
                lastError_ = kServerCredentialsFailed;
                return true;
            }
            if (previousStatus == HTTP_STATUS_DENIED) {
                lastError_ = kCredentialsRefused;
                return true;
            }
            break;
        }
        case HTTP_STATUS_PROXY_AUTH_REQ: {
            LogPrintf(L"LogIn, The proxy requires authentication. Sending credentials.");
            BOOL queried = WinHttpQueryAuthSchemes(request, &supported, &first, &target);
            LogStep(L"LogIn, WinHttpQueryAuthSchemes");
            if (!queried) {
                lastError_ = kNoAuthScheme;
                return true;
            }
            proxyAuthScheme = PickScheme(supported);
            if (previousStatus == HTTP_STATUS_PROXY_AUTH_REQ) {
                lastError_ = kProxyCredentialsRefused;
                return true;
            }
            break;
        }
        default:
            LogPrintf(L"Error. Status code %d returned.\n", status);
            lastError_ = kUnexpectedStatus;
            return true;
    }
    previousStatus = status;
    return false;
}

HRESULT Transport::LogOut()
{
    lastError_ = 0;
    LogPrintf(L"LogOut, In");
    connectHandle.reset();
    LogPrintf(L"LogOut, Out");
    return S_OK;
}

HRESULT Transport::Send(LPCWSTR method, LPCWSTR path, LPCWSTR payLoad, BSTR* result)
{
    lastError_ = 0;
    LogPrintf(L"Send, In");
    tarnwell::InternetHandle request;
    if (connectHandle) {
        request.reset(OpenRequest(Text(method), Text(path)));
        LogStep(L"Send, WinHttpOpenRequest");
    }
    if (!request) {
        // Nothing can go out without a request: the failure is the one its calls would meet.
        lastError_ = ERROR_INVALID_HANDLE;
        LogPrintf(L"Send, Out");
        return E_FAIL;
    }
    SetTimeouts(request.get());
    if (proxyAuthScheme != 0 && !savedProxyUserName.empty()) {
        BOOL set = WinHttpSetCredentials(request.get(), WINHTTP_AUTH_TARGET_PROXY, proxyAuthScheme,
                                         savedProxyUserName.c_str(), savedProxyPassword.c_str(), nullptr);
        LogStep(L"Send, WinHttpSetCredentials");
        if (!set) return static_cast<HRESULT>(lastError_ = kProxyCredentialsFailed);
    }
    if (!savedUserName.empty()) {
        BOOL set = WinHttpSetCredentials(request.get(), authTarget, authScheme, savedUserName.c_str(),
                                         savedPassword.c_str(), nullptr);
        LogStep(L"Send, WinHttpSetCredentials");
        if (!set) return static_cast<HRESULT>(lastError_ = kServerCredentialsFailed);
    }
    std::wstring text = Text(payLoad);
    if (LogIsOpen()) LogPrintf(L"Send, payLoad: %s", MaskElements(text, {L"Password"}).c_str());
    std::string body = tarnwell::ToUtf8(text);
    for (const Header& header : kHeaders) {
        WinHttpAddRequestHeaders(request.get(), header.text, static_cast<DWORD>(-1), WINHTTP_ADDREQ_FLAG_ADD);
        LogStep(header.step);
    }
    std::wstring length = std::to_wstring(body.size());
    LogStep(L"Send, _itow_s");
    WinHttpAddRequestHeaders(request.get(), (L"Content-Length: " + length).c_str(), static_cast<DWORD>(-1),
                             WINHTTP_ADDREQ_FLAG_ADD);
    LogStep(L"Send, WinHttpAddRequestHeaders Content-Length:");
    DWORD size = static_cast<DWORD>(body.size());
    BOOL ok = WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0, body.empty() ? nullptr : &body[0],
                                 size, size, 0);
    DWORD error = ok ? 0 : GetLastError();
    LogPrintf(L"Sent, WinHttpSendRequest, result: %d", error);
    if (!ok) {
        lastError_ = TransportError(error);
    } else {
        ok = WinHttpReceiveResponse(request.get(), nullptr);
        error = ok ? 0 : GetLastError();
        LogPrintf(L"Sent, WinHttpReceiveResponse, result: %d", error);
        if (!ok)
            lastError_ = static_cast<int32_t>(error);
        else if (processrequest(request.get(), result) != S_OK)
            lastError_ = kBodyNotRead;
    }
    request.reset();
    LogStep(L"Send, WinHttpCloseHandle");
    LogPrintf(L"Send, Out");
    return lastError_ ? E_FAIL : S_OK;
}

HRESULT Transport::processrequest(HINTERNET request, BSTR* result)
{
    // Kept as the pieces that came, each given back as it is gathered, so that a long body is never
    // held twice over.
    std::vector<std::string> pieces;
    size_t total = 0;
    bool lastReadDelivered = false;
    bool cutShort = false;  // what came is handed back, but it is no reply
    for (;;) {
        DWORD available = 0;
        if (!WinHttpQueryDataAvailable(request, &available)) {
            LogStep(L"processrequest, WinHttpQueryDataAvailable");
            cutShort = true;
            break;
        }
        if (available == 0) break;
        if (available > kMaxReplyBytes - total) {
            LogPrintf(L"processrequest, the reply body is longer than %lu bytes and is not read",
                      static_cast<unsigned long>(kMaxReplyBytes));
            return E_FAIL;
        }
        std::string chunk(available, '\0');
        DWORD read = 0;
        if (!WinHttpReadData(request, &chunk[0], available, &read)) {
            LogStep(L"processrequest, WinHttpReadData");
            cutShort = true;
            break;
        }
        chunk.resize(read);
        total += read;
        pieces.push_back(std::move(chunk));
        lastReadDelivered = read > 0;
        if (read == 0) break;
    }
    std::string bytes;
    bytes.reserve(total);
    for (std::string& piece : pieces) {
        bytes += piece;
        std::string().swap(piece);
    }
    std::wstring text = tarnwell::FromUtf8(bytes);
    LogStep(L"processrequest, MultiByteToWideChar");
    if (LogIsOpen()) LogPrintf(L"Send, result: %s", MaskElements(text, {L"Password", L"encryptkey"}).c_str());
    if (result) *result = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return lastReadDelivered && !cutShort ? S_OK : E_FAIL;
}

}  // namespace nimbrel
