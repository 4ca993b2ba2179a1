// The volume names of a Snap call, copied out of the client's array into zero-terminated strings
// that live until the snapshot library has returned.
#pragma once

#include <oaidl.h>

#include <cstdint>

#include <string>
#include <vector>

namespace zrvss64 {

class VolumeNames {
public:
    // Reads a one-dimensional array of BSTR: E_INVALIDARG for another element type, E_OUTOFMEMORY
    // when a copy cannot be made, or what the SAFEARRAY functions return.
    HRESULT Read(SAFEARRAY* array);

    // The array of the names' addresses. The snapshot library finds their count in the 8 bytes in
    // front of it, so the array is never null, not even for no names.
    const wchar_t* const* addresses() const { return reinterpret_cast<const wchar_t* const*>(block_.data() + 1); }
    unsigned count() const { return static_cast<unsigned>(block_[0]); }

private:
    std::vector<std::wstring> names_;
    // The count, then one address a name.
    std::vector<std::uint64_t> block_ = std::vector<std::uint64_t>(1);
};

// A BSTR's text up to its first NUL; a null BSTR is empty.
std::wstring TextOf(BSTR text);

}  // namespace zrvss64
