#include "cnasclient.h"

#include <olectl.h>

#include "enumerator.h"
#include "log.h"
#include "module.h"

namespace nimbrel {

Cnasclient::Cnasclient(IUnknown* outer) : Aggregatable(outer) {}

Cnasclient::~Cnasclient() = default;

HRESULT Cnasclient::Create(Cnasclient** object, IUnknown* outer)
{
    *object = nullptr;
    Cnasclient* made = new Cnasclient(outer);
    if (!made->transport_.Open()) {
        LogStep(L"WinHttpOpen");
        made->inner()->Release();
        return E_FAIL;
    }
    *object = made;
    return S_OK;
}

void* Cnasclient::Interface(REFIID iid)
{
    if (iid == IID_IDispatch || iid == IID_Inasclient) return static_cast<Inasclient*>(this);
    if (iid == IID_IConnectionPointContainer) return static_cast<IConnectionPointContainer*>(this);
    return nullptr;
}

HRESULT Cnasclient::LoadTypeInfo(LCID, ITypeInfo** info)
{
    if (!typeInfo_) {
        tarnwell::ComRef<ITypeLib> library;
        if (SUCCEEDED(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, library.receive())))
            library->GetTypeInfoOfGuid(IID_Inasclient, typeInfo_.receive());
    }
    if (!typeInfo_) return TYPE_E_CANTLOADLIBRARY;
    typeInfo_->AddRef();
    *info = typeInfo_.get();
    return S_OK;
}

STDMETHODIMP Cnasclient::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    if (!points) return E_POINTER;
    *points = Enumerator<IEnumConnectionPoints, IConnectionPoint*>::Make(IID_IEnumConnectionPoints, {&events_});
    return S_OK;
}

STDMETHODIMP Cnasclient::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    if (!point) return E_POINTER;
    *point = nullptr;
    if (iid != DIID__InasclientEvents) return CONNECT_E_NOCONNECTION;
    events_.AddRef();
    *point = &events_;
    return S_OK;
}

}  // namespace nimbrel
