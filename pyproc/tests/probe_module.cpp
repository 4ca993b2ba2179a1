// What a Python 2 test script cannot see by itself: how many handles its process holds. Handle
// values are multiples of four handed out lowest first, so a scan of the low ones finds them all.
#include <windows.h>

#include <boost/python.hpp>

#include <cstdint>

namespace {

constexpr std::uintptr_t kHighestHandle = 0x10000;

unsigned long handle_count()
{
    unsigned long count = 0;
    for (std::uintptr_t value = 4; value <= kHighestHandle; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
}

}  // namespace

BOOST_PYTHON_MODULE(orvwinproc_probe)
{
    boost::python::def("handle_count", &handle_count);
}
