// Registering and unregistering the server: the registry script carried as resource REGISTRY 100,
// applied by the platform's registrar, and the type library carried as resource TYPELIB 1.
#pragma once

#include <windows.h>

namespace zrvss64 {

HRESULT RegisterServer();
// Takes away what RegisterServer made; steps that find nothing to remove are passed over.
void UnregisterServer();

}  // namespace zrvss64
