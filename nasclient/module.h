// The library's own module: its handle (set when it is loaded) and its full path.
#pragma once

#include <windows.h>

#include <string>

namespace nimbrel {

extern HMODULE g_module;
std::wstring ModulePath();

}  // namespace nimbrel
