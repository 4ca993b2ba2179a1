/*
 * Cuts the 36 characters after the brace into a string of their own, because UuidFromStringW wants
 * a writable text without braces.
 */
#include "zr_win32.h"

#include <rpc.h>

#include <cwchar>
#include <string>

namespace zr {

bool ParseBracedGuid(const wchar_t* text, GUID* guid)
{
    constexpr size_t kGuidLength = 36;
    if (std::wcslen(text) < kGuidLength + 1) return false;
    std::wstring inner(text + 1, kGuidLength);
    UUID parsed;
    if (UuidFromStringW(reinterpret_cast<RPC_WSTR>(&inner[0]), &parsed) != RPC_S_OK) return false;
    *guid = parsed;
    return true;
}

}  // namespace zr
