#include "installed_product.h"

#include "product.h"
#include "registry.h"

std::wstring findInstalledProduct()
{
    for (const wchar_t* name : kInstalledProductKeys) {
        if (lReg::Exists(HKEY_LOCAL_MACHINE, (kUninstallRoot + std::wstring(name)).c_str())) return name;
    }
    return L"NOTHING INSTALLED";
}
