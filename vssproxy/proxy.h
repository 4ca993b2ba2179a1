// The one object that the server hands out: it holds at most one snapshot set and forwards every
// call to the snapshot library, turning COM types into the library's plain records and strings.
#pragma once

#include "com_dispatch.h"
#include "com_object.h"
#include "com_ref.h"
#include "zrvss64_h.h"

#include <cstdint>

struct ZrSnapWriterStatus;
struct ZrSnapInfo;

namespace zrvss64 {

// Makes a proxy object, aggregated under `outer` when that is given (then only IUnknown may be
// asked for), and returns its interface `iid` through `object`.
HRESULT CreateProxy(IUnknown* outer, REFIID iid, void** object);

class Proxy final : public tarnwell::com::Aggregatable<Proxy, tarnwell::com::Dispatch<Proxy, IZrVss64Proxy>> {
public:
    explicit Proxy(IUnknown* outer) : Aggregatable(outer) {}
    ~Proxy() override;

    void* Interface(REFIID iid);
    // The type information of the registered type library, in the caller's locale.
    HRESULT LoadTypeInfo(LCID locale, ITypeInfo** info);

    STDMETHODIMP Snap(SAFEARRAY* names, LONG method, LONG flags, BSTR writersToExclude,
                      IZrVss64WriterStatusObserver* observer) override;
    STDMETHODIMP GetSnapShotName(LONG volume, BSTR* name) override;
    STDMETHODIMP GetSnapShotNameAndInfo(LONG volume, BSTR* name, GUID* id, LONGLONG* timeStamp) override;
    STDMETHODIMP Unsnap(signed char successful, signed char* cleanly) override;

private:
    static void OnWriterStatus(void* context, const ZrSnapWriterStatus* status);
    HRESULT ReadName(LONG volume, BSTR* name, ZrSnapInfo* info);

    std::uint64_t set_ = 0;
    tarnwell::ComRef<IZrVss64WriterStatusObserver> observer_;
};

}  // namespace zrvss64
