/*
 * Checks the encoders and descriptor builders against values worked out by hand. Descriptors are
 * built in plain byte vectors and read back through their structs, while timestamps and shortened
 * names are compared directly. No generator or sink takes part, so the block numbers passed in are
 * free choices, and positions are expected relative to a partition that starts at block 257.
 */
#include "descriptors.h"
#include "encodings.h"
#include "file_descriptors.h"
#include "tag.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace zr::udf {
namespace {

TEST(Tag, CrcIsTheFormatsAndChecksumCoversTheTag)
{
    const CrcTable crc;
    const std::uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // 0x31C3 is the well-known check value of this CRC variant for the digits 1 to 9.
    EXPECT_EQ(crc.Compute(digits, sizeof digits), 0x31C3);

    std::vector<std::uint8_t> descriptor(512);
    for (std::size_t i = 16; i < descriptor.size(); ++i) descriptor[i] = static_cast<std::uint8_t>(i);
    // Find a location at which the tag's other bytes sum to 0x1F3.
    for (std::uint32_t location = 0; location < 0x10000; ++location) {
        FinishTag(descriptor.data(), kPrimaryVolume, 512, location, crc);
        unsigned sum = 0;
        // Byte 4 is the checksum itself, which is left out of its own sum.
        for (int i = 0; i < 16; ++i) sum += i == 4 ? 0 : descriptor[i];
        if (sum != 0x1F3) continue;
        // The sum does not fit in a byte, so this shows that the checksum keeps only the low eight
        // bits: 0x1F3 becomes 0xF3.
        EXPECT_EQ(descriptor[4], 0xF3);
        const auto* tag = reinterpret_cast<const Tag*>(descriptor.data());
        EXPECT_EQ(tag->version, 2);
        EXPECT_EQ(tag->crcLength, 496);
        EXPECT_EQ(tag->crc, crc.Compute(descriptor.data() + 16, 496));
        return;
    }
    // Without this the test would pass unchecked if the loop ran out.
    ADD_FAILURE() << "no location gave the sum";
}

TEST(Timestamp, CarriesTheZoneAndTheFractions)
{
    // 2026-03-14 12:34:56.789 UTC.
    SYSTEMTIME when{2026, 3, 6, 14, 12, 34, 56, 789};
    FILETIME file;
    ASSERT_TRUE(SystemTimeToFileTime(&when, &file));
    const std::uint64_t time = (std::uint64_t{file.dwHighDateTime} << 32) | file.dwLowDateTime;
    const Timestamp utc = MakeTimestamp(time, 0);
    // The type, 1, takes the top four bits and the zone's offset in minutes the lower twelve, in
    // two's complement: 120 gives 0x078, and -300 gives 4096 - 300 = 0xED4.
    EXPECT_EQ(utc.typeAndZone, 0x1000);
    EXPECT_EQ(utc.year, 2026);
    EXPECT_EQ(utc.hour, 12);
    // The 789 milliseconds are split over three fields: 78 hundredths of a second, then 90
    // hundreds of microseconds for the remaining 9 milliseconds, then 0.
    EXPECT_EQ(utc.centiseconds, 78);
    EXPECT_EQ(utc.hundredsOfMicroseconds, 90);
    EXPECT_EQ(utc.microseconds, 0);
    const Timestamp east = MakeTimestamp(time, 120);
    EXPECT_EQ(east.typeAndZone, 0x1078);
    EXPECT_EQ(east.hour, 14);
    const Timestamp west = MakeTimestamp(time, -300);
    EXPECT_EQ(west.typeAndZone, 0x1ED4);
    EXPECT_EQ(west.hour, 7);
    // A time that cannot be converted falls back to the first day of 1970 and still carries the
    // zone.
    const Timestamp none = MakeTimestamp(~0ull, 60);
    EXPECT_EQ(none.typeAndZone, 0x103C);
    EXPECT_EQ(none.year, 1970);
    EXPECT_EQ(none.month, 1);
    EXPECT_EQ(none.day, 1);
}

struct DStringCase {
    std::wstring text;
    std::size_t field;
    std::uint8_t identifier;
    std::uint8_t used;
};

TEST(DString, KeepsWhatFitsAndCountsTheBytesUsed)
{
    const std::wstring latin(40, L'a');
    const std::wstring wide = std::wstring(39, L'b') + L"\x4E2D";
    // The used count includes the identifier byte, and the field's last byte is kept for the
    // count. In 32 bytes that leaves 30 narrow characters, or 15 wide ones, so both give 31. The
    // wide text keeps identifier 16 even when its only wide character is cut off.
    const DStringCase cases[] = {
        {latin, 32, 8, 31}, {latin, 128, 8, 41}, {wide, 32, 16, 31}, {wide, 128, 16, 81}, {L"", 32, 8, 1},
    };
    for (const DStringCase& c : cases) {
        // The 0xEE filling makes any byte that PutDString fails to clear show up in the loop
        // below.
        std::vector<std::uint8_t> field(c.field, 0xEE);
        PutDString(field.data(), field.size(), c.text);
        EXPECT_EQ(field[0], c.identifier) << c.field;
        EXPECT_EQ(field.back(), c.used) << c.field;
        for (std::size_t i = c.used; i + 1 < field.size(); ++i) ASSERT_EQ(field[i], 0) << i;
    }
    std::vector<std::uint8_t> field(32);
    PutDString(field.data(), field.size(), wide);
    // Wide characters are stored high byte first.
    EXPECT_EQ(field[1], 0);
    EXPECT_EQ(field[2], 'b');
}

TEST(CutFileName, KeepsAShortExtension)
{
    const std::wstring base(296, L'n');
    // The limit is 255 encoded bytes, one of them the identifier: 254 narrow characters, here 250
    // of the base and the 4 of the extension.
    EXPECT_EQ(CutFileName((base + L".abc").c_str(), 300), std::wstring(250, L'n') + L".abc");
    EXPECT_EQ(CutFileName(std::wstring(300, L'n').c_str(), 300), std::wstring(254, L'n'));
    const std::wstring wide = L"\x4E2D" + std::wstring(195, L'w') + L".abc";
    const std::wstring cut = CutFileName(wide.c_str(), wide.size());
    // One wide character makes all of them take two bytes, so 127 fit: 123 and the extension, 1 +
    // 2 * 127 = 255 bytes.
    EXPECT_EQ(cut, wide.substr(0, 123) + L".abc");
    EXPECT_EQ(EncodeDCharacters(cut.data(), cut.size()).size(), 255u);
    EXPECT_EQ(CutFileName(L"short.txt", 9), L"short.txt");
}

std::vector<ShortAd> ExtentsOf(const std::vector<std::uint8_t>& block)
{
    // Reads the extents that follow the fixed part directly. They are copied out, so the result
    // stays valid when the block is cleared for the next case.
    const auto* entry = reinterpret_cast<const FileEntry*>(block.data());
    std::vector<ShortAd> extents(entry->allocationDescriptorsLength / sizeof(ShortAd));
    std::memcpy(extents.data(), block.data() + sizeof(FileEntry), extents.size() * sizeof(ShortAd));
    return extents;
}

TEST(FileEntry, CutsTheDataIntoExtents)
{
    const CrcTable crc;
    std::vector<std::uint8_t> block(2048);
    BuildFileEntry(block.data(), {false, 3221225472ull, 1000, 0, 0, 1, 5000, false, 0}, crc);
    const auto* entry = reinterpret_cast<const FileEntry*>(block.data());
    EXPECT_EQ(entry->logicalBlocksRecorded, 1572864u);
    EXPECT_EQ(entry->uniqueId, 5000u);
    EXPECT_EQ(entry->tag.location, 5000u - 257);
    // The fixed part of 176 bytes less the tag's 16, plus four extents of 8 bytes each.
    EXPECT_EQ(entry->tag.crcLength, 176 - 16 + 32);
    const std::vector<ShortAd> extents = ExtentsOf(block);
    ASSERT_EQ(extents.size(), 4u);
    const std::uint32_t s = 1000 - 257;
    // An extent's length has 30 bits, so the longest one of whole blocks is 2^30 - 2048 bytes, or
    // 524,287 blocks. Three of them cover 1,572,861 of the 1,572,864 blocks, and the last 3 blocks
    // make 6144 bytes.
    const std::uint32_t lengths[] = {1073739776, 1073739776, 1073739776, 6144};
    const std::uint32_t positions[] = {s, s + 524287, s + 1048574, s + 1572861};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(extents[i].length, lengths[i]) << i;
        EXPECT_EQ(extents[i].position, positions[i]) << i;
    }

    std::fill(block.begin(), block.end(), 0);
    BuildFileEntry(block.data(), {false, 0, 0, 0, 0, 1, 300, false, 0}, crc);
    EXPECT_EQ(entry->informationLength, 0u);
    EXPECT_EQ(entry->logicalBlocksRecorded, 0u);
    EXPECT_TRUE(ExtentsOf(block).empty());

    std::fill(block.begin(), block.end(), 0);
    BuildFileEntry(block.data(), {true, 40, 302, 0, 0, 1, 301, true, 0}, crc);
    EXPECT_EQ(entry->icbTag.fileType, 4);
    // Read and execute (binary 00101) for each of the three classes of user, five bits apiece,
    // with no write permission.
    EXPECT_EQ(entry->permissions, 0x14A5u);
    EXPECT_EQ(entry->uniqueId, 0u);
    ASSERT_EQ(ExtentsOf(block).size(), 1u);
    // The extent's length is the exact byte count, not rounded up to a block.
    EXPECT_EQ(ExtentsOf(block)[0].length, 40u);
    EXPECT_EQ(ExtentsOf(block)[0].position, 302u - 257);
}

}  // namespace
}  // namespace zr::udf
