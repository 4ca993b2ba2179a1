/*
 * Loads libraries and finds procedures; a lookup neither loads the module nor adds a reference to
 * it.
 */
#include "zr_win32.h"

namespace zr {

Status LoadLibraryByName(const wchar_t* name, HMODULE* module)
{
    *module = LoadLibraryW(name);
    return *module ? 0 : LastErrorToStatus();
}

FARPROC FindLoadedProc(const wchar_t* module, const char* procedure)
{
    HMODULE loaded = GetModuleHandleW(module);
    return loaded ? GetProcAddress(loaded, procedure) : nullptr;
}

}  // namespace zr
