// The session object: the COM class nasclient with its dual interface Inasclient and its one
// connection point, over the session's transport, which does the login and carries each request.
// One thread at a time: the reference count is not atomic and nothing guards the members.
#pragma once

#include <windows.h>

#include <cstdint>

#include "com_dispatch.h"
#include "com_object.h"
#include "com_ref.h"
#include "connection_point.h"
#include "nimbrel_idl.h"
#include "transport.h"

namespace nimbrel {

class Cnasclient : public tarnwell::com::Aggregatable<Cnasclient, tarnwell::com::Dispatch<Cnasclient, Inasclient>,
                                                      IConnectionPointContainer> {
public:
    // Makes an object with one reference on its own unknown, or returns E_FAIL when the WinHTTP session
    // cannot be opened. With `outer`, the object is part of that one: its interfaces answer for `outer`.
    static HRESULT Create(Cnasclient** object, IUnknown* outer = nullptr);

    void* Interface(REFIID iid);
    // The type information of Inasclient, from the type library in this module's own file.
    HRESULT LoadTypeInfo(LCID locale, ITypeInfo** info);

    int64_t lastError() const { return transport_.lastError(); }

    // Inasclient
    STDMETHODIMP LogIn(LONG useSSL, BSTR server, BSTR path, BSTR userName, BSTR userPswd, BSTR proxyUserName,
                       BSTR proxyUserPswd) override
    {
        return LogIn(useSSL, static_cast<LPCWSTR>(server), path, userName, userPswd, proxyUserName, proxyUserPswd);
    }
    STDMETHODIMP LogOut() override { return transport_.LogOut(); }
    STDMETHODIMP Send(BSTR method, BSTR path, BSTR payLoad, BSTR* result) override
    {
        return Send(static_cast<LPCWSTR>(method), path, payLoad, result);
    }
    // The same operations for callers with plain terminated texts.
    HRESULT LogIn(LONG useSSL, LPCWSTR server, LPCWSTR path, LPCWSTR userName, LPCWSTR userPswd, LPCWSTR proxyUserName,
                  LPCWSTR proxyUserPswd)
    {
        return transport_.LogIn(useSSL, server, path, userName, userPswd, proxyUserName, proxyUserPswd);
    }
    HRESULT Send(LPCWSTR method, LPCWSTR path, LPCWSTR payLoad, BSTR* result)
    {
        return transport_.Send(method, path, payLoad, result);
    }
    // Whether the making of this session entered the calling thread's COM apartment.
    bool enteredApartment = false;
    // IConnectionPointContainer
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

private:
    explicit Cnasclient(IUnknown* outer);
    ~Cnasclient() override;

    ConnectionPoint events_{this};
    Transport transport_;
    tarnwell::ComRef<ITypeInfo> typeInfo_;
};

}  // namespace nimbrel
