/*
 * Fills single 2048-byte blocks with the structures that describe the volume: recognition records,
 * anchors, the descriptor sequence, the integrity descriptor and the file set.
 * BuildSequenceDescriptor picks one of the sequence's builders by index, and the other public
 * functions each build one structure. A builder sets only the fields that matter, so the block
 * must arrive zeroed, and it calls FinishTag last because the CRC covers the finished body. Block
 * numbers in VolumeFacts are absolute; those written as partition addresses have kPartitionStart
 * subtracted.
 */
#include "volume_descriptors.h"

#include "descriptors.h"
#include "encodings.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace zr::udf {

namespace {

constexpr std::uint32_t kBlockSize = 2048;
// Each sequence is given 16 blocks, though its descriptors fill fewer. The offsets 1, 17 and 33
// from the partition's end used below depend on this length.
constexpr std::uint32_t kSequenceLength = 16 * kBlockSize;

template <typename T>
T* At(std::uint8_t* block)
{
    return reinterpret_cast<T*>(block);
}

std::uint64_t CurrentFileTime()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    return (std::uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime;
}

void BuildPrimary(std::uint8_t* block, std::uint32_t location, const VolumeFacts& facts, const CrcTable& crc)
{
    auto* d = At<PrimaryVolumeDescriptor>(block);
    PutDString(d->volumeIdentifier, sizeof d->volumeIdentifier, facts.label);
    d->volumeSequenceNumber = 1;
    d->maximumVolumeSequenceNumber = 1;
    d->interchangeLevel = 2;
    d->maximumInterchangeLevel = 3;
    d->characterSetList = 1;
    d->maximumCharacterSetList = 1;
    // Sixteen hexadecimal digits and the terminator: eight for the volume's creation time and
    // eight for the moment of building, which tells apart sets with the same creation time.
    char setId[17];
    std::snprintf(setId, sizeof setId, "%08lX%08lX", static_cast<unsigned long>(UnixSeconds(facts.creationTime)),
                  static_cast<unsigned long>(UnixSeconds(CurrentFileTime())));
    // The digits are plain ASCII, so widening them one by one is enough; the terminator is left
    // out.
    const std::wstring wideSetId(setId, setId + 16);
    PutDString(d->volumeSetIdentifier, sizeof d->volumeSetIdentifier, wideSetId);
    d->descriptorCharacterSet = OstaCharspec();
    d->explanatoryCharacterSet = OstaCharspec();
    d->recordingTime = MakeTimestamp(facts.creationTime, facts.zoneOffset);
    d->implementationIdentifier = MakeRegid(RegidUse::kImplementation);
    FinishTag(block, kPrimaryVolume, sizeof *d, location, crc);
}

void BuildImplementationUse(std::uint8_t* block, std::uint32_t location, const VolumeFacts& facts, const CrcTable& crc)
{
    auto* d = At<ImplementationUseVolumeDescriptor>(block);
    // The sequence numbers run from 1 here to 4 in BuildUnallocatedSpace, while BuildPrimary
    // assigns none and so stays at 0.
    d->sequenceNumber = 1;
    d->identifier = MakeRegid(RegidUse::kLogicalVolumeInfo);
    d->logicalVolumeCharacterSet = OstaCharspec();
    PutDString(d->logicalVolumeIdentifier, sizeof d->logicalVolumeIdentifier, facts.label);
    d->implementationIdentifier = MakeRegid(RegidUse::kImplementation);
    FinishTag(block, kImplementationUseVolume, sizeof *d, location, crc);
}

void BuildPartition(std::uint8_t* block, std::uint32_t location, const VolumeFacts& facts, const CrcTable& crc)
{
    auto* d = At<PartitionDescriptor>(block);
    d->sequenceNumber = 2;
    d->flags = 1;
    d->contents = MakeRegid(RegidUse::kPartitionContents);
    // Access type 1 marks the partition as read-only.
    d->accessType = 1;
    d->startingLocation = kPartitionStart;
    // The block at partitionEnd is not part of the partition. With an end of 9743 and a start of
    // 257 the length is 9486.
    d->length = facts.partitionEnd - kPartitionStart;
    d->implementationIdentifier = MakeRegid(RegidUse::kImplementation);
    FinishTag(block, kPartition, sizeof *d, location, crc);
}

void BuildLogicalVolume(std::uint8_t* block, std::uint32_t location, const VolumeFacts& facts, const CrcTable& crc)
{
    auto* d = At<LogicalVolumeDescriptor>(block);
    d->sequenceNumber = 3;
    d->descriptorCharacterSet = OstaCharspec();
    PutDString(d->logicalVolumeIdentifier, sizeof d->logicalVolumeIdentifier, facts.label);
    d->logicalBlockSize = kBlockSize;
    d->domainIdentifier = MakeRegid(RegidUse::kDomain);
    // Two blocks: the file set descriptor and the block after it.
    d->fileSetLocation.length = 2 * kBlockSize;
    // Relative to the partition, so a file set at block 9741 is written as 9484.
    d->fileSetLocation.block = facts.fileSetBlock - kPartitionStart;
    d->mapTableLength = sizeof(Type1PartitionMap);
    d->numberOfPartitionMaps = 1;
    d->implementationIdentifier = MakeRegid(RegidUse::kImplementation);
    // An absolute location, just past the two sequences: with a partition end of 9743 they take
    // blocks 9744 to 9759 and 9760 to 9775, and this extent starts at 9776.
    d->integritySequence = {2 * kBlockSize, facts.partitionEnd + 33};
    // Type 1, the map's own length, volume 1 of the set as numbered in BuildPrimary, and partition
    // 0, the number that BuildPartition leaves in place.
    d->partitionMap = {1, sizeof(Type1PartitionMap), 1, 0};
    FinishTag(block, kLogicalVolume, sizeof *d, location, crc);
}

void BuildUnallocatedSpace(std::uint8_t* block, std::uint32_t location, const VolumeFacts&, const CrcTable& crc)
{
    // No free extents are listed, so the sequence number is the only field to set.
    At<UnallocatedSpaceDescriptor>(block)->sequenceNumber = 4;
    FinishTag(block, kUnallocatedSpace, sizeof(UnallocatedSpaceDescriptor), location, crc);
}

// Gives BuildTerminating the signature that the table below needs.
void BuildSequenceEnd(std::uint8_t* block, std::uint32_t location, const VolumeFacts&, const CrcTable& crc)
{
    BuildTerminating(block, location, crc);
}

using SequenceBuilder = void (*)(std::uint8_t*, std::uint32_t, const VolumeFacts&, const CrcTable&);
// The order fixes which descriptor an index yields and matches the sequence numbers set in the
// builders, so an entry must not be moved without renumbering.
constexpr SequenceBuilder kSequence[kSequenceDescriptors] = {
    BuildPrimary, BuildImplementationUse, BuildPartition, BuildLogicalVolume, BuildUnallocatedSpace, BuildSequenceEnd,
};

}  // namespace

std::uint32_t UnixSeconds(std::uint64_t fileTime)
{
    // File times count units of 100 nanoseconds from 1601. The first constant is the start of 1970
    // in those units and the second is one second, so 116444736010000000 gives 1. The time must
    // not lie before 1970, or the unsigned subtraction wraps.
    return static_cast<std::uint32_t>((fileTime - 116444736000000000ull) / 10000000ull);
}

void BuildVolumeStructure(std::uint8_t* block, const char* identifier)
{
    auto* d = At<VolumeStructureDescriptor>(block);
    // Copies exactly the field's size without a terminator, so the identifier must have at least
    // that many characters. This structure carries no tag.
    std::memcpy(d->identifier, identifier, sizeof d->identifier);
    d->structureVersion = 1;
}

void BuildAnchor(std::uint8_t* block, std::uint32_t location, std::uint32_t partitionEnd, const CrcTable& crc)
{
    auto* d = At<AnchorVolumeDescriptorPointer>(block);
    // Anchors of one volume differ only in their tags, since both extents depend on partitionEnd
    // alone: for 9743 they start at 9744 and 9760.
    d->mainSequence = {kSequenceLength, partitionEnd + 1};
    d->reserveSequence = {kSequenceLength, partitionEnd + 17};
    FinishTag(block, kAnchorPointer, sizeof *d, location, crc);
}

void BuildSequenceDescriptor(std::uint8_t* block, int index, std::uint32_t location, const VolumeFacts& facts,
                             const CrcTable& crc)
{
    // The index is not checked and must be from 0 to kSequenceDescriptors - 1.
    kSequence[index](block, location, facts, crc);
}

void BuildTerminating(std::uint8_t* block, std::uint32_t location, const CrcTable& crc)
{
    FinishTag(block, kTerminating, sizeof(TerminatingDescriptor), location, crc);
}

void BuildIntegrity(std::uint8_t* block, std::uint32_t location, const VolumeFacts& facts, const CrcTable& crc)
{
    auto* d = At<LogicalVolumeIntegrityDescriptor>(block);
    d->recordingTime = MakeTimestamp(facts.creationTime, facts.zoneOffset);
    // Type 1 records the volume as closed, that is, in a consistent state.
    d->integrityType = 1;
    // File Entries use their own block number as unique id, so this value is above all of them as
    // long as the file set lies after the last entry.
    d->nextUniqueId = facts.fileSetBlock;
    d->numberOfPartitions = 1;
    // The 46 bytes are the implementation identifier (32), the two counts (4 each) and the three
    // revisions (2 each), all set below.
    d->implementationUseLength = 46;
    d->sizeTable = facts.partitionEnd - kPartitionStart;
    d->implementationIdentifier = MakeRegid(RegidUse::kImplementation);
    d->numberOfFiles = facts.files;
    d->numberOfDirectories = facts.directories;
    // The revision is written as hexadecimal digits: 0x0102 is 1.02.
    d->minimumReadRevision = 0x0102;
    d->minimumWriteRevision = 0x0102;
    d->maximumWriteRevision = 0x0102;
    FinishTag(block, kLogicalVolumeIntegrity, sizeof *d, location, crc);
}

void BuildFileSet(std::uint8_t* block, const VolumeFacts& facts, const CrcTable& crc)
{
    auto* d = At<FileSetDescriptor>(block);
    d->recordingTime = MakeTimestamp(facts.creationTime, facts.zoneOffset);
    d->interchangeLevel = 3;
    d->maximumInterchangeLevel = 3;
    d->characterSetList = 1;
    d->maximumCharacterSetList = 1;
    d->logicalVolumeCharacterSet = OstaCharspec();
    PutDString(d->logicalVolumeIdentifier, sizeof d->logicalVolumeIdentifier, facts.label);
    d->fileSetCharacterSet = OstaCharspec();
    PutDString(d->fileSetIdentifier, sizeof d->fileSetIdentifier, facts.label);
    d->rootDirectoryIcb.length = kBlockSize;
    // This must be the block of the root's File Entry, not of its directory data, because readers
    // start from the entry to find the tree.
    d->rootDirectoryIcb.block = facts.rootEntryBlock - kPartitionStart;
    d->domainIdentifier = MakeRegid(RegidUse::kDomain);
    // The file set lies inside the partition, so its tag holds a partition-relative location,
    // whereas the sequence descriptors store the location their caller passes.
    FinishTag(block, kFileSet, sizeof *d, facts.fileSetBlock - kPartitionStart, crc);
}

}  // namespace zr::udf
