// Builders of the File Entry that describes a file or directory and of the File Identifier
// Descriptor by which a directory names it.
#pragma once

#include "tag.h"

#include <cstddef>
#include <cstdint>

namespace zr::udf {

// The largest extent: the largest multiple of 2048 below 2^30.
constexpr std::uint32_t kMaxExtentLength = 1073739776;
// As many short allocation descriptors as fit into one File Entry block.
constexpr std::uint32_t kMaxExtents = 234;
constexpr std::uint64_t kMaxNodeSize = std::uint64_t{kMaxExtents} * kMaxExtentLength;

// What a File Entry says about its node. Block numbers are absolute.
struct EntryFacts {
    bool directory;
    std::uint64_t size;
    std::uint32_t startBlock;
    std::uint64_t firstTime;
    std::uint64_t secondTime;
    std::uint16_t linkCount;
    std::uint32_t entryBlock;
    bool root;
    int zoneOffset;
};

void BuildFileEntry(std::uint8_t* block, const EntryFacts& facts, const CrcTable& crc);

// Characteristics of a File Identifier Descriptor.
constexpr std::uint8_t kTargetIsDirectory = 0x02;
constexpr std::uint8_t kParentEntry = 0x08;
constexpr std::size_t kParentEntrySize = 40;

// Completes a File Identifier Descriptor of `size` bytes whose name length and name are in place.
void FinishFileIdentifier(std::uint8_t* record, std::size_t size, std::uint8_t characteristics,
                          std::uint32_t targetEntryBlock, std::uint32_t location, const CrcTable& crc);

}  // namespace zr::udf
