// The library's own module: its handle (set when it is loaded), its full path and its lock count.
#pragma once

#include <windows.h>

#include <string>

namespace nimbrel {

extern HMODULE g_module;
std::wstring ModulePath();
// Objects and server locks alive in this module; DllCanUnloadNow answers from it.
extern LONG g_moduleLocks;

}  // namespace nimbrel
