// The encodings that the descriptors share: compressed Unicode d-characters and d-strings, the
// cutting of long file names, timestamps, character sets and entity identifiers.
#pragma once

#include "descriptors.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zr::udf {

using Bytes = std::basic_string<std::uint8_t>;

// The compression identifier (8 or 16), then each code unit in one or two bytes, most significant
// first; when the result would pass `maxBytes`, only the units that fit are kept.
Bytes EncodeDCharacters(const wchar_t* text, std::size_t units, std::size_t maxBytes = SIZE_MAX);
// A d-string field of `size` bytes: d-characters in front, the count of bytes used in the last byte.
void PutDString(std::uint8_t* field, std::size_t size, const std::wstring& text);
// Cuts a name longer than the format allows, keeping its extension when it has a short one.
std::wstring CutFileName(const wchar_t* name, std::size_t units);

// A local-time timestamp of a file time; `offsetMinutes` is added to UTC. A file time that has no
// calendar date gives the start of 1970.
Timestamp MakeTimestamp(std::uint64_t fileTime, int offsetMinutes);

Charspec OstaCharspec();

enum class RegidUse { kDomain, kImplementation, kLogicalVolumeInfo, kPartitionContents };
Regid MakeRegid(RegidUse use);

}  // namespace zr::udf
