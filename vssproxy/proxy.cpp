#include "proxy.h"

#include "volume_names.h"
#include "zrsnap64.h"

#include <cwchar>
#include <new>
#include <string>
#include <vector>

namespace zrvss64 {

namespace {

// The snapshot library leaves these bits to its callers; every set that the proxy makes has them.
constexpr LONG kAlwaysSetFlags = 2 | 4;

}  // namespace

HRESULT CreateProxy(IUnknown* outer, REFIID iid, void** object)
{
    return tarnwell::com::CreateInstance<Proxy>(outer, iid, object);
}

Proxy::~Proxy()
{
    if (set_) ZrSnapUnsnap(set_, 0, nullptr);
}

void* Proxy::Interface(REFIID iid)
{
    if (iid == IID_IDispatch || iid == IID_IZrVss64Proxy) return static_cast<IZrVss64Proxy*>(this);
    return nullptr;
}

HRESULT Proxy::LoadTypeInfo(LCID locale, ITypeInfo** info)
{
    tarnwell::ComRef<ITypeLib> library;
    const HRESULT hr = LoadRegTypeLib(LIBID_ZRVSS64Lib, 1, 0, locale, library.receive());
    if (FAILED(hr)) return hr;
    return library->GetTypeInfoOfGuid(IID_IZrVss64Proxy, info);
}

HRESULT Proxy::Snap(SAFEARRAY* names, LONG method, LONG flags, BSTR writersToExclude,
                    IZrVss64WriterStatusObserver* observer)
{
    if (set_) return E_UNEXPECTED;
    if (!names || SafeArrayGetDim(names) != 1) return E_INVALIDARG;
    VolumeNames volumes;
    HRESULT hr = volumes.Read(names);
    if (FAILED(hr)) return hr;
    ZrSnapIndirectParams params{};
    params.size = kZrSnapParamsSize;
    params.volumeNames = volumes.addresses();
    params.volumeCount = volumes.count();
    params.method = method;
    params.flags = flags | kAlwaysSetFlags;
    std::wstring exclusions;
    if (writersToExclude) {
        try {
            exclusions = TextOf(writersToExclude);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
        params.writersToExclude = exclusions.c_str();
    }
    if (observer) {
        observer_.hold(observer);
        params.callback = &Proxy::OnWriterStatus;
        params.context = this;
    }
    std::uint64_t set = 0;
    hr = ZrSnapDoTheSnapIndirect(&params, &set);
    if (hr < 0)
        observer_.reset();
    else
        set_ = set;
    return hr;
}

void Proxy::OnWriterStatus(void* context, const ZrSnapWriterStatus* status)
{
    auto* self = static_cast<Proxy*>(context);
    if (!self->observer_ || !status->writerName) return;
    BSTR name = SysAllocString(status->writerName);
    if (!name) return;
    self->observer_->Notify(status->phase, name, status->status, status->failure);
    SysFreeString(name);
}

HRESULT Proxy::ReadName(LONG volume, BSTR* name, ZrSnapInfo* info)
{
    if (!name) return E_POINTER;
    *name = nullptr;
    if (!set_) return E_UNEXPECTED;
    std::uint64_t length = 0;
    HRESULT hr = ZrSnapGetSnapshotName(set_, volume, nullptr, &length);
    if (hr != 0) return hr;
    std::vector<wchar_t> buffer;
    try {
        // A buffer of at least one character, so that the library is always given one.
        buffer.assign(length ? length : 1, L'\0');
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    hr = info ? ZrSnapGetSnapshotNameAndInfo(set_, volume, buffer.data(), &length, info)
              : ZrSnapGetSnapshotName(set_, volume, buffer.data(), &length);
    if (hr != 0) return hr;
    // The library's answer never lets the copy run past the buffer.
    const std::size_t limit = length < buffer.size() ? static_cast<std::size_t>(length) : buffer.size();
    *name = SysAllocStringLen(buffer.data(), static_cast<UINT>(wcsnlen(buffer.data(), limit)));
    return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT Proxy::GetSnapShotName(LONG volume, BSTR* name)
{
    return ReadName(volume, name, nullptr);
}

HRESULT Proxy::GetSnapShotNameAndInfo(LONG volume, BSTR* name, GUID* id, LONGLONG* timeStamp)
{
    if (!id || !timeStamp) return E_POINTER;
    ZrSnapInfo info{};
    info.size = kZrSnapInfoSize;
    const HRESULT hr = ReadName(volume, name, &info);
    if (hr != S_OK) return hr;
    *id = info.snapshotId;
    *timeStamp = info.timeStamp;
    return S_OK;
}

HRESULT Proxy::Unsnap(signed char successful, signed char* cleanly)
{
    if (!cleanly) return E_POINTER;
    if (!set_) return E_UNEXPECTED;
    std::uint8_t result = 0;
    const HRESULT hr = ZrSnapUnsnap(set_, successful ? 1 : 0, &result);
    if (hr != 0) return hr;
    *cleanly = result ? 1 : 0;
    set_ = 0;
    return S_OK;
}

}  // namespace zrvss64
