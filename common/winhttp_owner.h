// The owner of a WinHTTP session, connection or request handle, apart from owner.h so that only the
// programs that speak HTTP need WinHTTP's header.
#pragma once

#include <windows.h>
#include <winhttp.h>

#include "owner.h"

namespace tarnwell {

struct InternetHandleRule {
    using Value = HINTERNET;
    static Value None() noexcept { return nullptr; }
    static bool Valid(Value value) noexcept { return value != nullptr; }
    static void Close(Value value) noexcept { WinHttpCloseHandle(value); }
};

using InternetHandle = Owner<InternetHandleRule>;

}  // namespace tarnwell
