// The volume names of a Snap call, copied out of the client's array into zero-terminated strings
// that live until the snapshot library has returned.
#pragma once

#include <oaidl.h>

#include <string>
#include <vector>

namespace zrvss64 {

class VolumeNames {
public:
    // Reads a one-dimensional array of BSTR: E_INVALIDARG for another element type, E_OUTOFMEMORY
    // when a copy cannot be made, or what the SAFEARRAY functions return.
    HRESULT Read(SAFEARRAY* array);

    const wchar_t* const* addresses() const { return addresses_.data(); }
    unsigned count() const { return static_cast<unsigned>(addresses_.size()); }

private:
    std::vector<std::wstring> names_;
    std::vector<const wchar_t*> addresses_;
};

// A BSTR's text up to its first NUL; a null BSTR is empty.
std::wstring TextOf(BSTR text);

}  // namespace zrvss64
