// The one connection point of nasclient, for _InasclientEvents. The interface has no methods, so the
// sinks are only held until they are disconnected or the object goes. The point is part of its
// object: it counts its references on the object, and lives as long as the object does.
#pragma once

#include <ocidl.h>

#include <map>

namespace nimbrel {

class ConnectionPoint : public IConnectionPoint {
public:
    explicit ConnectionPoint(IConnectionPointContainer* container) : container_(container) {}
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;
    ~ConnectionPoint();

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return container_->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return container_->Release(); }
    STDMETHODIMP GetConnectionInterface(IID* iid) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

private:
    IConnectionPointContainer* container_;  // not owned: the container owns this point
    std::map<DWORD, IUnknown*> sinks_;
    DWORD nextCookie_ = 1;
};

}  // namespace nimbrel
