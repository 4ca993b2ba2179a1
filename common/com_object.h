// The base of a COM object that can be aggregated. Its own (inner) unknown counts the references and
// answers QueryInterface; the IUnknown of every interface it implements delegates to the controlling
// unknown, which is the outer object's when it is aggregated and the inner one otherwise. Each live
// object holds the module.
//
// The class `Derived` derives from Aggregatable<Derived, Interfaces...> and provides
//   void* Interface(REFIID iid): its interface pointer for `iid`, or null (IUnknown is answered here);
// it may provide its own `static HRESULT Create(Derived** made, IUnknown* outer)` in place of the plain
// allocation below, to refuse an object whose set-up fails.
#pragma once

#include <unknwn.h>

#include <new>

#include "com_module.h"

namespace tarnwell::com {

template <typename Derived, typename... Interfaces>
class Aggregatable : public Interfaces... {
public:
    Aggregatable(const Aggregatable&) = delete;
    Aggregatable& operator=(const Aggregatable&) = delete;

    // The unknown that an aggregating object holds; nobody else sees it.
    IUnknown* inner() noexcept { return &inner_; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return outer_->QueryInterface(iid, object); }
    STDMETHODIMP_(ULONG) AddRef() override { return outer_->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return outer_->Release(); }

    // Makes an object with one reference on its inner unknown.
    static HRESULT Create(Derived** made, IUnknown* outer)
    {
        *made = new (std::nothrow) Derived(outer);
        return *made ? S_OK : E_OUTOFMEMORY;
    }

protected:
    explicit Aggregatable(IUnknown* outer) noexcept : outer_(outer ? outer : &inner_) { ServerModule().Lock(); }
    virtual ~Aggregatable() { ServerModule().Unlock(); }

private:
    struct Inner final : IUnknown {
        explicit Inner(Aggregatable& owner) noexcept : owner(owner) {}
        STDMETHODIMP QueryInterface(REFIID iid, void** object) override
        {
            if (!object) return E_POINTER;
            *object = iid == IID_IUnknown ? static_cast<IUnknown*>(this) : static_cast<Derived&>(owner).Interface(iid);
            if (!*object) return E_NOINTERFACE;
            static_cast<IUnknown*>(*object)->AddRef();
            return S_OK;
        }
        STDMETHODIMP_(ULONG) AddRef() override { return ++owner.references_; }
        STDMETHODIMP_(ULONG) Release() override
        {
            const ULONG left = --owner.references_;
            if (left == 0) delete &owner;
            return left;
        }
        Aggregatable& owner;
    };

    Inner inner_{*this};
    IUnknown* outer_;  // not owned
    // Not atomic: an object serves one thread at a time.
    ULONG references_ = 1;
};

// A class object's creation of `Derived`: aggregated under `outer` when that is given, which may
// then ask only for IUnknown; hands out the interface `iid` through `object`.
template <typename Derived>
HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer && iid != IID_IUnknown) return CLASS_E_NOAGGREGATION;
    Derived* made = nullptr;
    HRESULT hr = Derived::Create(&made, outer);
    if (FAILED(hr)) return hr;
    hr = made->inner()->QueryInterface(iid, object);
    made->inner()->Release();
    return hr;
}

}  // namespace tarnwell::com
