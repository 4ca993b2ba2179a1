// Reading what a shipped program carries: its headers and version texts.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tarnwell::testing {

struct ImageKind {
    WORD machine;
    WORD subsystem;
};

// The machine and subsystem of a program loaded with LOAD_LIBRARY_AS_DATAFILE. The subsystem stands
// at the same place in 32-bit and 64-bit headers.
inline ImageKind KindOf(HMODULE image)
{
    auto* base = reinterpret_cast<const BYTE*>(reinterpret_cast<ULONG_PTR>(image) & ~ULONG_PTR{3});
    auto* nt =
        reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    return {nt->FileHeader.Machine, nt->OptionalHeader.Subsystem};
}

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
