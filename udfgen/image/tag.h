// The descriptor tag that heads every descriptor: its CRC and its checksum.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zr::udf {

// The CRC of the format: polynomial 0x1021, initial value 0, most significant bit first.
class CrcTable {
public:
    CrcTable();
    std::uint16_t Compute(const std::uint8_t* data, std::size_t length) const;

private:
    std::array<std::uint16_t, 256> table_;
};

// Completes the tag at the start of `descriptor`, whose body must be final: the CRC covers bytes 16
// up to `coveredLength`, and the checksum the tag's own bytes.
void FinishTag(std::uint8_t* descriptor, std::uint16_t identifier, std::uint32_t coveredLength, std::uint32_t location,
               const CrcTable& crc);

}  // namespace zr::udf
