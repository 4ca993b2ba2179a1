// The class object of a COM class: made once, kept for the module's life and not counted in it;
// LockServer holds the module.
#pragma once

#include <unknwn.h>

#include "com_module.h"
#include "com_object.h"

namespace tarnwell::com {

template <typename Derived>
class ClassFactory final : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        if (iid != IID_IUnknown && iid != IID_IClassFactory) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        return com::CreateInstance<Derived>(outer, iid, object);
    }
    STDMETHODIMP LockServer(BOOL lock) override
    {
        if (lock)
            ServerModule().Lock();
        else
            ServerModule().Unlock();
        return S_OK;
    }
};

template <typename Derived>
IClassFactory* ClassObject()
{
    static ClassFactory<Derived> factory;
    return &factory;
}

}  // namespace tarnwell::com
