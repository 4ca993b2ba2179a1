/*
 * Computes the CRC a byte at a time from a table built once, and completes a descriptor's tag in
 * place, taking the CRC from the finished body and then the checksum from the finished tag.
 */
#include "tag.h"

#include "descriptors.h"

namespace zr::udf {

CrcTable::CrcTable()
{
    for (unsigned i = 0; i < table_.size(); ++i) {
        // Entry i is the CRC of the single byte i: for 1, seven shifts reach 0x8000 and the eighth
        // gives 0x1021.
        unsigned value = i << 8;
        for (int bit = 0; bit < 8; ++bit) value = (value & 0x8000) ? (value << 1) ^ 0x1021 : value << 1;
        table_[i] = static_cast<std::uint16_t>(value);
    }
}

std::uint16_t CrcTable::Compute(const std::uint8_t* data, std::size_t length) const
{
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < length; ++i)
        crc = static_cast<std::uint16_t>((crc << 8) ^ table_[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

void FinishTag(std::uint8_t* descriptor, std::uint16_t identifier, std::uint32_t coveredLength, std::uint32_t location,
               const CrcTable& crc)
{
    auto* tag = reinterpret_cast<Tag*>(descriptor);
    *tag = {};
    tag->identifier = identifier;
    tag->version = 2;
    tag->crc = crc.Compute(descriptor + sizeof(Tag), coveredLength - sizeof(Tag));
    tag->crcLength = static_cast<std::uint16_t>(coveredLength - sizeof(Tag));
    tag->location = location;
    std::uint8_t sum = 0;
    // The checksum byte is still zero from the clearing above, so it adds nothing to its own sum.
    for (std::size_t i = 0; i < sizeof(Tag); ++i) sum = static_cast<std::uint8_t>(sum + descriptor[i]);
    tag->checksum = sum;
}

}  // namespace zr::udf
