// What a Python 2 test script cannot see or do by itself: count its process's handles, and keep the
// shipped module from starting threads.
#include "fake/fake_import.h"

#include <windows.h>

#include <boost/python.hpp>

#include <cerrno>
#include <cstdint>

namespace {

// Handle values are multiples of four handed out lowest first, so a scan of the low ones finds all.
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

using BeginThread = std::uintptr_t(__cdecl*)(void*, unsigned, unsigned(__stdcall*)(void*), void*, unsigned, unsigned*);
BeginThread realBeginThread;

std::uintptr_t __cdecl NoThread(void*, unsigned, unsigned(__stdcall*)(void*), void*, unsigned, unsigned*)
{
    errno = EAGAIN;
    return 0;
}

// While refused, every thread that orvwinproc.pyd starts fails to start, as when the system is out
// of them.
void refuse_threads(bool refuse)
{
    HMODULE module = GetModuleHandleW(L"orvwinproc.pyd");
    if (!module) {
        PyErr_SetString(PyExc_RuntimeError, "orvwinproc is not loaded");
        boost::python::throw_error_already_set();
    }
    BeginThread replacement = refuse ? &NoThread : realBeginThread;
    BeginThread before = tarnwell::testing::ReplaceImport(module, "msvcrt.dll", "_beginthreadex", replacement);
    if (!before) {
        PyErr_SetString(PyExc_RuntimeError, "orvwinproc.pyd does not import _beginthreadex");
        boost::python::throw_error_already_set();
    }
    if (refuse && before != &NoThread) realBeginThread = before;
}

}  // namespace

BOOST_PYTHON_MODULE(orvwinproc_probe)
{
    boost::python::def("handle_count", &handle_count);
    boost::python::def("refuse_threads", &refuse_threads);
}
