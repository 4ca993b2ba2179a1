/*
 * Runs whole images through the generator into memory, then compares block numbers, tags and sizes
 * with a layout worked out by hand. Make ties a generator to a MemorySink, which rebuilds the
 * image from the calls it receives and counts those of a wrong shape, and At reads a structure at
 * a given block of the result. The sink must outlive its generator, since its address is handed
 * over at creation.
 */
#include "descriptors.h"
#include "generator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace zr::udf {
namespace {

constexpr std::uint32_t kBlock = 2048;

// Collects the stream as the sink sees it.
struct MemorySink {
    std::vector<std::uint8_t> image;
    std::vector<std::uint64_t> calls;
    int zeroRuns = 0;
    int misshapen = 0;
    std::uint32_t bufferSize = 0;

    // Accepts every call and records faults in misshapen instead of returning an error, so that
    // the generator runs to its end and the test can judge the whole stream.
    static Status Take(void* user, const void* data, std::uint64_t length)
    {
        auto& sink = *static_cast<MemorySink*>(user);
        sink.calls.push_back(length);
        if (length % kBlock != 0) ++sink.misshapen;
        if (!data) {
            ++sink.zeroRuns;
            // A null address stands for a run of zeros. Resizing appends them, so the image is the
            // same as if they had been sent as data.
            sink.image.resize(sink.image.size() + length);
            return 0;
        }
        // Only calls with data are bound by the buffer's size; a zero run may be longer.
        if (length > sink.bufferSize) ++sink.misshapen;
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        sink.image.insert(sink.image.end(), bytes, bytes + length);
        return 0;
    }
};

std::unique_ptr<UdfGenerator> Make(MemorySink& sink, std::uint32_t bufferSize, bool zeroRuns)
{
    sink.bufferSize = bufferSize;
    const UdfGeneratorParams params{MemorySink::Take, &sink,      L"Label", 5,
                                    kBlock,           bufferSize, kBlock,   zeroRuns ? kSinkZeroRuns : 0};
    return UdfGenerator::Create(params);
}

template <typename T>
const T& At(const std::vector<std::uint8_t>& image, std::uint64_t block)
{
    // The bounds check covers the first byte only, so the block must hold the whole of T.
    return *reinterpret_cast<const T*>(&image.at(block * kBlock));
}

TEST(Generator, LongZeroRunsGoToASinkThatTakesThem)
{
    MemorySink plain, runs;
    auto a = Make(plain, 8 * kBlock, false);
    auto b = Make(runs, 8 * kBlock, true);
    ASSERT_TRUE(a && b);
    // 1,048,576,000 bytes: T = 512,000 blocks, P = 511,743, the file set at 511,741.
    EXPECT_EQ(a->EnforceVolumeSize(1048576000ull), (512000ull - 259 - 1 - 1) * kBlock);
    // The difference is 518 blocks: 257 up to the first anchor, 2 for the file set, 257 from P to
    // the end, and 2 for the root's File Entry and directory.
    EXPECT_EQ(a->GetOverhead(), (511741ull + 516) * kBlock - (512000ull - 261) * kBlock);
    // A volume of 10,000 blocks: P = 9,743.
    for (auto* g : {a.get(), b.get()}) {
        // For the first generator this replaces the size set above, which is allowed while no data
        // has been written.
        EXPECT_EQ(g->EnforceVolumeSize(10000ull * kBlock), (10000ull - 261) * kBlock);
        ASSERT_EQ(g->Flush(), 0);
    }
    EXPECT_EQ(plain.zeroRuns, 0);
    EXPECT_GT(runs.zeroRuns, 0);
    // Sent as data, 10,000 blocks through a buffer of 8 would need at least 1250 calls.
    EXPECT_LT(runs.calls.size(), 100u);
    for (MemorySink* sink : {&plain, &runs}) {
        EXPECT_EQ(sink->image.size(), 10000u * kBlock);
        EXPECT_EQ(sink->misshapen, 0);
        // The anchors lie at block 256, at P and at the last block, and all of them name P + 1 as
        // the start of the main sequence.
        for (std::uint64_t block : {256ull, 9743ull, 9999ull}) {
            EXPECT_EQ(At<Tag>(sink->image, block).identifier, kAnchorPointer) << block;
            EXPECT_EQ(At<AnchorVolumeDescriptorPointer>(sink->image, block).mainSequence.location, 9744u);
        }
        EXPECT_EQ(At<Tag>(sink->image, 9741).identifier, kFileSet);
    }
}

TEST(Generator, FilesLieInAdjacentRunsAndTheNewestEntryComesFirst)
{
    MemorySink sink;
    auto g = Make(sink, 16 * kBlock, false);
    ASSERT_TRUE(g);
    ZrUdfNode* one = g->AddFile(nullptr, L"one", 3, 0, 0);
    ZrUdfNode* block = g->AddFile(nullptr, L"block", 5, 0, 0);
    ZrUdfNode* empty = g->AddFile(nullptr, L"empty", 5, 0, 0);
    std::vector<std::uint8_t> data(kBlock, 0xAB);
    ASSERT_EQ(g->WriteNodeData(one, data.data(), 1), 0);
    EXPECT_EQ(g->WriteNodeData(block, data.data(), 1), -87) << "another file is open";
    ASSERT_EQ(g->CloseNodeFile(one), 0);
    ASSERT_EQ(g->WriteNodeData(block, data.data(), kBlock), 0);
    ASSERT_EQ(g->CloseNodeFile(block), 0);
    // A write of no bytes still opens the file, which is what lets the next line close it.
    ASSERT_EQ(g->WriteNodeData(empty, data.data(), 0), 0);
    ASSERT_EQ(g->CloseNodeFile(empty), 0);
    EXPECT_EQ(g->CloseNodeFile(empty), -87);
    ASSERT_EQ(g->Flush(), 0);
    // Data starts at block 257. One byte takes a whole block, so the next file starts at 258, and
    // the empty file takes no block and keeps 0. The entries follow from 259 in reverse order of
    // creation.
    EXPECT_EQ(one->startBlock, 257u);
    EXPECT_EQ(block->startBlock, 258u);
    EXPECT_EQ(empty->startBlock, 0u);
    EXPECT_EQ(empty->entryBlock, 259u);
    EXPECT_EQ(block->entryBlock, 260u);
    EXPECT_EQ(one->entryBlock, 261u);
    EXPECT_EQ(At<FileEntry>(sink.image, 261).informationLength, 1u);
    // The source holds 0xAB at this offset too, so a zero proves that only one byte was taken.
    EXPECT_EQ(sink.image[257 * kBlock + 1], 0) << "the last block of a file is padded with zeros";
}

TEST(Generator, ADirectoryOfManyChildrenTakesSeveralBlocks)
{
    MemorySink sink;
    auto g = Make(sink, 16 * kBlock, false);
    ASSERT_TRUE(g);
    ZrUdfNode* folder = g->AddDirectory(nullptr, L"folder", 6, 0);
    // Each record: 38 bytes and 21 of name, padded to 60; 40 + 34 * 60 = 2080 bytes.
    for (int i = 0; i < 34; ++i) ASSERT_TRUE(g->AddFile(folder, L"a-name-of-twenty-char", 20, 0, 0));
    EXPECT_EQ(folder->size, 2080u);
    // Beside the fixed 516 blocks there are 36 File Entries (34 files, the folder and the root), 2
    // blocks for the folder's 2080 bytes and 1 for the root directory.
    EXPECT_EQ(g->GetOverhead(), (516 + 36 + 2 + 1) * std::uint64_t{kBlock});
    EXPECT_EQ(g->AddFile(g->AddFile(nullptr, L"f", 1, 0, 0), L"child", 5, 0, 0), nullptr);
    ASSERT_EQ(g->Flush(), 0);
    EXPECT_EQ(sink.image.size(), g->GetOverhead());
    // The record that straddles the blocks carries the block in which it begins.
    const std::uint64_t stream = folder->startBlock * std::uint64_t{kBlock};
    // The last record begins at byte 2020 and ends at 2080, across the boundary at 2048.
    const auto& straddling = *reinterpret_cast<const FileIdentifierDescriptor*>(&sink.image[stream + 40 + 33 * 60]);
    EXPECT_EQ(straddling.tag.identifier, kFileIdentifier);
    EXPECT_EQ(straddling.tag.location, folder->startBlock - 257);
    EXPECT_EQ(g->AddDirectory(nullptr, L"late", 4, 0), nullptr);
}

}  // namespace
}  // namespace zr::udf
