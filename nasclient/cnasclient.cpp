#include "cnasclient.h"

#include <olectl.h>

#include <string>
#include <vector>

#include "enumerator.h"
#include "log.h"
#include "module.h"
#include "utf8.h"

namespace nimbrel {

LONG g_moduleLocks = 0;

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

std::wstring Text(LPCWSTR text)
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

Cnasclient::Cnasclient(IUnknown* outer) : outer_(outer ? outer : &inner_)
{
    InterlockedIncrement(&g_moduleLocks);
}

Cnasclient::~Cnasclient()
{
    connectHandle.reset();
    sessionHandle.reset();
    if (typeInfo_) typeInfo_->Release();
    InterlockedDecrement(&g_moduleLocks);
}

HRESULT Cnasclient::Create(Cnasclient** object, IUnknown* outer)
{
    *object = nullptr;
    Cnasclient* made = new Cnasclient(outer);
    made->sessionHandle.reset(WinHttpOpen(L"HalvioClient/1.0 (compatible; Windows NT x.x)",
                                          WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                          WINHTTP_NO_PROXY_BYPASS, 0));
    if (!made->sessionHandle) {
        LogStep(L"WinHttpOpen");
        made->inner_.Release();
        return E_FAIL;
    }
    *object = made;
    return S_OK;
}

STDMETHODIMP Cnasclient::QueryInterface(REFIID iid, void** out)
{
    return outer_->QueryInterface(iid, out);
}

STDMETHODIMP_(ULONG) Cnasclient::AddRef()
{
    return outer_->AddRef();
}

STDMETHODIMP_(ULONG) Cnasclient::Release()
{
    return outer_->Release();
}

STDMETHODIMP Cnasclient::Inner::QueryInterface(REFIID iid, void** out)
{
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown) {
        *out = static_cast<IUnknown*>(this);
    } else if (iid == IID_IDispatch || iid == IID_Inasclient) {
        *out = static_cast<Inasclient*>(self_);
    } else if (iid == IID_IConnectionPointContainer) {
        *out = static_cast<IConnectionPointContainer*>(self_);
    } else {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    static_cast<IUnknown*>(*out)->AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) Cnasclient::Inner::AddRef()
{
    return ++self_->references_;
}

STDMETHODIMP_(ULONG) Cnasclient::Inner::Release()
{
    ULONG left = --self_->references_;
    if (left == 0) delete self_;
    return left;
}

ITypeInfo* Cnasclient::TypeInfo()
{
    if (!typeInfo_) {
        ITypeLib* library = nullptr;
        if (SUCCEEDED(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, &library))) {
            library->GetTypeInfoOfGuid(IID_Inasclient, &typeInfo_);
            library->Release();
        }
    }
    return typeInfo_;
}

STDMETHODIMP Cnasclient::GetTypeInfoCount(UINT* count)
{
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
}

STDMETHODIMP Cnasclient::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    if (!TypeInfo()) return TYPE_E_CANTLOADLIBRARY;
    typeInfo_->AddRef();
    *info = typeInfo_;
    return S_OK;
}

STDMETHODIMP Cnasclient::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (!TypeInfo()) return TYPE_E_CANTLOADLIBRARY;
    return DispGetIDsOfNames(typeInfo_, names, count, ids);
}

STDMETHODIMP Cnasclient::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                EXCEPINFO* exception, UINT* argError)
{
    if (!TypeInfo()) return TYPE_E_CANTLOADLIBRARY;
    return DispInvoke(static_cast<Inasclient*>(this), typeInfo_, id, flags, params, result, exception, argError);
}

STDMETHODIMP Cnasclient::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    if (!points) return E_POINTER;
    *points = Enumerator<IEnumConnectionPoints, IConnectionPoint*>::Make(IID_IEnumConnectionPoints, {&events_});
    return S_OK;
}

STDMETHODIMP Cnasclient::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    if (!point) return E_POINTER;
    *point = nullptr;
    if (iid != DIID__InasclientEvents) return CONNECT_E_NOCONNECTION;
    events_.AddRef();
    *point = &events_;
    return S_OK;
}

HINTERNET Cnasclient::OpenRequest(LPCWSTR verb, LPCWSTR path)
{
    return WinHttpOpenRequest(connectHandle.get(), verb, path, nullptr, WINHTTP_NO_REFERER,
                              WINHTTP_DEFAULT_ACCEPT_TYPES, requestFlags);
}

void Cnasclient::SetTimeouts(HINTERNET request)
{
    WinHttpSetTimeouts(request, 0, 60000, static_cast<int>(sendTimeout), static_cast<int>(receiveTimeout));
}

HRESULT Cnasclient::LogIn(LONG useSSL, LPCWSTR server, LPCWSTR path, LPCWSTR userName, LPCWSTR userPswd,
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
        connectHandle.reset(WinHttpConnect(sessionHandle.get(), Text(server).c_str(), port, 0));
        LogStep(L"LogIn, WinHttpConnect");
    }
    InternetHandle request;
    if (connectHandle) {
        request.reset(OpenRequest(L"GET", Text(path).c_str()));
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

bool Cnasclient::LoginPass(HINTERNET request, const std::wstring& userName, const std::wstring& userPswd,
                           const std::wstring& proxyUserName, const std::wstring& proxyUserPswd, DWORD& previousStatus,
                           DWORD& status)
{
    if (proxyAuthScheme != 0 && !proxyUserName.empty()) {
        WinHttpSetCredentials(request, WINHTTP_AUTH_TARGET_PROXY, proxyAuthScheme, proxyUserName.c_str(),
                              proxyUserPswd.c_str(), nullptr);
        savedProxyUserName = proxyUserName;
        savedProxyPassword = proxyUserPswd;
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
            BOOL set =
                WinHttpSetCredentials(request, authTarget, authScheme, userName.c_str(), userPswd.c_str(), nullptr);
            savedUserName = userName;
            savedPassword = userPswd;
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

STDMETHODIMP Cnasclient::LogOut()
{
    lastError_ = 0;
    LogPrintf(L"LogOut, In");
    connectHandle.reset();
    LogPrintf(L"LogOut, Out");
    return S_OK;
}

HRESULT Cnasclient::Send(LPCWSTR method, LPCWSTR path, LPCWSTR payLoad, BSTR* result)
{
    lastError_ = 0;
    LogPrintf(L"Send, In");
    InternetHandle request;
    if (connectHandle) {
        request.reset(OpenRequest(Text(method).c_str(), Text(path).c_str()));
        LogStep(L"Send, WinHttpOpenRequest");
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
    LogPrintf(L"Send, payLoad: %s", MaskElements(text, {L"Password"}).c_str());
    std::string body = ToUtf8(text);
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
    if (request) {
        request.reset();
        LogStep(L"Send, WinHttpCloseHandle");
    }
    LogPrintf(L"Send, Out");
    return lastError_ ? E_FAIL : S_OK;
}

HRESULT Cnasclient::processrequest(HINTERNET request, BSTR* result)
{
    std::string bytes;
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
        std::vector<char> chunk(available);
        DWORD read = 0;
        if (!WinHttpReadData(request, chunk.data(), available, &read)) {
            LogStep(L"processrequest, WinHttpReadData");
            cutShort = true;
            break;
        }
        bytes.append(chunk.data(), read);
        lastReadDelivered = read > 0;
        if (read == 0) break;
    }
    std::wstring text = FromUtf8(bytes);
    LogStep(L"processrequest, MultiByteToWideChar");
    LogPrintf(L"Send, result: %s", MaskElements(text, {L"Password", L"encryptkey"}).c_str());
    if (result) *result = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return lastReadDelivered && !cutShort ? S_OK : E_FAIL;
}

}  // namespace nimbrel
