// The caller records' storage: zero-filled blocks and terminated texts from the library's own heap,
// so that the release exports can free what the parsers made.
#pragma once

#include <cstdlib>
#include <string>

#include "nimbrel.h"

namespace nimbrel {

template <typename T>
T* NewRecord()
{
    return static_cast<T*>(std::calloc(1, sizeof(T)));
}
template <typename T>
T** NewArray(size_t count)
{
    return static_cast<T**>(std::calloc(count ? count : 1, sizeof(T*)));
}
wchar_t* NewText(const std::wstring& text);
void FreeText(wchar_t*& text);

void FreeVolume(NASVolume* volume);
void FreeShareRecord(NASShare* share);
void FreeSnapshot(NASSnapshot* snapshot);
void FreeUser(NASUser* user);
void FreeJobTexts(NASJob& job);
void FreeSystemInfoRecord(NASSystemInfo* info);

// The texts of a job record in field order, for the parser and the release alike.
constexpr size_t kJobFieldCount = sizeof(NASJob) / sizeof(wchar_t*);
inline wchar_t** JobFields(NASJob& job)
{
    return reinterpret_cast<wchar_t**>(&job);
}

}  // namespace nimbrel
