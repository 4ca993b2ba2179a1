// Builders of the volume's descriptors, each into a zeroed block of its own.
#pragma once

#include "tag.h"

#include <cstdint>
#include <string>

namespace zr::udf {

// What the volume descriptors say about the volume as a whole. Block numbers are absolute.
struct VolumeFacts {
    std::wstring label;
    std::uint64_t creationTime;
    int zoneOffset;
    std::uint32_t partitionEnd;
    std::uint32_t fileSetBlock;
    std::uint32_t rootEntryBlock;
    std::uint32_t files;
    std::uint32_t directories;
};

constexpr std::uint32_t kPartitionStart = 257;

void BuildVolumeStructure(std::uint8_t* block, const char* identifier);
void BuildAnchor(std::uint8_t* block, std::uint32_t location, std::uint32_t partitionEnd, const CrcTable& crc);
// One of the six descriptors of a volume descriptor sequence, by its index in the sequence.
void BuildSequenceDescriptor(std::uint8_t* block, int index, std::uint32_t location, const VolumeFacts& facts,
                             const CrcTable& crc);
constexpr int kSequenceDescriptors = 6;
void BuildTerminating(std::uint8_t* block, std::uint32_t location, const CrcTable& crc);
void BuildIntegrity(std::uint8_t* block, std::uint32_t location, const VolumeFacts& facts, const CrcTable& crc);
void BuildFileSet(std::uint8_t* block, const VolumeFacts& facts, const CrcTable& crc);

// Whole seconds since 1970 of a file time, kept to 32 bits.
std::uint32_t UnixSeconds(std::uint64_t fileTime);

}  // namespace zr::udf
