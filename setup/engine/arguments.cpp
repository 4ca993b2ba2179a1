#include "arguments.h"

#include <windows.h>

#include <algorithm>

namespace lArgs {

std::wstring LastValue;

bool NameMatches(const wchar_t* argument, const wchar_t* name)
{
    if (!argument || !name || !wcschr(argument, L'=')) return false;
    const size_t length = std::min(wcslen(argument), wcslen(name));
    return _wcsnicmp(argument, name, length) == 0;
}

bool Find(int argc, wchar_t** argv, const wchar_t* name, const wchar_t* wanted)
{
    LastValue.clear();
    for (int i = 1; i < argc; ++i) {
        if (!NameMatches(argv[i], name)) continue;
        LastValue = wcschr(argv[i], L'=') + 1;
        if (!wanted || EqualsNoCase(LastValue, wanted)) return true;
    }
    return false;
}

}  // namespace lArgs

bool EqualsNoCase(const std::wstring& a, const std::wstring& b)
{
    return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a.c_str(), int(a.size()), b.c_str(), int(b.size())) ==
           CSTR_EQUAL;
}

bool StartsNoCase(const std::wstring& text, const std::wstring& prefix)
{
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}
