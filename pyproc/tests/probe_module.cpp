// What a Python 2 test script cannot see or do by itself: count its process's handles, and keep the
// shipped module from starting threads or from allocating on them.
#include "fake/fake_import.h"

#include <windows.h>

#include <boost/python.hpp>

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace {

// Handle values are multiples of four handed out lowest first, so a scan of the low ones finds all.
constexpr std::uintptr_t kHighestHandle = 0x10000;
constexpr std::size_t kLargeBlock = 4096;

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

using Allocate = void*(__cdecl*)(std::size_t);
Allocate realMalloc;
DWORD pythonThread;

// Large blocks only, and only away from Python's thread, so that nothing but a dump task with a long
// path runs out of memory.
void* __cdecl MallocRefusingLarge(std::size_t size)
{
    if (size >= kLargeBlock && GetCurrentThreadId() != pythonThread) return nullptr;
    return realMalloc(size);
}

template <typename F>
F Swap(const char* function, F replacement)
{
    HMODULE module = GetModuleHandleW(L"orvwinproc.pyd");
    F before = module ? tarnwell::testing::ReplaceImport(module, "msvcrt.dll", function, replacement) : nullptr;
    if (!before) {
        PyErr_SetString(PyExc_RuntimeError, "orvwinproc.pyd is not loaded or does not import that function");
        boost::python::throw_error_already_set();
    }
    return before;
}

// While refused, every thread that orvwinproc.pyd starts fails to start, as when the system is out
// of them.
void refuse_threads(bool refuse)
{
    BeginThread before = Swap("_beginthreadex", refuse ? &NoThread : realBeginThread);
    if (refuse && before != &NoThread) realBeginThread = before;
}

void refuse_large_blocks_off_python_thread(bool refuse)
{
    pythonThread = GetCurrentThreadId();
    Allocate before = Swap("malloc", refuse ? &MallocRefusingLarge : realMalloc);
    if (refuse && before != &MallocRefusingLarge) realMalloc = before;
}

}  // namespace

BOOST_PYTHON_MODULE(orvwinproc_probe)
{
    boost::python::def("handle_count", &handle_count);
    boost::python::def("refuse_threads", &refuse_threads);
    boost::python::def("refuse_large_blocks_off_python_thread", &refuse_large_blocks_off_python_thread);
}
