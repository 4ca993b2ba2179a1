// The generator of a read-only UDF 1.02 volume, emitted as one forward stream: file data as the
// caller supplies it, then, at the flush, every File Entry, directory and volume structure. The
// stream goes to a sink, so that the same generator serves an image file and a write-once disc.
//
// Calling order: nodes (parents first); optionally EnforceVolumeSize; for each file WriteNodeData
// one or more times and CloseNodeFile; Flush once. A call that would corrupt the image is refused
// and emits nothing.
#pragma once

#include "block_stream.h"
#include "encodings.h"
#include "tag.h"
#include "virtual_memory.h"
#include "volume_descriptors.h"
#include "zr_win32.h"

#include <cstdint>
#include <memory>
#include <vector>

// A directory or file of the tree. It belongs to the generator and lives as long as it does.
struct ZrUdfNode {
    bool isDirectory;
    // A file whose data was written and closed takes no more data.
    bool closed = false;
    ZrUdfNode* parent;
    // The File Identifier Descriptor by which the parent names this node: the fixed part, the name
    // and the padding. The tag and the target are completed when the parent is written.
    zr::udf::Bytes identifier;
    // A file's data, or a directory's stream of File Identifier Descriptors, in bytes.
    std::uint64_t size;
    // A file's last-access and last-write times; a directory's time, twice.
    std::uint64_t firstTime;
    std::uint64_t secondTime;
    std::uint32_t startBlock = 0;
    std::uint32_t entryBlock = 0;
    std::vector<ZrUdfNode*> children;
    std::uint32_t childDirectories = 0;
};

namespace zr::udf {

// Set in sinkCapabilities when the sink takes zero runs (a null data address).
constexpr std::uint32_t kSinkZeroRuns = 0x1;

struct UdfGeneratorParams {
    SinkFunction sink;
    void* sinkUser;
    const wchar_t* label;
    std::uint32_t labelLength;
    // Only 2048 is supported.
    std::uint32_t blockSize;
    // A whole number of blocks that collect before the sink is called.
    std::uint32_t bufferSize;
    // Of the buffer; a caller's data at this alignment can pass to the sink without a copy.
    std::uint32_t bufferAlignment;
    std::uint32_t sinkCapabilities;
};

class UdfGenerator {
public:
    // Null when memory or the time-zone information is not available, or the parameters are unusable.
    static std::unique_ptr<UdfGenerator> Create(const UdfGeneratorParams& params);

    // Times are file times, 0 for now. Null when memory is short, the parent is a file, or the size
    // was enforced or the image flushed already.
    ZrUdfNode* AddDirectory(ZrUdfNode* parent, const wchar_t* name, std::uint32_t length, std::uint64_t time);
    ZrUdfNode* AddFile(ZrUdfNode* parent, const wchar_t* name, std::uint32_t length, std::uint64_t accessTime,
                       std::uint64_t writeTime);

    // -87 for anything but the open file or a new one (while none is open), after the flush, or
    // for a file that would need more extents than a File Entry holds; -112 past the data limit or
    // when the enforced size cannot hold the tree; otherwise 0 or a sink status.
    Status WriteNodeData(ZrUdfNode* node, const void* data, std::uint32_t length);
    // -87 unless `node` is the open file.
    Status CloseNodeFile(ZrUdfNode* node);

    // Sizes the volume for the present tree; returns the offset that file data may not pass, or 0
    // when the size leaves the volume unenforced (less than a block) or is unusable (smaller than
    // the tree's overhead, or given after data was written), which makes later writes and the
    // flush fail.
    std::uint64_t EnforceVolumeSize(std::uint64_t bytes);
    // Bytes of volume structures and metadata of the present tree.
    std::uint64_t GetOverhead() const;
    // Bytes that Flush will still emit after the data written so far.
    std::uint64_t GetFlushSize() const;
    // -87 while a file is open or after a first flush.
    Status Flush();

    std::uint32_t files() const { return files_; }
    std::uint32_t directories() const { return directories_; }

private:
    UdfGenerator(const UdfGeneratorParams& params, VirtualMemory memory, std::uint8_t* buffer);

    ZrUdfNode* AddNode(ZrUdfNode* parent, bool directory, const wchar_t* name, std::uint32_t length,
                       std::uint64_t firstTime, std::uint64_t secondTime);
    std::uint64_t MetadataBlocks() const;
    Status WriteHead();
    Status WriteFileEntries();
    void PlaceDirectories();
    Status WriteDirectory(ZrUdfNode& directory);
    Status WriteEntry(const ZrUdfNode& node);
    Status WriteFileSet();
    Status WriteTail();
    VolumeFacts Facts() const;

    std::wstring label_;
    std::uint32_t blockSize_;
    std::uint32_t bufferSize_;
    std::uint32_t bufferAlignment_;
    VirtualMemory memory_;
    BlockStream stream_;
    bool started_ = false;
    bool flushed_ = false;
    bool sizeEnforced_ = false;
    // Why writes and the flush are refused after an unusable enforcement; 0 when they are not.
    Status refusal_ = 0;
    std::uint64_t creationTime_;
    int zoneOffset_ = 0;
    CrcTable crc_;
    std::uint32_t files_ = 0;
    std::uint32_t directories_ = 1;
    // In creation order; the node list of the format is this, newest first.
    std::vector<std::unique_ptr<ZrUdfNode>> nodes_;
    ZrUdfNode* root_ = nullptr;
    ZrUdfNode* openFile_ = nullptr;
    std::uint32_t fileSetBlock_ = 0;
    std::uint32_t partitionEnd_ = 0;
    std::uint64_t dataLimit_ = 0;
};

}  // namespace zr::udf
