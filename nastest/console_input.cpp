#include "console_input.h"

#include <cstdio>
#include <cwctype>

namespace dunmere {

bool ReadWord(std::wstring& word, size_t capacity)
{
    word.clear();
    wint_t c = getwchar();
    while (c != WEOF && iswspace(c)) c = getwchar();
    bool fits = true;
    for (; c != WEOF && !iswspace(c); c = getwchar()) {
        if (word.size() + 1 < capacity)
            word += static_cast<wchar_t>(c);
        else
            fits = false;
    }
    if (c != WEOF) ungetwc(c, stdin);
    return fits && !word.empty();
}

bool ReadNumber(int& number)
{
    return wscanf(L"%d", &number) == 1;
}

}  // namespace dunmere
