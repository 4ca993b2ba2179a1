// The on-disc structures of the volume, as they are stored: little-endian, packed, with the sizes
// the format fixes. Every field that the generator leaves alone stays zero.
#pragma once

#include <cstdint>

namespace zr::udf {

#pragma pack(push, 1)

// FinishTag completes the tag last, with the descriptor's length and block, because the CRC is
// taken over the finished content behind the tag.
struct Tag {
    std::uint16_t identifier;
    std::uint16_t version;
    std::uint8_t checksum;
    std::uint8_t reserved;
    std::uint16_t serialNumber;
    std::uint16_t crc;
    std::uint16_t crcLength;
    // Counted from the partition start for descriptors inside the partition, an absolute block
    // number for those outside it.
    std::uint32_t location;
};
static_assert(sizeof(Tag) == 16);

// Local time with its distance from UTC. MakeTimestamp spreads milliseconds over two fields: 237
// ms becomes 23 centiseconds and 70 hundredsOfMicroseconds, while microseconds stays zero.
struct Timestamp {
    // The type sits in the top 4 bits, the offset in minutes in the low 12 as a signed number.
    std::uint16_t typeAndZone;
    std::uint16_t year;
    std::uint8_t month;
    std::uint8_t day;
    std::uint8_t hour;
    std::uint8_t minute;
    std::uint8_t second;
    std::uint8_t centiseconds;
    std::uint8_t hundredsOfMicroseconds;
    std::uint8_t microseconds;
};
static_assert(sizeof(Timestamp) == 12);

struct Charspec {
    std::uint8_t type;
    char information[63];
};
static_assert(sizeof(Charspec) == 64);

// The identifier has no terminator when all 23 bytes are used; a shorter one is filled up with
// zeros.
struct Regid {
    std::uint8_t flags;
    char identifier[23];
    std::uint8_t suffix[8];
};
static_assert(sizeof(Regid) == 32);

struct ExtentAd {
    std::uint32_t length;
    std::uint32_t location;
};
static_assert(sizeof(ExtentAd) == 8);

// One piece of a node's data, in the same partition as its File Entry: length in bytes, position
// in blocks from the partition start.
struct ShortAd {
    std::uint32_t length;
    std::uint32_t position;
};
static_assert(sizeof(ShortAd) == 8);

// Names the partition as well, so it also serves from outside one, as when LogicalVolumeDescriptor
// leads to the file set.
struct LongAd {
    std::uint32_t length;
    std::uint32_t block;
    std::uint16_t partition;
    std::uint8_t implementationUse[6];
};
static_assert(sizeof(LongAd) == 16);

struct VolumeStructureDescriptor {
    std::uint8_t structureType;
    char identifier[5];
    std::uint8_t structureVersion;
};
static_assert(sizeof(VolumeStructureDescriptor) == 7);

// The entry point of a volume: it leads to the two copies of the descriptor sequence, which
// WriteTail starts 16 blocks apart.
struct AnchorVolumeDescriptorPointer {
    Tag tag;
    ExtentAd mainSequence;
    ExtentAd reserveSequence;
    std::uint8_t reserved[480];
};
static_assert(sizeof(AnchorVolumeDescriptorPointer) == 512);

struct PrimaryVolumeDescriptor {
    Tag tag;
    std::uint32_t sequenceNumber;
    std::uint32_t primaryNumber;
    // A d-string: with the compression identifier in front and the count in the last byte, 30
    // one-byte or 15 two-byte characters fit.
    std::uint8_t volumeIdentifier[32];
    std::uint16_t volumeSequenceNumber;
    std::uint16_t maximumVolumeSequenceNumber;
    std::uint16_t interchangeLevel;
    std::uint16_t maximumInterchangeLevel;
    std::uint32_t characterSetList;
    std::uint32_t maximumCharacterSetList;
    std::uint8_t volumeSetIdentifier[128];
    Charspec descriptorCharacterSet;
    Charspec explanatoryCharacterSet;
    ExtentAd volumeAbstract;
    ExtentAd copyrightNotice;
    Regid applicationIdentifier;
    Timestamp recordingTime;
    Regid implementationIdentifier;
    std::uint8_t implementationUse[64];
    std::uint32_t predecessorLocation;
    std::uint16_t flags;
    std::uint8_t reserved[22];
};
static_assert(sizeof(PrimaryVolumeDescriptor) == 512);

struct ImplementationUseVolumeDescriptor {
    Tag tag;
    std::uint32_t sequenceNumber;
    Regid identifier;
    Charspec logicalVolumeCharacterSet;
    std::uint8_t logicalVolumeIdentifier[128];
    std::uint8_t logicalVolumeInformation[3][36];
    Regid implementationIdentifier;
    std::uint8_t implementationUse[128];
};
static_assert(sizeof(ImplementationUseVolumeDescriptor) == 512);

// startingLocation is absolute and is the zero point for the block numbers in ShortAd and LongAd;
// length counts blocks.
struct PartitionDescriptor {
    Tag tag;
    std::uint32_t sequenceNumber;
    std::uint16_t flags;
    std::uint16_t partitionNumber;
    Regid contents;
    std::uint8_t contentsUse[128];
    std::uint32_t accessType;
    std::uint32_t startingLocation;
    std::uint32_t length;
    Regid implementationIdentifier;
    std::uint8_t implementationUse[128];
    std::uint8_t reserved[156];
};
static_assert(sizeof(PartitionDescriptor) == 512);

struct Type1PartitionMap {
    std::uint8_t type;
    std::uint8_t length;
    std::uint16_t volumeSequenceNumber;
    std::uint16_t partitionNumber;
};
static_assert(sizeof(Type1PartitionMap) == 6);

// The one partition map is part of the structure: 440 bytes before it and its own 6 make the
// asserted 446.
struct LogicalVolumeDescriptor {
    Tag tag;
    std::uint32_t sequenceNumber;
    Charspec descriptorCharacterSet;
    std::uint8_t logicalVolumeIdentifier[128];
    std::uint32_t logicalBlockSize;
    Regid domainIdentifier;
    LongAd fileSetLocation;
    std::uint32_t mapTableLength;
    std::uint32_t numberOfPartitionMaps;
    Regid implementationIdentifier;
    std::uint8_t implementationUse[128];
    ExtentAd integritySequence;
    Type1PartitionMap partitionMap;
};
static_assert(sizeof(LogicalVolumeDescriptor) == 446);

struct UnallocatedSpaceDescriptor {
    Tag tag;
    std::uint32_t sequenceNumber;
    std::uint32_t numberOfAllocationDescriptors;
};
static_assert(sizeof(UnallocatedSpaceDescriptor) == 24);

struct TerminatingDescriptor {
    Tag tag;
    std::uint8_t reserved[496];
};
static_assert(sizeof(TerminatingDescriptor) == 512);

// The two tables hold one number each because there is one partition; the format has an entry per
// partition. The part from implementationIdentifier to the end takes 32 + 4 + 4 + 2 + 2 + 2 = 46
// bytes.
struct LogicalVolumeIntegrityDescriptor {
    Tag tag;
    Timestamp recordingTime;
    std::uint32_t integrityType;
    ExtentAd nextIntegrityExtent;
    std::uint64_t nextUniqueId;
    std::uint8_t contentsUseRest[24];
    std::uint32_t numberOfPartitions;
    std::uint32_t implementationUseLength;
    std::uint32_t freeSpaceTable;
    std::uint32_t sizeTable;
    Regid implementationIdentifier;
    std::uint32_t numberOfFiles;
    std::uint32_t numberOfDirectories;
    std::uint16_t minimumReadRevision;
    std::uint16_t minimumWriteRevision;
    std::uint16_t maximumWriteRevision;
};
static_assert(sizeof(LogicalVolumeIntegrityDescriptor) == 134);

struct FileSetDescriptor {
    Tag tag;
    Timestamp recordingTime;
    std::uint16_t interchangeLevel;
    std::uint16_t maximumInterchangeLevel;
    std::uint32_t characterSetList;
    std::uint32_t maximumCharacterSetList;
    std::uint32_t fileSetNumber;
    std::uint32_t fileSetDescriptorNumber;
    Charspec logicalVolumeCharacterSet;
    std::uint8_t logicalVolumeIdentifier[128];
    Charspec fileSetCharacterSet;
    std::uint8_t fileSetIdentifier[32];
    std::uint8_t copyrightFileIdentifier[32];
    std::uint8_t abstractFileIdentifier[32];
    LongAd rootDirectoryIcb;
    Regid domainIdentifier;
    LongAd nextExtent;
    std::uint8_t reserved[48];
};
static_assert(sizeof(FileSetDescriptor) == 512);

// The low three bits of flags tell which kind of allocation descriptor the File Entry carries, so
// they must agree with the ShortAd array that PutExtents writes.
struct IcbTag {
    std::uint32_t priorRecordedEntries;
    std::uint16_t strategyType;
    std::uint16_t strategyParameter;
    std::uint16_t maximumEntries;
    std::uint8_t reserved;
    std::uint8_t fileType;
    std::uint8_t parentIcbLocation[6];
    std::uint16_t flags;
};
static_assert(sizeof(IcbTag) == 20);

// The fixed part; the allocation descriptors follow it.
struct FileEntry {
    Tag tag;
    IcbTag icbTag;
    std::uint32_t uid;
    std::uint32_t gid;
    std::uint32_t permissions;
    std::uint16_t fileLinkCount;
    std::uint8_t recordFormat;
    std::uint8_t recordDisplayAttributes;
    std::uint32_t recordLength;
    std::uint64_t informationLength;
    std::uint64_t logicalBlocksRecorded;
    Timestamp accessTime;
    Timestamp modificationTime;
    Timestamp attributeTime;
    std::uint32_t checkpoint;
    LongAd extendedAttributeIcb;
    Regid implementationIdentifier;
    std::uint64_t uniqueId;
    // Left at zero by BuildFileEntry, which is why the allocation descriptors can start directly
    // at byte 176.
    std::uint32_t extendedAttributesLength;
    std::uint32_t allocationDescriptorsLength;
};
// In a 2048-byte block this leaves 1872 bytes, room for 234 descriptors of 8 bytes, which is
// kMaxExtents.
static_assert(sizeof(FileEntry) == 176);

// The fixed part; the file identifier and its padding follow it.
struct FileIdentifierDescriptor {
    Tag tag;
    std::uint16_t fileVersionNumber;
    std::uint8_t fileCharacteristics;
    // Lies at byte 19 of the record (16 + 2 + 1), where AddNode writes it by index. It is one
    // byte, so an encoded name can take at most 255.
    std::uint8_t fileIdentifierLength;
    LongAd icb;
    std::uint16_t implementationUseLength;
};
// AddNode puts the name directly after these 38 bytes, which is right only while
// implementationUseLength is zero.
static_assert(sizeof(FileIdentifierDescriptor) == 38);

#pragma pack(pop)

// Numbers below 256 mark volume structures, those from 256 on the file structures inside the
// partition; kTerminating is written in both places.
enum TagIdentifier : std::uint16_t {
    kPrimaryVolume = 1,
    kAnchorPointer = 2,
    kImplementationUseVolume = 4,
    kPartition = 5,
    kLogicalVolume = 6,
    kUnallocatedSpace = 7,
    kTerminating = 8,
    kLogicalVolumeIntegrity = 9,
    kFileSet = 256,
    kFileIdentifier = 257,
    kFileEntryTag = 261,
};

}  // namespace zr::udf
