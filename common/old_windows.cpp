// The POSIX-thread runtime of our compiler imports three kernel32 functions that Windows 2000 lacks,
// so a program that imports them directly would not load there. Defining their import slots here
// makes the runtime call through these instead, which use the real functions where they exist.
#include <windows.h>

namespace {

template <typename F>
F Kernel32(const char* name)
{
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

ULONGLONG WINAPI TickCount64()
{
    static const auto real = Kernel32<ULONGLONG(WINAPI*)()>("GetTickCount64");
    return real ? real() : GetTickCount();
}

PVOID WINAPI AddVectoredHandler(ULONG first, PVECTORED_EXCEPTION_HANDLER handler)
{
    static const auto real =
        Kernel32<PVOID(WINAPI*)(ULONG, PVECTORED_EXCEPTION_HANDLER)>("AddVectoredExceptionHandler");
    return real ? real(first, handler) : nullptr;
}

ULONG WINAPI RemoveVectoredHandler(PVOID handle)
{
    static const auto real = Kernel32<ULONG(WINAPI*)(PVOID)>("RemoveVectoredExceptionHandler");
    return real && handle ? real(handle) : 0;
}

}  // namespace

#if defined(_M_IX86) || defined(__i386__)
#define IMPORT_SLOT(name, bytes) __asm__("__imp__" #name "@" #bytes)
#else
#define IMPORT_SLOT(name, bytes) __asm__("__imp_" #name)
#endif

extern "C" {
extern void* const importGetTickCount64 IMPORT_SLOT(GetTickCount64, 0);
extern void* const importAddVectored IMPORT_SLOT(AddVectoredExceptionHandler, 8);
extern void* const importRemoveVectored IMPORT_SLOT(RemoveVectoredExceptionHandler, 4);
void* const importGetTickCount64 = reinterpret_cast<void*>(&TickCount64);
void* const importAddVectored = reinterpret_cast<void*>(&AddVectoredHandler);
void* const importRemoveVectored = reinterpret_cast<void*>(&RemoveVectoredHandler);
}
