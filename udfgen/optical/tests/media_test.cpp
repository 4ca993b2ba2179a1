// Media that the writer must refuse, erase or leave alone, and what it does after a refusal.
#include "optical_test_support.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace tarnwell::optical;
using optical_test::Burn;
using optical_test::BurnResult;
using optical_test::TestImage;

// One row sets up the recorder and options and names the single error event expected from them.
// For an unsupported profile the detail repeats the profile number; elsewhere it is 0.
struct Refusal {
    const char* name;
    uint32_t profile;
    uint32_t discStatus;
    bool present;
    uint8_t deviceType;
    uint32_t options;
    int event;
    intptr_t detail;
};

// The lowest option bit permits erasing: 0x6F has it and 0x6E does not. Most rows set it, to show
// that the permission does not rescue a disc that cannot be erased. Disc status 0 is blank, 1 is
// appendable and 2 is complete.
const Refusal kRefusals[] = {
    {"dvd_rom", 0x10, 2, true, 5, 0x6F, ODE_UNUSABLE_MEDIUM, 0},
    {"cd_rom", 0x08, 2, true, 5, 0x6F, ODE_UNUSABLE_MEDIUM, 0},
    {"bd_r_random_recording", 0x42, 0, true, 5, 0x6F, ODE_UNSUPPORTED_PROFILE, 0x42},
    {"no_current_profile", 0x00, 0, true, 5, 0x6F, ODE_UNSUPPORTED_PROFILE, 0},
    {"no_medium", 0x09, 0, false, 5, 0x6F, ODE_NO_MEDIUM, 0},
    {"used_cd_r_even_with_erase", 0x09, 1, true, 5, 0x6F, ODE_NOT_BLANK, 0},
    {"used_dvd_plus_r", 0x1B, 2, true, 5, 0x6F, ODE_NOT_BLANK, 0},
    {"used_cd_rw_without_erase", 0x0A, 2, true, 5, 0x6E, ODE_NOT_BLANK, 0},
    {"not_an_optical_device", 0x09, 0, true, 0, 0x6F, ODE_NOT_OPTICAL, 0},
};

class RefusedMedia : public ::testing::TestWithParam<Refusal> {};

// A refused disc is never written, closed, formatted or blanked: write and skip give -23 and the
// finish only applies the eject rules.
TEST_P(RefusedMedia, FailWithTheirEventAndAreNeverTouched)
{
    const Refusal& c = GetParam();
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = c.profile;
    recorder.medium.discStatus = c.discStatus;
    recorder.present = c.present;
    recorder.deviceType = c.deviceType;
    TestImage image(40);

    BurnResult result = Burn(c.options, image);

    EXPECT_EQ(result.init, kReported);
    EXPECT_EQ(result.events.ErrorCode(), c.event);
    EXPECT_EQ(result.events.ErrorDetail(), c.detail);
    EXPECT_EQ(result.write, kReported);
    EXPECT_EQ(result.finish, 0);
    // In order: write, synchronize cache, close, format, blank, reserve track and mode select, the
    // commands that could change the disc or prepare a write.
    for (uint8_t opcode : {0x2A, 0x35, 0x5B, 0x04, 0xA1, 0x53, 0x55})
        EXPECT_EQ(recorder.Count(opcode), 0) << int(opcode);
    EXPECT_TRUE(recorder.medium.blocks.empty());
    EXPECT_FALSE(recorder.exclusive);
    EXPECT_EQ(recorder.openHandles, 0);
}

// GoogleTest builds test names from these strings, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Media, RefusedMedia, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Media, AUsedCdRwIsBlankedOnceWhenErasingIsAllowed)
{
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = 0x0A;
    recorder.medium.discStatus = 2;
    // The image comparison at the end covers this block, so old bytes that survived there would
    // fail the test.
    recorder.medium.blocks[5].fill(0xEE);
    TestImage image(40);
    BurnResult result = Burn(0x6F, image);
    ASSERT_EQ(result.init, 0);
    EXPECT_EQ(result.finish, 0);
    EXPECT_EQ(recorder.Count(0xA1), 1);
    EXPECT_TRUE(result.events.Saw(ODI_ERASING));
    EXPECT_EQ(recorder.Image(64), image.Padded(64));
}

TEST(Media, ADiscThatStillHoldsDataAfterTheEraseFails)
{
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = 0x0A;
    recorder.medium.discStatus = 2;
    recorder.mutate = [](uint8_t opcode, std::vector<uint8_t>& data, uint32_t&) {
        // The low two bits of byte 2 are the disc status. Forcing them to 2 in every answer makes
        // the disc look complete even after a successful blanking; the writer must then give up
        // after that one erase instead of trying again.
        if (opcode == 0x51) data[2] = (data[2] & ~3) | 2;
    };
    TestImage image(40);
    BurnResult result = Burn(0x6F, image);
    EXPECT_EQ(result.init, kReported);
    EXPECT_EQ(result.events.ErrorCode(), ODE_NOT_BLANK);
    EXPECT_EQ(recorder.Count(0xA1), 1);
}

// Sector 16 of the formatted area holds a volume descriptor with a non-zero size.
void PutVolume(sim::Medium& medium)
{
    auto& sector = medium.blocks[16];
    sector.fill(0);
    // Seven bytes open an ISO 9660 primary volume descriptor: type 1, the identifier CD001 and
    // version 1. The literal is split because C and D are hex digits and would otherwise be read
    // as part of the \x01 escape.
    std::memcpy(sector.data(),
                "\x01"
                "CD001\x01",
                7);
    // Byte 80 is the low byte of the little-endian volume size, here 16 blocks.
    sector[80] = 0x10;
}

TEST(Media, AFormattedDiscThatHoldsAVolumeIsOverwrittenOnlyWithErase)
{
    // DVD+RW, DVD-RW in restricted overwrite and BD-RE: all three can be rewritten in place, so
    // the same rule must hold for each.
    for (uint32_t profile : {0x1Au, 0x13u, 0x43u}) {
        SCOPED_TRACE(profile);
        sim::Recorder& recorder = sim::Install();
        recorder.medium.profile = profile;
        recorder.medium.formatted = recorder.medium.capacity = 1024;
        PutVolume(recorder.medium);
        TestImage image(100);
        BurnResult refused = Burn(0x6E, image);
        EXPECT_EQ(refused.events.ErrorCode(), ODE_NOT_BLANK);

        // The second run needs a fresh recorder and its own volume, so that its counts and
        // contents owe nothing to the refused burn.
        sim::Recorder& again = sim::Install();
        again.medium.profile = profile;
        again.medium.formatted = again.medium.capacity = 1024;
        PutVolume(again.medium);
        BurnResult result = Burn(0x6F, image);
        EXPECT_EQ(result.init, 0);
        EXPECT_EQ(result.finish, 0);
        EXPECT_EQ(again.Count(0xA1), 0);  // overwritten in place
        EXPECT_EQ(again.Image(1024), image.Padded(1024));
    }
}

TEST(Media, ARestrictedOverwriteDiscIsBlankedToSequentialWithoutTheOverwriteOption)
{
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = 0x13;
    recorder.medium.formatted = recorder.medium.capacity = 1024;
    PutVolume(recorder.medium);
    TestImage image(100);
    // Unlike 0x6F, these options permit the erase but leave out the overwrite option, which sends
    // the disc through blanking.
    BurnResult result = Burn(OPT_ALLOW_ERASE | OPT_EJECT_WHEN_DONE, image);
    EXPECT_EQ(result.init, 0);
    EXPECT_EQ(result.finish, 0);
    EXPECT_EQ(recorder.Count(0xA1), 1);
    // Blanking turned profile 0x13, restricted overwrite, into 0x14, sequential recording, and the
    // burn then went on in that mode.
    EXPECT_EQ(recorder.medium.profile, 0x14u);
    EXPECT_EQ(recorder.Image(1024), image.Padded(1024));
}

// A medium that asks to be formatted again after its format is not formatted twice.
TEST(Media, ABlankMediumIsFormattedAtMostOnce)
{
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = 0x41;
    recorder.mutate = [](uint8_t opcode, std::vector<uint8_t>& data, uint32_t&) {
        // Clearing the status bits makes the disc report itself blank each time, even just after
        // the format. Without a limit, preparing it would loop; instead it ends as unusable after
        // one format and before any data.
        if (opcode == 0x51) data[2] &= ~3;
    };
    TestImage image(40);
    BurnResult result = Burn(0x6E, image);
    EXPECT_EQ(result.init, kReported);
    EXPECT_EQ(result.events.ErrorCode(), ODE_UNUSABLE_MEDIUM);
    EXPECT_EQ(recorder.Count(0x04), 1);
    EXPECT_EQ(recorder.Count(0x2A), 0);
}

TEST(Media, OptionBitEightLeavesOutThePrepareStep)
{
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = 0x1A;
    TestImage image(40);
    BurnResult result = Burn(0x6E | OPT_SKIP_PREPARE_STEP, image);
    EXPECT_EQ(result.init, 0);
    // Initialisation succeeds here without a format, so the missing preparation comes to light
    // only at the first data.
    EXPECT_EQ(recorder.Count(0x04), 0);
    EXPECT_NE(result.write, 0);  // the unformatted disc then refuses the data
}

TEST(Media, EjectAndReloadFollowTheDrivesMechanism)
{
    struct Case {
        bool canEject;
        uint8_t mechanism;
        bool tray;
        int ejects, loads;
    };
    // 010b counts as the tray; every other mechanism is loaded again after the eject.
    for (const Case& c : {Case{false, 1, true, 0, 0}, Case{true, 2, true, 1, 0}, Case{true, 0, false, 1, 1}}) {
        sim::Recorder& recorder = sim::Install();
        recorder.canEject = c.canEject;
        recorder.loadingMechanism = c.mechanism;
        recorder.tray = c.tray;
        TestImage image(40);
        BurnResult result = Burn(0x6E, image);
        EXPECT_EQ(result.finish, 0);  // a slot that finds no disc to load still counts as done
        EXPECT_EQ(recorder.ejects, c.ejects);
        EXPECT_EQ(recorder.loads, c.loads);
    }
}

TEST(Media, AbortLeavesASequentialDiscOpenAndEjectsIt)
{
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = 0x11;
    TestImage image(40);
    // The last argument aborts the burn. No close command, 0x5B, may follow, so the status stays
    // 1, appendable, yet the finish succeeds and the disc comes out.
    BurnResult result = Burn(0x6E, image, true);
    EXPECT_EQ(result.finish, 0);
    EXPECT_EQ(recorder.Count(0x5B), 0);
    EXPECT_EQ(recorder.medium.discStatus, 1u);
    EXPECT_EQ(recorder.ejects, 1);
}

TEST(Media, SkipCoversNothingOnSequentialMedia)
{
    sim::Recorder& recorder = sim::Install();
    TestImage image(100);
    BurnResult result = Burn(0x6E, image);
    EXPECT_EQ(result.finish, 0);
    // Sequential media take their blocks in order without gaps, so zeros cannot be passed over. A
    // skip that covers 0 bytes makes the caller write them as data, and the image still matches.
    EXPECT_EQ(result.skipped, 0u);
    EXPECT_EQ(recorder.Image(200), image.Padded(200));
}

TEST(Media, TheCloseOptionsDecideWhetherANextSessionIsAllowed)
{
    struct Case {
        uint32_t profile;
        uint32_t options;
        uint8_t writeType, trackMode, multiSession;
        bool fixedPacket;
    };
    // Each option is tried on its own kind of disc and on the other. On its own kind the
    // multi-session bits become 0, no next session; on the other kind the option has no effect and
    // they stay 0xC0.
    const Case cases[] = {
        {0x09, OPT_CLOSE_CD, 1, 4, 0x00, false},
        {0x09, OPT_CLOSE_DVD, 1, 4, 0xC0, false},
        {0x11, OPT_CLOSE_DVD, 0, 5, 0x00, true},
        {0x11, OPT_CLOSE_CD, 0, 5, 0xC0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.profile << " " << c.options);
        sim::Recorder& recorder = sim::Install();
        recorder.medium.profile = c.profile;
        TestImage image(40);
        ASSERT_EQ(Burn(c.options, image).finish, 0);
        // The mode page is indexed below, so a short or missing one has to stop the test here.
        ASSERT_GE(recorder.modePage.size(), 14u);
        // Byte 2 holds the write type in its low four bits: 1 is track-at-once, used for the CD,
        // and 0 is packet or incremental, used for the DVD.
        EXPECT_EQ(recorder.modePage[2] & 0x0F, c.writeType);
        EXPECT_EQ(recorder.modePage[2] & 0x40, 0x40);  // buffer-underrun protection
        EXPECT_EQ(recorder.modePage[3] & 0x0F, c.trackMode);
        EXPECT_EQ(recorder.modePage[3] & 0xC0, c.multiSession);
        // Bit 5 selects fixed packets, which only the DVD cases use.
        EXPECT_EQ(bool(recorder.modePage[3] & 0x20), c.fixedPacket);
        // Data block type 8 is Mode 1, with 2048 bytes of user data per block.
        EXPECT_EQ(recorder.modePage[4], 8);
    }
}

// A disc only quick-formatted is grown to the image and closed at the end.
TEST(Media, AQuickFormattedDvdRwIsClosedWithTheFunctionTheOptionsAskFor)
{
    for (uint32_t close : {0u, uint32_t(OPT_CLOSE_DVD)}) {
        sim::Recorder& recorder = sim::Install();
        recorder.medium.profile = 0x14;
        recorder.medium.capacity = 1024;  // a quick format leaves a quarter formatted: too small for the image
        // A quarter of 1024 is 256 blocks, and the image needs 300, so the formatted area has to
        // grow during the burn.
        TestImage image(300);
        BurnResult result = Burn(0x6E | close, image);
        ASSERT_EQ(result.finish, 0);
        // The quick format moved the disc from sequential, 0x14, to restricted overwrite, 0x13.
        EXPECT_EQ(recorder.medium.profile, 0x13u);
        std::vector<uint8_t> functions;
        for (const sim::Command& command : recorder.commands) {
            if (command.cdb[0] == 0x5B) functions.push_back(command.cdb[2]);
        }
        ASSERT_FALSE(functions.empty());
        // Other close commands may come earlier, so just the last one is compared: function 3 when
        // the close option is set, 2 when it is not.
        EXPECT_EQ(functions.back(), close ? 3 : 2);
        EXPECT_EQ(recorder.Image(1024), image.Padded(1024));
    }
}

}  // namespace
