/*
 * Fills in the File Entry of a node and the record by which a directory points to it. Callers pass
 * absolute block numbers; the block references stored are counted from kPartitionStart, and the
 * subtraction is done here. Both builders end with FinishTag, because the tag covers the content
 * and must follow the last change to it.
 */
#include "file_descriptors.h"

#include "descriptors.h"
#include "encodings.h"
#include "volume_descriptors.h"

namespace zr::udf {

namespace {

constexpr std::uint32_t kBlockSize = 2048;
constexpr std::uint8_t kDirectoryType = 4;
constexpr std::uint8_t kFileType = 5;
constexpr std::uint16_t kShortAdsArchive = 0x0020;
constexpr std::uint32_t kDirectoryPermissions = 0x14A5;
constexpr std::uint32_t kFilePermissions = 0x1084;

// A size of 0 gives no extents, so the unset startBlock of an empty file is not stored. A size of
// 2000000000 gives 1073739776 bytes at the start and 926260224 bytes 524287 blocks later. The size
// must not pass kMaxNodeSize, or the array runs beyond the block.
std::uint32_t PutExtents(ShortAd* extents, std::uint64_t size, std::uint32_t startBlock)
{
    std::uint32_t count = 0;
    std::uint32_t position = startBlock - kPartitionStart;
    for (std::uint64_t left = size; left > 0; ++count) {
        const std::uint32_t length = left > kMaxExtentLength ? kMaxExtentLength : static_cast<std::uint32_t>(left);
        extents[count] = {length, position};
        position += kMaxExtentLength / kBlockSize;
        left -= length;
    }
    return count;
}

}  // namespace

// Leaves the fields that are zero untouched, so the block must come zeroed, as NextBlock gives it.
void BuildFileEntry(std::uint8_t* block, const EntryFacts& facts, const CrcTable& crc)
{
    auto* d = reinterpret_cast<FileEntry*>(block);
    d->icbTag.strategyType = 4;
    d->icbTag.maximumEntries = 1;
    d->icbTag.fileType = facts.directory ? kDirectoryType : kFileType;
    d->icbTag.flags = kShortAdsArchive;
    d->uid = 0xFFFFFFFF;
    d->gid = 0xFFFFFFFF;
    d->permissions = facts.directory ? kDirectoryPermissions : kFilePermissions;
    d->fileLinkCount = facts.linkCount;
    d->informationLength = facts.size;
    d->logicalBlocksRecorded = (facts.size + kBlockSize - 1) / kBlockSize;
    d->accessTime = MakeTimestamp(facts.firstTime, facts.zoneOffset);
    d->modificationTime = MakeTimestamp(facts.secondTime, facts.zoneOffset);
    d->attributeTime = d->modificationTime;
    d->checkpoint = 1;
    d->implementationIdentifier = MakeRegid(RegidUse::kImplementation);
    // Unique because each node has a File Entry block of its own.
    d->uniqueId = facts.root ? 0 : facts.entryBlock;
    const std::uint32_t extents =
        PutExtents(reinterpret_cast<ShortAd*>(block + sizeof(FileEntry)), facts.size, facts.startBlock);
    d->allocationDescriptorsLength = extents * sizeof(ShortAd);
    FinishTag(block, kFileEntryTag, sizeof(FileEntry) + d->allocationDescriptorsLength,
              facts.entryBlock - kPartitionStart, crc);
}

void FinishFileIdentifier(std::uint8_t* record, std::size_t size, std::uint8_t characteristics,
                          std::uint32_t targetEntryBlock, std::uint32_t location, const CrcTable& crc)
{
    auto* d = reinterpret_cast<FileIdentifierDescriptor*>(record);
    d->fileVersionNumber = 1;
    d->fileCharacteristics = characteristics;
    d->icb = {};
    // The target is a File Entry, which takes one block whatever the size of its node.
    d->icb.length = kBlockSize;
    d->icb.block = targetEntryBlock - kPartitionStart;
    d->implementationUseLength = 0;
    FinishTag(record, kFileIdentifier, static_cast<std::uint32_t>(size), location - kPartitionStart, crc);
}

}  // namespace zr::udf
