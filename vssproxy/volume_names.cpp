#include "volume_names.h"

#include <cwchar>
#include <new>

namespace zrvss64 {

std::wstring TextOf(BSTR text)
{
    if (!text) return {};
    return std::wstring(text, wcsnlen(text, SysStringLen(text)));
}

HRESULT VolumeNames::Read(SAFEARRAY* array)
{
    VARTYPE type = VT_EMPTY;
    HRESULT hr = SafeArrayGetVartype(array, &type);
    if (FAILED(hr)) return hr;
    if (type != VT_BSTR) return E_INVALIDARG;
    LONG lower = 0, upper = 0;
    if (FAILED(hr = SafeArrayGetLBound(array, 1, &lower))) return hr;
    if (FAILED(hr = SafeArrayGetUBound(array, 1, &upper))) return hr;
    void* data = nullptr;
    if (FAILED(hr = SafeArrayAccessData(array, &data))) return hr;
    bool copied = true;
    try {
        const auto* elements = static_cast<const BSTR*>(data);
        for (LONG i = 0; i < upper - lower + 1; ++i) names_.push_back(TextOf(elements[i]));
        block_.assign(names_.size() + 1, 0);
        block_[0] = names_.size();
        for (std::size_t i = 0; i < names_.size(); ++i)
            block_[i + 1] = reinterpret_cast<std::uintptr_t>(names_[i].c_str());
    } catch (const std::bad_alloc&) {
        copied = false;
    }
    hr = SafeArrayUnaccessData(array);
    if (!copied) hr = E_OUTOFMEMORY;
    if (FAILED(hr)) {
        names_.clear();
        block_.assign(1, 0);
    }
    return hr;
}

}  // namespace zrvss64
