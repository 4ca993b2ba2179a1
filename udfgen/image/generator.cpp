/*
 * Builds a UDF image front to back: file data goes out as it arrives, while names, sizes and block
 * numbers stay in a tree of nodes until Flush writes them behind the data. The head goes out with
 * the first write or, failing one, in Flush. nodes_ owns the nodes, each parent ahead of its
 * children, and is walked backwards for output. EnforceVolumeSize fixes the layout in advance
 * through dataLimit_, fileSetBlock_ and partitionEnd_; without it, the last two are set when the
 * file set is reached.
 */
#include "generator.h"

#include "file_descriptors.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace zr::udf {

namespace {

constexpr std::uint32_t kBlockSize = 2048;
// Blocks 0 to 256: the system area, the three structure descriptors, and block 256.
constexpr std::uint32_t kHeadBlocks = 257;
// The File Set Descriptor and its Terminating Descriptor, then the 257 blocks of the tail.
constexpr std::uint32_t kFlushFixedBlocks = 259;
constexpr std::uint32_t kOverheadFixedBlocks = kHeadBlocks + kFlushFixedBlocks;
constexpr std::uint32_t kAnchorBlock = 256;
constexpr std::uint32_t kSystemAreaBlocks = 32766 / kBlockSize + 1;
// Each sequence has 16 blocks, so this and kSequenceDescriptors must add up to 16.
constexpr std::uint32_t kSequenceZeroBlocks = 10;
constexpr std::uint32_t kTailZeroBlocks = 221;
constexpr std::size_t kFixedIdentifier = 38;
constexpr Status kInvalid = -87;
constexpr Status kFull = -112;

std::uint64_t Now()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return (std::uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime;
}

std::uint64_t BlocksOf(std::uint64_t bytes)
{
    return (bytes + kBlockSize - 1) / kBlockSize;
}

// Room for one more element, growing geometrically, so that the push that follows cannot throw.
template <typename T>
void ReserveOneMore(std::vector<T>& items)
{
    if (items.size() == items.capacity()) items.reserve(std::max<std::size_t>(4, 2 * items.size()));
}

}  // namespace

std::unique_ptr<UdfGenerator> UdfGenerator::Create(const UdfGeneratorParams& params)
{
    if (params.blockSize != kBlockSize || params.bufferSize < kBlockSize || params.bufferSize % kBlockSize != 0 ||
        params.bufferAlignment == 0)
        return nullptr;
    long bias = 0, daylightBias = 0;
    if (!ReadTimeZoneBias(&bias, &daylightBias)) return nullptr;
    const DWORD granularity = AllocationGranularity();
    // The memory is expected to start at a multiple of the granularity. With a granularity of
    // 65536 and an alignment of 1048576, rounding up can skip 983040 bytes, so that much more is
    // reserved.
    const std::size_t slack = params.bufferAlignment > granularity ? params.bufferAlignment - granularity : 0;
    VirtualMemory memory(params.bufferSize + slack);
    if (!memory) return nullptr;
    const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(memory.get());
    const std::uintptr_t aligned =
        (base + params.bufferAlignment - 1) / params.bufferAlignment * params.bufferAlignment;
    std::unique_ptr<UdfGenerator> generator(
        new (std::nothrow) UdfGenerator(params, std::move(memory), reinterpret_cast<std::uint8_t*>(aligned)));
    if (!generator) return nullptr;
    // Windows gives a bias as UTC minus local time, so the sign is turned: -60 and -60 make +120
    // minutes.
    generator->zoneOffset_ = static_cast<int>(-(bias + daylightBias));
    return generator;
}

UdfGenerator::UdfGenerator(const UdfGeneratorParams& params, VirtualMemory memory, std::uint8_t* buffer)
    : label_(params.label, params.labelLength),
      blockSize_(params.blockSize),
      bufferSize_(params.bufferSize),
      bufferAlignment_(params.bufferAlignment),
      memory_(std::move(memory)),
      stream_(params.sink, params.sinkUser, params.blockSize, buffer, params.bufferSize,
              (params.sinkCapabilities & kSinkZeroRuns) != 0),
      creationTime_(Now())
{
    auto root = std::make_unique<ZrUdfNode>();
    root->isDirectory = true;
    // The root is its own parent, so its parent entry leads back to itself without a special case
    // in WriteDirectory.
    root->parent = root.get();
    root->size = kParentEntrySize;
    root->firstTime = root->secondTime = creationTime_;
    root_ = root.get();
    nodes_.push_back(std::move(root));
}

ZrUdfNode* UdfGenerator::AddDirectory(ZrUdfNode* parent, const wchar_t* name, std::uint32_t length, std::uint64_t time)
{
    const std::uint64_t when = time ? time : Now();
    return AddNode(parent, true, name, length, when, when);
}

ZrUdfNode* UdfGenerator::AddFile(ZrUdfNode* parent, const wchar_t* name, std::uint32_t length, std::uint64_t accessTime,
                                 std::uint64_t writeTime)
{
    return AddNode(parent, false, name, length, accessTime ? accessTime : Now(), writeTime ? writeTime : Now());
}

ZrUdfNode* UdfGenerator::AddNode(ZrUdfNode* parent, bool directory, const wchar_t* name, std::uint32_t length,
                                 std::uint64_t firstTime, std::uint64_t secondTime)
{
    if (!parent) parent = root_;
    // An enforced size freezes the tree, because one more node would change MetadataBlocks and
    // with it the limit already handed out.
    if (!parent->isDirectory || sizeEnforced_ || flushed_) return nullptr;
    try {
        const std::wstring cut = CutFileName(name, length);
        const Bytes characters = EncodeDCharacters(cut.data(), cut.size());
        // Rounded up to a multiple of 4: ten one-byte characters encode to 11 bytes, and 11 + 38 =
        // 49 becomes 52.
        const std::size_t recordSize = (characters.size() + kFixedIdentifier + 3) & ~std::size_t{3};
        auto node = std::make_unique<ZrUdfNode>();
        node->isDirectory = directory;
        node->parent = parent;
        node->identifier.assign(recordSize, 0);
        node->identifier[19] = static_cast<std::uint8_t>(characters.size());
        std::memcpy(&node->identifier[kFixedIdentifier], characters.data(), characters.size());
        node->size = directory ? kParentEntrySize : 0;
        node->firstTime = firstTime;
        node->secondTime = secondTime;
        // Both vectors get their room before either is changed, so running out of memory leaves
        // the tree as it was.
        ReserveOneMore(parent->children);
        ReserveOneMore(nodes_);
        ZrUdfNode* added = node.get();
        nodes_.push_back(std::move(node));
        parent->children.push_back(added);
        parent->size += recordSize;
        if (directory) {
            ++parent->childDirectories;
            ++directories_;
        } else {
            ++files_;
        }
        return added;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// One File Entry for each node, and the data blocks of the directories. A root with 60 files of
// 52-byte records holds 40 + 60 * 52 = 3160 bytes, so the count is 61 + 2 = 63.
std::uint64_t UdfGenerator::MetadataBlocks() const
{
    std::uint64_t blocks = nodes_.size();
    for (const auto& node : nodes_) {
        if (node->isDirectory) blocks += BlocksOf(node->size);
    }
    return blocks;
}

Status UdfGenerator::WriteNodeData(ZrUdfNode* node, const void* data, std::uint32_t length)
{
    if (!node || node->isDirectory || node->closed || flushed_) return kInvalid;
    if (openFile_ && openFile_ != node) return kInvalid;
    if (refusal_) return refusal_;
    if (node->size + length > kMaxNodeSize) return kInvalid;
    openFile_ = node;
    // The first data follows the head, which is not emitted yet.
    const std::uint64_t start = started_ ? stream_.position() : std::uint64_t{kHeadBlocks} * blockSize_;
    // The limit lies on a block boundary, so data that fits cannot pass it through the padding in
    // CloseNodeFile either.
    if (dataLimit_ && start + length > dataLimit_) return kFull;
    if (!started_) {
        started_ = true;
        if (Status status = WriteHead()) return status;
    }
    if (length == 0) return 0;
    // Zero can mean unset because block 0 belongs to the head.
    if (node->startBlock == 0) node->startBlock = stream_.block();
    auto* bytes = static_cast<const std::uint8_t*>(data);
    // Tops up a part-filled buffer first. Either the data ends here or the buffer is passed on, so
    // PassDirect finds it empty.
    if (stream_.fill() > 0) {
        const std::uint32_t piece = std::min(length, bufferSize_ - stream_.fill());
        node->size += piece;
        if (Status status = stream_.Append(bytes, piece)) return status;
        bytes += piece;
        length -= piece;
    }
    while (length > 0) {
        // Tested anew for each buffer, as the pointer stays aligned only when bufferSize_ is a
        // multiple of bufferAlignment_. Once the test fails, the whole rest is copied.
        if (length >= bufferSize_ && reinterpret_cast<std::uintptr_t>(bytes) % bufferAlignment_ == 0) {
            node->size += bufferSize_;
            if (Status status = stream_.PassDirect(bytes)) return status;
            bytes += bufferSize_;
            length -= bufferSize_;
        } else {
            node->size += length;
            return stream_.Append(bytes, length);
        }
    }
    return 0;
}

// The padding puts the next file on a block boundary, which startBlock relies on. A file that was
// never written was never opened, so closing it gives kInvalid.
Status UdfGenerator::CloseNodeFile(ZrUdfNode* node)
{
    if (!openFile_ || openFile_ != node) return kInvalid;
    openFile_ = nullptr;
    node->closed = true;
    return stream_.PadToBlock();
}

// Returns the image offset where file data must end, or 0 for no limit or a refusal; later writes
// and Flush return the refusal. With 2000 blocks, a one-block root directory and one file,
// metadata takes 3 blocks, room is 2000 - 259 - 3 = 1738, and the limit is 3559424 bytes.
std::uint64_t UdfGenerator::EnforceVolumeSize(std::uint64_t bytes)
{
    if (flushed_) return 0;
    const std::uint64_t total = bytes / blockSize_;
    dataLimit_ = 0;
    sizeEnforced_ = total > 0;
    refusal_ = 0;
    if (total == 0) return 0;
    const std::int64_t room =
        static_cast<std::int64_t>(total) - kFlushFixedBlocks - static_cast<std::int64_t>(MetadataBlocks());
    // The head depends on the limit and cannot change once emitted; block numbers are 32 bits
    // wide.
    if (started_ || total > UINT32_MAX) {
        refusal_ = kInvalid;
    } else if (room < kHeadBlocks) {
        refusal_ = kFull;
    }
    if (refusal_) return 0;
    // Must come out as fileSetBlock_ + 2, which needs kPartitionStart to equal the 257 blocks of
    // the tail.
    partitionEnd_ = static_cast<std::uint32_t>(total - kPartitionStart);
    fileSetBlock_ = static_cast<std::uint32_t>(total - kFlushFixedBlocks);
    dataLimit_ = static_cast<std::uint64_t>(room) * blockSize_;
    return dataLimit_;
}

std::uint64_t UdfGenerator::GetOverhead() const
{
    if (dataLimit_) return (std::uint64_t{fileSetBlock_} + kOverheadFixedBlocks) * blockSize_ - dataLimit_;
    return (kOverheadFixedBlocks + MetadataBlocks()) * blockSize_;
}

std::uint64_t UdfGenerator::GetFlushSize() const
{
    if (dataLimit_) {
        // Zero blocks will fill the unused data room. With 2000 blocks in all, a limit at block
        // 1738 and the stream at block 1000, 738 + 1741 + 259 - 1738 = 1000 blocks remain.
        const std::uint64_t zeroBlocks = (dataLimit_ - stream_.position()) / blockSize_;
        return (zeroBlocks + fileSetBlock_ + kFlushFixedBlocks) * blockSize_ - dataLimit_;
    }
    return (kFlushFixedBlocks + MetadataBlocks()) * blockSize_;
}

Status UdfGenerator::Flush()
{
    if (flushed_ || openFile_) return kInvalid;
    if (refusal_) return refusal_;
    // Set before the first output, so a Flush that fails cannot be run again.
    flushed_ = true;
    if (!started_) {
        started_ = true;
        if (Status status = WriteHead()) return status;
    }
    if (dataLimit_) {
        if (Status status = stream_.ZeroBlocks((dataLimit_ - stream_.position()) / blockSize_)) return status;
    }
    // Directory records hold the block of each child's File Entry, so the entries of files go
    // first. Directories refer to each other both upwards and downwards, so all of them are placed
    // before one is written.
    if (Status status = WriteFileEntries()) return status;
    PlaceDirectories();
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
        if (!(*node)->isDirectory) continue;
        if (Status status = WriteDirectory(**node)) return status;
    }
    if (Status status = WriteFileSet()) return status;
    if (Status status = WriteTail()) return status;
    return stream_.Drain();
}

// Blocks 0 to 15 are zero, and 16 to 18 take the identifiers. Without an enforced size the
// partition end is not known yet, so 238 zero blocks follow and block 256 stays empty; with one,
// 237 zero blocks lead up to the anchor.
Status UdfGenerator::WriteHead()
{
    if (Status status = stream_.ZeroBlocks(kSystemAreaBlocks)) return status;
    for (const char* identifier : {"BEA01", "NSR02", "TEA01"}) {
        BuildVolumeStructure(stream_.NextBlock(), identifier);
        if (Status status = stream_.TakeBlock()) return status;
    }
    if (!dataLimit_) return stream_.ZeroBlocks(kHeadBlocks - stream_.block());
    if (Status status = stream_.ZeroBlocks(kAnchorBlock - stream_.block())) return status;
    BuildAnchor(stream_.NextBlock(), kAnchorBlock, partitionEnd_, crc_);
    return stream_.TakeBlock();
}

Status UdfGenerator::WriteEntry(const ZrUdfNode& node)
{
    const EntryFacts facts{
        node.isDirectory, node.size,       node.startBlock,
        node.firstTime,   node.secondTime, static_cast<std::uint16_t>(node.isDirectory ? 1 + node.childDirectories : 1),
        node.entryBlock,  &node == root_,  zoneOffset_};
    BuildFileEntry(stream_.NextBlock(), facts, crc_);
    return stream_.TakeBlock();
}

Status UdfGenerator::WriteFileEntries()
{
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
        if ((*node)->isDirectory) continue;
        (*node)->entryBlock = stream_.block();
        if (Status status = WriteEntry(**node)) return status;
    }
    return 0;
}

// Must walk in the same order as the directory loop in Flush. From block 500, a directory with one
// data block gets its entry at 500 and its data at 501, and the next starts at 502.
void UdfGenerator::PlaceDirectories()
{
    std::uint32_t block = stream_.block();
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
        if (!(*node)->isDirectory) continue;
        (*node)->entryBlock = block;
        (*node)->startBlock = block + 1;
        block += 1 + static_cast<std::uint32_t>(BlocksOf((*node)->size));
    }
}

// The bytes appended, 40 and then each child's record, add up to the size that AddNode counted, so
// the padding ends where PlaceDirectories put the next directory.
Status UdfGenerator::WriteDirectory(ZrUdfNode& directory)
{
    if (Status status = WriteEntry(directory)) return status;
    std::uint8_t parent[kParentEntrySize] = {};
    FinishFileIdentifier(parent, sizeof parent, kTargetIsDirectory | kParentEntry, directory.parent->entryBlock,
                         stream_.block(), crc_);
    if (Status status = stream_.Append(parent, sizeof parent)) return status;
    for (ZrUdfNode* child : directory.children) {
        Bytes& record = child->identifier;
        FinishFileIdentifier(record.data(), record.size(), child->isDirectory ? kTargetIsDirectory : 0,
                             child->entryBlock, stream_.block(), crc_);
        if (Status status = stream_.Append(record.data(), record.size())) return status;
    }
    return stream_.PadToBlock();
}

VolumeFacts UdfGenerator::Facts() const
{
    return {label_, creationTime_, zoneOffset_, partitionEnd_, fileSetBlock_, root_->entryBlock, files_, directories_};
}

Status UdfGenerator::WriteFileSet()
{
    // Without an enforced size the place is known only now, and the two blocks written here end
    // the partition. With one, the zero fill in Flush has already made the stream arrive at the
    // planned block.
    if (!dataLimit_) {
        fileSetBlock_ = stream_.block();
        partitionEnd_ = fileSetBlock_ + 2;
    }
    BuildFileSet(stream_.NextBlock(), Facts(), crc_);
    if (Status status = stream_.TakeBlock()) return status;
    BuildTerminating(stream_.NextBlock(), stream_.block() - kPartitionStart, crc_);
    return stream_.TakeBlock();
}

// Counted from end: an anchor at 0, the sequences at 1 and 17, integrity at 33, its terminator at
// 34, zeros from 35 to 255 and another anchor at 256. The block numbers passed to the builders
// must match the stream's position, so a change in one count moves all that follows.
Status UdfGenerator::WriteTail()
{
    const VolumeFacts facts = Facts();
    const std::uint32_t end = partitionEnd_;
    BuildAnchor(stream_.NextBlock(), end, end, crc_);
    if (Status status = stream_.TakeBlock()) return status;
    for (std::uint32_t sequence : {end + 1, end + 17}) {
        for (int index = 0; index < kSequenceDescriptors; ++index) {
            BuildSequenceDescriptor(stream_.NextBlock(), index, sequence + index, facts, crc_);
            if (Status status = stream_.TakeBlock()) return status;
        }
        if (Status status = stream_.ZeroBlocks(kSequenceZeroBlocks)) return status;
    }
    BuildIntegrity(stream_.NextBlock(), end + 33, facts, crc_);
    if (Status status = stream_.TakeBlock()) return status;
    BuildTerminating(stream_.NextBlock(), end + 34, crc_);
    if (Status status = stream_.TakeBlock()) return status;
    if (Status status = stream_.ZeroBlocks(kTailZeroBlocks)) return status;
    BuildAnchor(stream_.NextBlock(), end + 256, end, crc_);
    if (Status status = stream_.TakeBlock()) return status;
    return 0;
}

}  // namespace zr::udf
