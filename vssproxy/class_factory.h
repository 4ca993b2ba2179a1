// The class object of ZRVSS64Proxy. It is not counted in the server's life time; registered for
// single use, it makes the one object of its process.
#pragma once

#include <unknwn.h>

namespace zrvss64 {

IClassFactory* ProxyClassObject();

}  // namespace zrvss64
