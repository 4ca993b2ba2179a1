// Option words of the engine argument vector: NAME=value, one value a word.
#pragma once

#include <string>

namespace lArgs {

// The value of the last option that Find looked at; empty when none matched.
extern std::wstring LastValue;

// True when the first characters of both, over the shorter length, are equal ignoring case. A word
// without "=" names no option.
bool NameMatches(const wchar_t* argument, const wchar_t* name);
// Scans argv[1..argc-1] for `name`; each match leaves its value (the text after the first "=") in
// LastValue. True at the first match when `wanted` is null, else at the first whose value equals it
// ignoring case.
bool Find(int argc, wchar_t** argv, const wchar_t* name, const wchar_t* wanted = nullptr);

}  // namespace lArgs

bool EqualsNoCase(const std::wstring& a, const std::wstring& b);
// True when `text` begins with `prefix`, ignoring case.
bool StartsNoCase(const std::wstring& text, const std::wstring& prefix);
