// Reading the version texts that a shipped program carries.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tarnwell::testing {

// The version block of `file`, empty when it carries none.
inline std::vector<BYTE> VersionBlock(const wchar_t* file)
{
    std::vector<BYTE> block(GetFileVersionInfoSizeW(file, nullptr));
    if (!block.empty() && !GetFileVersionInfoW(file, 0, static_cast<DWORD>(block.size()), block.data())) block.clear();
    return block;
}

// One text of the block's U.S. English Unicode table, empty when it is missing.
inline std::wstring VersionText(const std::vector<BYTE>& block, const wchar_t* name)
{
    void* text = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
    if (block.empty() || !VerQueryValueW(block.data(), path.c_str(), &text, &length) || !text) return L"";
    return static_cast<const wchar_t*>(text);
}

}  // namespace tarnwell::testing
