// The session object: one WinHTTP session and, after LogIn, one connection to the NAS; each Send is one
// request on that connection. It is also the COM class nasclient with its dual interface Inasclient.
// One thread at a time: the reference count is not atomic and nothing guards the members.
#pragma once

#include <windows.h>
#include <winhttp.h>

#include <memory>
#include <string>

#include "connection_point.h"
#include "module.h"
#include "nimbrel_idl.h"

namespace nimbrel {

struct InternetCloser {
    void operator()(HINTERNET h) const { WinHttpCloseHandle(h); }
};
using InternetHandle = std::unique_ptr<void, InternetCloser>;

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

class Cnasclient : public Inasclient, public IConnectionPointContainer {
public:
    // Makes an object with one reference on its own unknown, or returns E_FAIL when the WinHTTP session
    // cannot be opened. With `outer`, the object is part of that one: its interfaces answer for `outer`.
    static HRESULT Create(Cnasclient** object, IUnknown* outer = nullptr);

    // The object's own IUnknown, which counts its references and answers for its interfaces. An
    // aggregating object holds this one; everybody else reaches it through the interfaces.
    IUnknown* inner() { return &inner_; }

    int64_t lastError() const { return lastError_; }

    // IUnknown of the interfaces: the controlling unknown's
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    // IDispatch, from the type library
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO* exception, UINT* argError) override;
    // Inasclient
    STDMETHODIMP LogIn(LONG useSSL, BSTR server, BSTR path, BSTR userName, BSTR userPswd, BSTR proxyUserName,
                       BSTR proxyUserPswd) override
    {
        return LogIn(useSSL, static_cast<LPCWSTR>(server), path, userName, userPswd, proxyUserName, proxyUserPswd);
    }
    STDMETHODIMP LogOut() override;
    STDMETHODIMP Send(BSTR method, BSTR path, BSTR payLoad, BSTR* result) override
    {
        return Send(static_cast<LPCWSTR>(method), path, payLoad, result);
    }
    // The same operations for callers with plain terminated texts.
    HRESULT LogIn(LONG useSSL, LPCWSTR server, LPCWSTR path, LPCWSTR userName, LPCWSTR userPswd, LPCWSTR proxyUserName,
                  LPCWSTR proxyUserPswd);
    HRESULT Send(LPCWSTR method, LPCWSTR path, LPCWSTR payLoad, BSTR* result);
    // Whether the making of this session entered the calling thread's COM apartment.
    bool enteredApartment = false;
    // IConnectionPointContainer
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

private:
    class Inner : public IUnknown {
    public:
        explicit Inner(Cnasclient* self) : self_(self) {}
        STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
        STDMETHODIMP_(ULONG) AddRef() override;
        STDMETHODIMP_(ULONG) Release() override;

    private:
        Cnasclient* self_;
    };

    explicit Cnasclient(IUnknown* outer);
    virtual ~Cnasclient();

    HINTERNET OpenRequest(LPCWSTR verb, LPCWSTR path);
    void SetTimeouts(HINTERNET request);
    // One pass of the login loop; returns true when the login is decided.
    bool LoginPass(HINTERNET request, const std::wstring& userName, const std::wstring& userPswd,
                   const std::wstring& proxyUserName, const std::wstring& proxyUserPswd, DWORD& previousStatus,
                   DWORD& status);
    // Reads the reply body into `result`, also a partial one; E_FAIL when it is empty or cut short.
    HRESULT processrequest(HINTERNET request, BSTR* result);
    ITypeInfo* TypeInfo();

    ULONG references_ = 1;
    Inner inner_{this};
    IUnknown* outer_;  // the controlling unknown: the aggregating object's, or inner_; not owned
    ConnectionPoint events_{this};
    InternetHandle sessionHandle;
    InternetHandle connectHandle;
    DWORD authTarget = 0;
    DWORD requestFlags = 0;
    DWORD proxyAuthScheme = 0;
    std::wstring savedUserName, savedPassword;
    DWORD authScheme = 0;
    std::wstring savedProxyUserName, savedProxyPassword;
    DWORD sendTimeout = 180000, receiveTimeout = 180000;
    int64_t lastError_ = 0;
    ITypeInfo* typeInfo_ = nullptr;
};

}  // namespace nimbrel
