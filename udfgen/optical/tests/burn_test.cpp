// Burns through the drive object onto the simulated recorder, one case for each writable profile,
// and checks the disc, the commands and the events.
#include "optical_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace tarnwell::optical;
using optical_test::Burn;
using optical_test::BurnResult;
using optical_test::TestImage;

// 0x6E is 2 + 4 + 8 + 32 + 64: eject when done, reload, close CD, DVD-RW overwrite and format
// blank DVD-RW. Erasing is not allowed, so these burns need a disc without data or one that can be
// overwritten.
constexpr uint32_t kContextOptions = 0x6E;
// Leaves out the two DVD-RW options, so that a blank 0x14 disc stays sequential and is not
// formatted.
constexpr uint32_t kPlain = OPT_EJECT_WHEN_DONE | OPT_CLOSE_CD;

struct BurnCase {
    const char* name;
    uint32_t profile;
    uint32_t formatted;  // blocks already formatted
    bool incremental;
    uint32_t options;
    uint8_t expectedCommand;  // a command that this family must send; 0 for none
    // Differs from `profile` only where preparing the disc changes its mode.
    uint32_t finalProfile;
};

// Profile 0x14 appears three times to reach three paths: streaming writes, disc-at-once (which
// must reserve a track, 0x53) when the feature is off, and a format (0x04) that turns the disc
// into 0x13.
const BurnCase kCases[] = {
    {"cd_r", 0x09, 0, true, kContextOptions, 0x5B, 0x09},
    {"cd_rw", 0x0A, 0, true, kContextOptions, 0x5B, 0x0A},
    {"dvd_r", 0x11, 0, true, kContextOptions, 0x5B, 0x11},
    {"dvd_r_dual_layer", 0x15, 0, true, kContextOptions, 0x5B, 0x15},
    {"dvd_rw_incremental", 0x14, 0, true, kPlain, 0x5B, 0x14},
    {"dvd_rw_disc_at_once", 0x14, 0, false, kPlain, 0x53, 0x14},
    {"dvd_rw_quick_formatted", 0x14, 0, true, kContextOptions, 0x04, 0x13},
    {"dvd_rw_restricted", 0x13, 1000, true, kContextOptions, 0x35, 0x13},
    {"dvd_plus_r", 0x1B, 0, true, kContextOptions, 0x5B, 0x1B},
    {"dvd_plus_r_dual_layer", 0x2B, 0, true, kContextOptions, 0x5B, 0x2B},
    {"hd_dvd_r", 0x51, 0, true, kContextOptions, 0x5B, 0x51},
    {"dvd_plus_rw_blank", 0x1A, 0, true, kContextOptions, 0x04, 0x1A},
    {"dvd_plus_rw_formatted", 0x1A, 1000, true, kContextOptions, 0x5B, 0x1A},
    {"dvd_plus_rw_dual_layer", 0x2A, 0, true, kContextOptions, 0x04, 0x2A},
    {"dvd_ram", 0x12, 0, true, kContextOptions, 0x04, 0x12},
    {"bd_re", 0x43, 0, true, kContextOptions, 0x04, 0x43},
    {"hd_dvd_ram", 0x52, 0, true, kContextOptions, 0x04, 0x52},
    {"bd_r", 0x41, 0, true, kContextOptions, 0x04, 0x41},
};

class BurnEveryProfile : public ::testing::TestWithParam<BurnCase> {};

// Runs one burn for each row and checks both ends: what the simulated disc holds, and what the
// caller was told.
TEST_P(BurnEveryProfile, LeavesTheImageOnTheDisc)
{
    const BurnCase& c = GetParam();
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = c.profile;
    recorder.medium.capacity = 1024;
    recorder.medium.formatted = c.formatted;
    recorder.medium.incrementalStreaming = c.incremental;
    recorder.longWriteEvery = 5;
    TestImage image(300);

    BurnResult result = Burn(c.options, image);

    EXPECT_EQ(result.init, 0);
    EXPECT_EQ(result.write, 0);
    EXPECT_EQ(result.finish, 0);
    // Compares the whole capacity, not just the image, so a stray write behind the image's end
    // fails too.
    EXPECT_EQ(recorder.Image(1024), image.Padded(1024));
    EXPECT_EQ(recorder.medium.profile, c.finalProfile);
    if (c.expectedCommand) {
        EXPECT_GT(recorder.Count(c.expectedCommand), 0);
    }
    EXPECT_EQ(result.events.ErrorCode(), 0) << result.events.ErrorDetail();
    EXPECT_EQ(result.events.writer, L"SIMREC DVDRW SIM 1 1.0");
    // Expects the starting profile even where the disc ends as 0x13, because the media type is
    // announced before any format and not repeated.
    EXPECT_EQ(result.events.mediaProfile, c.profile);
    EXPECT_TRUE(result.events.Saw(ODI_FREE_BLOCKS));
    // Both option sets ask for an eject, so exactly one is due; a second would mean that a failure
    // path also ran.
    EXPECT_EQ(recorder.ejects, 1);
    EXPECT_FALSE(recorder.exclusive);
    EXPECT_EQ(recorder.openHandles, 0);
    // Looks at WRITE(10) only. No transfer may exceed the largest packet, 65536 bytes, or the
    // adapter's own limit.
    for (const sim::Command& command : recorder.commands) {
        if (command.cdb[0] != 0x2A) continue;
        EXPECT_LE(command.length, 65536u);
        EXPECT_LE(command.length, recorder.maxTransfer);
    }
}

// The row names become part of the test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(Profiles, BurnEveryProfile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Burn, SequentialMediaAreClosedAndDataGoesOutWithoutACopy)
{
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = 0x11;
    TestImage image(200);
    BurnResult result = Burn(kContextOptions, image);
    ASSERT_EQ(result.finish, 0);
    EXPECT_EQ(recorder.medium.discStatus, 2u);
    for (const sim::Command& command : recorder.commands) {
        // Zero runs come from a buffer of their own and not from the image, so writes out of that
        // range are left out of the pointer check.
        bool zeros = command.data >= result.zeroBuffer && command.data < result.zeroBuffer + result.zeroLength;
        if (command.cdb[0] == 0x2A && !zeros) {
            EXPECT_TRUE(image.Holds(command.data, command.length));
        }
    }
    EXPECT_TRUE(result.events.Saw(ODI_READY));
    EXPECT_TRUE(result.events.Saw(ODI_CLOSING));
    EXPECT_TRUE(result.events.Saw(ODI_WRITE_PARAMS_BUFE));
}

TEST(Burn, ZeroRunsOnAFormattedDiscAreSkipped)
{
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = 0x1A;
    recorder.medium.capacity = 1024;
    // Formatted to its full capacity, the disc needs no format, and zero runs anywhere in the
    // image can be skipped.
    recorder.medium.formatted = 1024;
    TestImage image(300);
    BurnResult result = Burn(kContextOptions, image);
    ASSERT_EQ(result.finish, 0);
    EXPECT_GT(result.skipped, 0u);
    EXPECT_EQ(recorder.Count(0x04), 0);
    for (const sim::Command& command : recorder.commands) {
        if (command.cdb[0] != 0x2A) continue;
        // WRITE(10) carries the block address in bytes 2 to 5, highest byte first: 00 00 01 10 is
        // block 272.
        uint32_t lba = uint32_t(command.cdb[2]) << 24 | command.cdb[3] << 16 | command.cdb[4] << 8 | command.cdb[5];
        uint32_t end = lba + command.length / 2048;
        // Only a write lying wholly inside the zero run counts as a failure; packets at its edges
        // also carry real data and may overlap it.
        EXPECT_FALSE(lba >= image.zeroStart && end <= image.zeroEnd) << lba;
    }
    EXPECT_EQ(recorder.Image(1024), image.Padded(1024));
}

// A drive that rejects the setting must still get a complete burn, with the plain parameters event
// in place of the protected one.
TEST(Burn, ARefusedUnderrunProtectionIsWrittenWithout)
{
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = 0x09;
    recorder.refuseUnderrunProtection = true;
    TestImage image(40);
    BurnResult result = Burn(kContextOptions, image);
    EXPECT_EQ(result.finish, 0);
    EXPECT_TRUE(result.events.Saw(ODI_WRITE_PARAMS_PLAIN));
    EXPECT_FALSE(result.events.Saw(ODI_WRITE_PARAMS_BUFE));
}

TEST(Burn, ALongWriteWaitsForHalfTheBufferAtTheWriteSpeed)
{
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = 0x09;
    recorder.longWriteEvery = 1;
    TestImage image(64);
    // With no options set, finishing returns before the eject, which keeps eject and reload out of
    // the measured sleep.
    BurnResult result = Burn(0, image);
    ASSERT_EQ(result.finish, 0);
    // 1 MiB in the buffer at 11080 kB/s: 524288 / 11080 ms between retries.
    uint64_t longWrites = recorder.Count(0x2A) / 2;
    ASSERT_GT(longWrites, 0u);
    // Must hold before the next line: the values are unsigned, and a shorter sleep would wrap to a
    // huge remainder.
    ASSERT_GE(recorder.slept, 47 * longWrites);
    EXPECT_EQ((recorder.slept - 47 * longWrites) % 200, 0u);  // the rest are polls of a busy drive
}

// The whole conversation with a CD-R drive, in order: open, identify, profile, disc and track state,
// write parameters, speed and calibration, the image, then close track and session while the drive
// is busy, spin down and eject and reload (the drive reports a tray as 001b, which is not 010b).
TEST(Burn, ACdRBurnSendsTheExpectedCommandsAndEvents)
{
    sim::Recorder& recorder = sim::Install();
    TestImage image(40);
    BurnResult result = Burn(kContextOptions, image);
    ASSERT_EQ(result.finish, 0);
    // An exact list, so an added, dropped or reordered command fails the test. The part from 0x5C
    // to 0x01 mirrors OpticalDriveInitMedia: buffer capacity, inquiry, unit ready, stop, start,
    // rezero. The repeated 0x5B are closes sent again while the drive is busy.
    const std::vector<uint8_t> expected = {0x12, 0x46, 0x5C, 0x12, 0x00, 0x1B, 0x1B, 0x01, 0x46, 0x46, 0x51, 0x51,
                                           0x52, 0x5A, 0x5A, 0x55, 0x52, 0xAC, 0xAC, 0xBB, 0x54, 0x2A, 0x2A, 0x2A,
                                           0x35, 0x5B, 0x5B, 0x5B, 0x5B, 0x5B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B};
    EXPECT_EQ(recorder.Opcodes(), expected);
    std::vector<int> order;
    // Progress events are dropped and neighbouring repeats merged, so the check covers the order
    // of the stages and not how often each one reports.
    for (const auto& [code, detail] : result.events.info)
        if (code != ODI_PROGRESS && (order.empty() || order.back() != code)) order.push_back(code);
    const std::vector<int> events = {ODI_WRITER_NAME, ODI_MEDIA_TYPE, ODI_WRITE_PARAMS_BUFE, ODI_FREE_BLOCKS,
                                     ODI_WRITE_SPEED, ODI_READY,      ODI_CLOSING,           ODI_PROGRESS_END};
    EXPECT_EQ(order, events);
    EXPECT_EQ(recorder.ejects, 1);
    EXPECT_EQ(recorder.loads, 1);
}

}  // namespace
