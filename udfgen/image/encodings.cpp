/*
 * Turns text, file times and identifier choices into the byte forms that descriptors store.
 * EncodeDCharacters is the base of the text side: PutDString wraps its result into a fixed field,
 * and CutFileName makes the same choice between one and two bytes beforehand, so that a cut name
 * still encodes within the format's limit. Nothing here keeps state between calls.
 */
#include "encodings.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zr::udf {

namespace {

bool AllBelow256(const wchar_t* text, std::size_t units)
{
    return std::all_of(text, text + units, [](wchar_t unit) { return unit <= 0xFF; });
}

// File times count 100-nanosecond steps from the start of 1601.
constexpr std::uint64_t kFileTimeOf1970 = 116444736000000000ull;
constexpr std::uint64_t kFileTimePerMinute = 600000000ull;

struct RegidSpec {
    RegidUse use;
    std::uint8_t flags;
    const char* identifier;
    std::uint8_t suffix[3];
};

constexpr RegidSpec kRegids[] = {
    {RegidUse::kDomain, 0, "*OSTA UDF Compliant", {0x02, 0x01, 0x03}},
    {RegidUse::kImplementation, 0, "*Orvenda", {0, 0, 0}},
    {RegidUse::kLogicalVolumeInfo, 0, "*UDF LV Info", {0x02, 0x01, 0}},
    {RegidUse::kPartitionContents, 0x02, "+NSR02", {0, 0, 0}},
};

}  // namespace

Bytes EncodeDCharacters(const wchar_t* text, std::size_t units, std::size_t maxBytes)
{
    // One unit above 0xFF puts the whole text in two-byte form, even when that unit is then cut
    // off.
    const std::uint8_t id = AllBelow256(text, units) ? 8 : 16;
    const std::size_t width = id / 8;
    // With maxBytes 127, one byte goes to the identifier, and 126 one-byte or 63 two-byte units
    // remain. maxBytes must be at least 1, or the subtraction wraps.
    if (units * width + 1 > maxBytes) units = (maxBytes - 1) / width;
    Bytes bytes(1, id);
    bytes.reserve(units * width + 1);
    for (std::size_t i = 0; i < units; ++i) {
        if (width == 2) bytes.push_back(static_cast<std::uint8_t>(text[i] >> 8));
        bytes.push_back(static_cast<std::uint8_t>(text[i] & 0xFF));
    }
    return bytes;
}

void PutDString(std::uint8_t* field, std::size_t size, const std::wstring& text)
{
    const Bytes bytes = EncodeDCharacters(text.data(), text.size(), size - 1);
    std::memset(field, 0, size);
    std::memcpy(field, bytes.data(), bytes.size());
    field[size - 1] = static_cast<std::uint8_t>(bytes.size());
}

std::wstring CutFileName(const wchar_t* name, std::size_t units)
{
    // Both limits encode to 255 bytes: 1 + 254, or 1 + 127 * 2.
    const std::size_t limit = AllBelow256(name, units) ? 254 : 127;
    const std::wstring whole(name, units);
    if (units <= limit) return whole;
    const std::size_t dot = whole.rfind(L'.');
    // The extension counts with its dot and must leave room for at least one unit before it. 300
    // one-byte units with the last dot at 296 become the first 250 and the last 4.
    if (dot != std::wstring::npos && units - dot < limit) {
        const std::size_t extension = units - dot;
        return whole.substr(0, limit - extension) + whole.substr(dot);
    }
    return whole.substr(0, limit);
}

Timestamp MakeTimestamp(std::uint64_t fileTime, int offsetMinutes)
{
    const std::int64_t shift = std::int64_t{offsetMinutes} * static_cast<std::int64_t>(kFileTimePerMinute);
    // A file time beyond the signed range, or below zero after the shift, takes the 1970 fallback,
    // which is stored without the shift.
    const bool representable =
        fileTime <= static_cast<std::uint64_t>(INT64_MAX) && static_cast<std::int64_t>(fileTime) + shift >= 0;
    const std::uint64_t local = representable ? fileTime + shift : 0;
    FILETIME asFileTime{static_cast<DWORD>(local), static_cast<DWORD>(local >> 32)};
    SYSTEMTIME date;
    if (!representable || !FileTimeToSystemTime(&asFileTime, &date)) {
        asFileTime = {static_cast<DWORD>(kFileTimeOf1970), static_cast<DWORD>(kFileTimeOf1970 >> 32)};
        FileTimeToSystemTime(&asFileTime, &date);
    }
    Timestamp stamp{};
    // An offset of -300 minutes is 0xED4 in 12 bits, which gives 0x1ED4.
    stamp.typeAndZone = static_cast<std::uint16_t>(0x1000 | (offsetMinutes & 0xFFF));
    stamp.year = date.wYear;
    stamp.month = static_cast<std::uint8_t>(date.wMonth);
    stamp.day = static_cast<std::uint8_t>(date.wDay);
    stamp.hour = static_cast<std::uint8_t>(date.wHour);
    stamp.minute = static_cast<std::uint8_t>(date.wMinute);
    stamp.second = static_cast<std::uint8_t>(date.wSecond);
    stamp.centiseconds = static_cast<std::uint8_t>(date.wMilliseconds / 10);
    stamp.hundredsOfMicroseconds = static_cast<std::uint8_t>(date.wMilliseconds % 10 * 10);
    return stamp;
}

Charspec OstaCharspec()
{
    Charspec charspec{};
    std::strcpy(charspec.information, "OSTA Compressed Unicode");
    return charspec;
}

Regid MakeRegid(RegidUse use)
{
    // The result is used unchecked, so each RegidUse must have a row in kRegids.
    const RegidSpec& spec = *std::find_if(std::begin(kRegids), std::end(kRegids),
                                          [use](const RegidSpec& entry) { return entry.use == use; });
    Regid regid{};
    regid.flags = spec.flags;
    std::strncpy(regid.identifier, spec.identifier, sizeof regid.identifier);
    std::memcpy(regid.suffix, spec.suffix, sizeof spec.suffix);
    return regid;
}

}  // namespace zr::udf
