// The string-file suffixes that the uninstall steps remove, one per language with files.
#pragma once

#include <initializer_list>

inline constexpr std::initializer_list<const wchar_t*> kStringFileSuffixes = {
    L"_cs.sres", L"_de.sres", L"_en.sres",    L"_es.sres",    L"_fr.sres", L"_it.sres",    L"_ja.sres",
    L"_ko.sres", L"_pl.sres", L"_pt-BR.sres", L"_pt-PT.sres", L"_tr.sres", L"_zh-CN.sres", L"_zh-TW.sres"};
