// The setup program's link to the engine's installed-product lookup.
#include "engine_link.h"

#include "product.h"
#include "start.h"

namespace enginelink {

QString findInstalledProduct()
{
    return QString::fromStdWString(::findInstalledProduct());
}

QStringList productKeyNames()
{
    return {"Tarnwell", QString::fromWCharArray(PriorProductCode1), QString::fromWCharArray(PriorProductCode2),
            QString::fromWCharArray(PriorProductCode3)};
}

}  // namespace enginelink
