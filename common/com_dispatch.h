// IDispatch of a dual interface, served from the interface's type information in a type library.
//
// The class `Derived` derives from Dispatch<Derived, Interface> and provides
//   HRESULT LoadTypeInfo(LCID locale, ITypeInfo** info): a new reference to the type information of
//   `Interface`, or the failure that stands for its absence.
#pragma once

#include <oaidl.h>
#include <oleauto.h>

#include "com_ref.h"

namespace tarnwell::com {

template <typename Derived, typename Interface>
class Dispatch : public Interface {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        if (!info) return E_POINTER;
        *info = nullptr;
        if (index != 0) return DISP_E_BADINDEX;
        return self().LoadTypeInfo(locale, info);
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        ComRef<ITypeInfo> type;
        const HRESULT hr = self().LoadTypeInfo(locale, type.receive());
        return FAILED(hr) ? hr : DispGetIDsOfNames(type.get(), names, count, ids);
    }
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override
    {
        if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        ComRef<ITypeInfo> type;
        const HRESULT hr = self().LoadTypeInfo(locale, type.receive());
        if (FAILED(hr)) return hr;
        return type->Invoke(static_cast<Interface*>(this), id, flags, params, result, exception, argumentError);
    }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

}  // namespace tarnwell::com
