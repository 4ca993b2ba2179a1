// The one object that the server hands out: it holds at most one snapshot set and forwards every
// call to the snapshot library, turning COM types into the library's plain records and strings.
#pragma once

#include "com_ref.h"
#include "zrvss64_h.h"

#include <cstdint>

struct ZrSnapWriterStatus;
struct ZrSnapInfo;

namespace zrvss64 {

// Makes a proxy object, aggregated under `outer` when that is given (then only IUnknown may be
// asked for), and returns its interface `iid` through `object`.
HRESULT CreateProxy(IUnknown* outer, REFIID iid, void** object);

class Proxy final : public IZrVss64Proxy {
public:
    explicit Proxy(IUnknown* outer);
    ~Proxy();
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    IUnknown* inner() { return &inner_; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return outer_->QueryInterface(iid, object); }
    STDMETHODIMP_(ULONG) AddRef() override { return outer_->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return outer_->Release(); }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override;

    STDMETHODIMP Snap(SAFEARRAY* names, LONG method, LONG flags, BSTR writersToExclude,
                      IZrVss64WriterStatusObserver* observer) override;
    STDMETHODIMP GetSnapShotName(LONG volume, BSTR* name) override;
    STDMETHODIMP GetSnapShotNameAndInfo(LONG volume, BSTR* name, GUID* id, LONGLONG* timeStamp) override;
    STDMETHODIMP Unsnap(signed char successful, signed char* cleanly) override;

private:
    // The object's own IUnknown, which an outer object holds when it aggregates the proxy.
    struct Inner final : IUnknown {
        explicit Inner(Proxy& owner) : owner(owner) {}
        STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
        STDMETHODIMP_(ULONG) AddRef() override;
        STDMETHODIMP_(ULONG) Release() override;
        Proxy& owner;
    };

    static void OnWriterStatus(void* context, const ZrSnapWriterStatus* status);
    HRESULT ReadName(LONG volume, BSTR* name, ZrSnapInfo* info);

    Inner inner_{*this};
    IUnknown* outer_;
    ULONG references_ = 1;
    std::uint64_t set_ = 0;
    ComRef<IZrVss64WriterStatusObserver> observer_;
};

}  // namespace zrvss64
