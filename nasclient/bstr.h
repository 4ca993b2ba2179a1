// Owner of one automation string.
#pragma once

#include <oleauto.h>

#include <string>

#include "owner.h"

namespace nimbrel {

struct BstrRule {
    using Value = BSTR;
    static Value None() noexcept { return nullptr; }
    static bool Valid(Value value) noexcept { return value != nullptr; }
    static void Close(Value value) noexcept { SysFreeString(value); }
};

class Bstr : public tarnwell::Owner<BstrRule> {
public:
    using Owner::Owner;
    std::wstring text() const
    {
        const BSTR b = get();
        return b ? std::wstring(b, SysStringLen(b)) : std::wstring();
    }
};

}  // namespace nimbrel
