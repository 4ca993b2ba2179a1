/*
 * Makes copies of texts that the caller owns. Allocation doesn't throw, so a shortage of memory
 * comes back as null.
 */
#include "zr_win32.h"

#include <cstring>
#include <cwchar>
#include <new>

namespace zr {

std::unique_ptr<wchar_t[]> DuplicateText(const wchar_t* text)
{
    const size_t length = std::wcslen(text) + 1;
    std::unique_ptr<wchar_t[]> copy(new (std::nothrow) wchar_t[length]);
    if (copy) std::wmemcpy(copy.get(), text, length);
    return copy;
}

std::unique_ptr<wchar_t[]> AnsiToWideCopy(const char* text)
{
    // A byte never becomes more than one UTF-16 unit.
    const int bytes = static_cast<int>(std::strlen(text));
    const int units = bytes + 1;
    std::unique_ptr<wchar_t[]> copy(new (std::nothrow) wchar_t[units]);
    if (!copy) return nullptr;
    // The terminator is converted too: "Backup 7" passes 9 bytes. An empty text thus still yields
    // one unit, and 0 can only mean failure.
    if (MultiByteToWideChar(CP_ACP, 0, text, bytes + 1, copy.get(), units) == 0) return nullptr;
    return copy;
}

}  // namespace zr
