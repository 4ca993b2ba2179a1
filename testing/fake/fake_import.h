// Replacing a Win32 import of a loaded module, so that a test can stand in for the system under a
// shipped binary without the binary knowing.
#pragma once

#include <windows.h>

namespace tarnwell::testing {

// Points `module`'s import of `function` from `dll` (compared without regard to case) at
// `replacement`. Returns the address it imported before, or nullptr when it imports no such name.
void* ReplaceImport(HMODULE module, const char* dll, const char* function, void* replacement);

template <typename F>
F ReplaceImport(HMODULE module, const char* dll, const char* function, F replacement)
{
    return reinterpret_cast<F>(ReplaceImport(module, dll, function, reinterpret_cast<void*>(replacement)));
}

}  // namespace tarnwell::testing
