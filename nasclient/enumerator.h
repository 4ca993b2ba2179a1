// An enumerator of the connection-point interfaces (IEnumConnectionPoints, IEnumConnections) over a
// snapshot of items taken when it is made. It holds one reference on each item for its whole life,
// and every item that Next hands out carries a reference of its own, which the caller releases.
#pragma once

#include <ocidl.h>

#include <vector>

#include "com_module.h"

namespace nimbrel {

inline IUnknown* Held(IConnectionPoint* point)
{
    return point;
}
inline IUnknown* Held(const CONNECTDATA& connection)
{
    return connection.pUnk;
}

template <typename Interface, typename Item>
class Enumerator : public Interface {
public:
    // A new enumerator with one reference, at `position` of `items`.
    static Interface* Make(const IID& iid, const std::vector<Item>& items, size_t position = 0)
    {
        return new Enumerator(iid, items, position);
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (!out) return E_POINTER;
        if (iid != IID_IUnknown && iid != iid_) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override
    {
        ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    STDMETHODIMP Next(ULONG count, Item* out, ULONG* fetched) override
    {
        if (!out || (!fetched && count != 1)) return E_POINTER;
        ULONG n = 0;
        for (; n < count && position_ < items_.size(); ++n, ++position_) {
            out[n] = items_[position_];
            Held(out[n])->AddRef();
        }
        if (fetched) *fetched = n;
        return n == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG count) override
    {
        size_t left = items_.size() - position_;
        position_ += count < left ? count : left;
        return count <= left ? S_OK : S_FALSE;
    }
    STDMETHODIMP Reset() override
    {
        position_ = 0;
        return S_OK;
    }
    STDMETHODIMP Clone(Interface** copy) override
    {
        if (!copy) return E_POINTER;
        *copy = Make(iid_, items_, position_);
        return S_OK;
    }

private:
    Enumerator(const IID& iid, const std::vector<Item>& items, size_t position)
        : iid_(iid), items_(items), position_(position)
    {
        for (const Item& item : items_) Held(item)->AddRef();
        tarnwell::com::ServerModule().Lock();
    }
    virtual ~Enumerator()
    {
        for (const Item& item : items_) Held(item)->Release();
        tarnwell::com::ServerModule().Unlock();
    }

    ULONG references_ = 1;
    IID iid_;
    std::vector<Item> items_;
    size_t position_;
};

}  // namespace nimbrel
