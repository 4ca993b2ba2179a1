// The context's optical half against a stand-in optical layer: what creation reports and returns,
// what the drive's events leave in the context, how the image reaches the drive, and how the disc
// is finished or abandoned.
#include "context.h"
#include "descriptors.h"
#include "fake_optical.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using fake_optical::record;
using fake_optical::script;

constexpr std::uint64_t kBlock = 2048;

// The script must be set before the call that uses it, and each Reset() also clears the record.
// After each test, TearDown checks that no drive was left open.
class OpticalContext : public ::testing::Test {
protected:
    void SetUp() override { fake_optical::Reset(); }
    void TearDown() override
    {
        // Abandons the disc, so that a leftover context does not run the finish step.
        if (context_) zr::DestroyContext(context_, true);
        EXPECT_EQ(record().openDrives, 0);
    }
    // Creates the context and returns its status with the messages it wrote.
    std::pair<zr::Status, std::string> Create(std::uint64_t plannedSize = 0)
    {
        testing::internal::CaptureStderr();
        const zr::Status status = zr::CreateContext(L"\\\\.\\E:", L"Disc", true, plannedSize, &context_);
        return {status, testing::internal::GetCapturedStderr()};
    }

    ZrUdfContext* context_ = nullptr;
};

// Whatever the layer's status, creation returns -2. Status -23 prints nothing here, while other
// failures are reported with their own number.
TEST_F(OpticalContext, FailedCreationReportsWhatTheLayerDidNotAndLeavesNothing)
{
    struct Case {
        zr::Status open, limits;
        std::uint32_t maximumTransfer;
        const char* message;
    };
    const Case cases[] = {
        {-23, 0, 65536, ""},
        {-8, 0, 65536, "Cannot open CD/DVD drive \\\\.\\E: (-8)\n"},
        {0, -23, 65536, ""},
        {0, -5, 65536, "Cannot initialize CD/DVD drive(-5)\n"},
        {0, 0, 2047, "Cannot initialize CD/DVD drive(-50)\n"},
    };
    for (const Case& c : cases) {
        fake_optical::Reset();
        script().open = c.open;
        script().limits = c.limits;
        script().maximumTransfer = c.maximumTransfer;
        EXPECT_EQ(Create(), std::make_pair(-2, std::string(c.message)));
        EXPECT_EQ(context_, nullptr);
        EXPECT_EQ(record().openDrives, 0);
    }
}

TEST_F(OpticalContext, AMediaFailureStillHandsOutAWorkingContext)
{
    script().init = -5;
    // 2295104 blocks of 2048 bytes are 4482.625 MiB, and the media size below is cut to 4482.
    script().freeBlocks = 2295104;
    // 200 characters, more than the context keeps: 127 remain, that is 100 of the first letter and
    // 27 of the second.
    script().writerName = std::wstring(100, L'V') + std::wstring(100, L'P');
    // Unlike a failure to open, a failed media init returns its status together with a usable
    // context. The 5 GiB also shows that the planned size is not cut to 32 bits.
    EXPECT_EQ(Create(5ull << 30), std::make_pair(-5, std::string("CD/DVD media init error -5\n")));
    ASSERT_NE(context_, nullptr);
    EXPECT_EQ(record().calls, (std::vector<std::string>{"open", "limits", "size", "init"}));
    EXPECT_EQ(record().options, 0x6Eu);
    EXPECT_EQ(record().plannedSize, 5ull << 30);
    EXPECT_TRUE(record().ownerSlotSet);
    EXPECT_EQ(context_->mediaSize, 4482u);
    EXPECT_EQ(context_->writerName, std::wstring(100, L'V') + std::wstring(27, L'P'));
    // Must come before Reset(), which clears the count of open drives that the destruction has to
    // bring back to zero.
    zr::DestroyContext(context_, true);
    context_ = nullptr;
    fake_optical::Reset();
    script().init = -23;
    EXPECT_EQ(Create(), std::make_pair(-23, std::string()));
}

TEST_F(OpticalContext, TheImageGoesInTransferSizedPiecesAndZeroRunsAreSkippedFirst)
{
    // 40,000 bytes a transfer become 19 blocks; the drive covers up to 1 MiB of each run itself.
    script().maximumTransfer = 40000;
    script().skipCovers = 1 << 20;
    ASSERT_EQ(Create().first, 0);
    ZrUdfNode* file = context_->generator->AddFile(nullptr, L"data", 4, 0, 0);
    // 8 MiB for a file of 100000 bytes leaves a long run of zeros between the data and the tail,
    // which is what gets skipped.
    const std::uint64_t volume = context_->generator->GetOverhead() + (8ull << 20);
    const std::uint64_t limit = context_->generator->EnforceVolumeSize(volume);
    ASSERT_NE(limit, 0u);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring source = std::wstring(temp) + L"optical_context_source";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(source.c_str(), std::ios::binary) << std::string(100000, 'd');
    EXPECT_EQ(zr::WriteTheFile(source.c_str(), *context_, file), 0);
    DeleteFileW(source.c_str());
    ASSERT_EQ(context_->generator->Flush(), 0);

    for (std::uint32_t length : record().writes) {
        ASSERT_LE(length, 19 * kBlock);
        ASSERT_EQ(length % kBlock, 0u);
    }
    EXPECT_NE(std::count(record().calls.begin(), record().calls.end(), "skip"), 0);
    const std::vector<std::uint8_t>& image = record().image;
    ASSERT_EQ(image.size(), volume / kBlock * kBlock);
    EXPECT_EQ(std::string(image.begin() + 257 * kBlock, image.begin() + 257 * kBlock + 100000),
              std::string(100000, 'd'));
    // Here both block 256 and the last block must hold an anchor.
    for (std::uint64_t block : {std::uint64_t{256}, image.size() / kBlock - 1}) {
        const auto* anchor = reinterpret_cast<const zr::udf::Tag*>(&image[block * kBlock]);
        EXPECT_EQ(anchor->identifier, zr::udf::kAnchorPointer) << block;
    }
    // Up to the data limit the drive covered 1 MiB; the context wrote the rest from its zero buffer.
    const auto dataEnd = image.begin() + 257 * kBlock + 100000;
    // The count of zeros equals the distance, so each byte up to the limit is zero, including the
    // 352 that pad the last data block.
    EXPECT_EQ(std::count(dataEnd, image.begin() + limit, 0), image.begin() + limit - dataEnd);
    // At least 7 MiB are left to the context, and 7340032 / 38912 gives 188 full pieces of 19
    // blocks.
    EXPECT_GT(std::count(record().writes.begin(), record().writes.end(), 19 * kBlock), (7 << 20) / (19 * 2048));
}

// Abandoning never reaches the finish step, so its scripted -5 does not show and the result is 0.
// In each case the drive is closed last, even when finishing fails.
TEST_F(OpticalContext, DestroyFinishesOrAbandonsTheDisc)
{
    struct Case {
        bool abortWrite;
        zr::Status finish;
        zr::Status result;
        const char* message;
        const char* last;
    };
    const Case cases[] = {
        {false, 0, 0, "", "finish"},
        {false, -5, -5, "CD/DVD media close error -5\n", "finish"},
        {false, -23, -23, "", "finish"},
        {true, -5, 0, "", "abort"},
    };
    for (const Case& c : cases) {
        fake_optical::Reset();
        ASSERT_EQ(Create().first, 0);
        script().finish = c.finish;
        testing::internal::CaptureStderr();
        EXPECT_EQ(zr::DestroyContext(context_, c.abortWrite), c.result);
        // The context is gone even when a status comes back, so TearDown must not see it.
        context_ = nullptr;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        const std::vector<std::string>& calls = record().calls;
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[calls.size() - 2], c.last);
        EXPECT_EQ(calls.back(), "close");
        EXPECT_EQ(record().openDrives, 0);
    }
}

}  // namespace
