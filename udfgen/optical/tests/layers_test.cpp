// The layers under the burn, each against the simulated recorder: device access, the command set's
// parsers and judge, and the drive object's sizes, skips and calibration.
#include "optical_test_support.h"

#include "commands.h"
#include "device.h"
#include "write_control.h"

#include <gtest/gtest.h>

namespace {

using namespace tarnwell::optical;
using optical_test::Burn;
using optical_test::BurnResult;
using optical_test::Events;
using optical_test::TestImage;

// GoogleTest's fatal assertions need a void function, so a failed open is only recorded here and
// the caller may receive a null pointer. Tests that read through the device assert it first.
DevicePtr Open()
{
    DevicePtr device;
    EXPECT_EQ(DeviceOpen(sim::kDrivePath, &device), 0);
    return device;
}

TEST(Device, TheDriveIsFoundByItsNumberAndHeldExclusivelyFromWindows6On)
{
    // The argument to Install is the Windows major version that the code under test sees.
    sim::Recorder& recorder = sim::Install(6);
    {
        DevicePtr device = Open();
        ASSERT_TRUE(device);
        EXPECT_TRUE(device->exclusive);
        EXPECT_TRUE(recorder.exclusive);
        EXPECT_EQ(recorder.openHandles, 1);
    }
    // Leaving the inner scope destroyed the DevicePtr, which must give back both the lock and the
    // handle.
    EXPECT_FALSE(recorder.exclusive);
    EXPECT_EQ(recorder.openHandles, 0);
}

TEST(Device, OlderWindowsAndOtherDevicesTakeNoLock)
{
    struct Case {
        uint32_t major;
        uint8_t type;
    };
    // A version that cannot be read counts as older than Windows 6.
    for (const Case& c : {Case{5, 5}, Case{0, 5}, Case{6, 0}}) {
        sim::Recorder& recorder = sim::Install(c.major);
        recorder.deviceType = c.type;
        DevicePtr device = Open();
        ASSERT_TRUE(device);
        EXPECT_FALSE(recorder.exclusive);
        EXPECT_EQ(device->deviceType, c.type);
    }
}

TEST(Device, ADriveWhoseNumberNoInterfaceCarriesFails)
{
    sim::Recorder& recorder = sim::Install(6);
    // The opened drive's number now matches none of the enumerated interfaces. The failure must
    // leave the pointer null and close the handles used in the search.
    recorder.deviceNumber = 9;
    DevicePtr device;
    EXPECT_EQ(DeviceOpen(sim::kDrivePath, &device), -31);
    EXPECT_FALSE(device);
    EXPECT_EQ(recorder.openHandles, 0);
}

TEST(Device, PassThroughRefusesLongCdbsAndKeepsTheOpcodeOfAFailedControl)
{
    sim::Recorder& recorder = sim::Install();
    DevicePtr device = Open();
    ScsiRequest request;
    // The pass-through structure holds a CDB of at most 16 bytes, so 17 is the first length to
    // refuse. The unchanged command count shows that nothing was sent.
    request.cdbLength = 17;
    ScsiResult result;
    size_t sent = recorder.commands.size();
    EXPECT_EQ(ScsiExecute(*device, request, result), kInvalidParameter);
    EXPECT_EQ(recorder.commands.size(), sent);

    // A marker value: if success cleared or copied the sense buffer, 0x55 would be gone.
    result.sense[0] = 0x55;
    EXPECT_EQ(TestUnitReadyCommand(*device, result), 0);
    EXPECT_EQ(result.sense[0], 0x55);  // GOOD leaves the sense bytes alone

    // failAt is an index into the command log, so the current size selects the very next command.
    // failTransport makes the control call itself fail, and the result must still carry opcode
    // 0x35 so that an error can name the command.
    recorder.failAt = int(recorder.commands.size());
    recorder.failTransport = true;
    EXPECT_NE(SynchronizeCache(*device, false, result), 0);
    EXPECT_EQ(result.opcode, 0x35);
    EXPECT_EQ(FormatUnit(*device, 3, false, {}, result), kInvalidParameter);
}

TEST(Device, TheLegacyLockPreventsRemovalBeforeWindows6)
{
    sim::Recorder& recorder = sim::Install(5);
    Events events;
    OpticalDriveConfig config{0, &Events::OnInfo, &Events::OnError, &events};
    OpticalDriveHandle drive = nullptr;
    ASSERT_EQ(OpticalDriveOpen(sim::kDrivePath, config, &drive), 0);
    // Before Windows 6 the lock shows up as a second open handle next to the drive's own, and
    // closing the drive must release both.
    EXPECT_EQ(recorder.legacyPrevent, 2);
    EXPECT_EQ(recorder.openHandles, 2);
    OpticalDriveClose(drive);
    EXPECT_EQ(recorder.openHandles, 0);
}

TEST(Drive, AnOpenThatFailsReportsItsStatus)
{
    sim::Install();
    Events events;
    OpticalDriveConfig config{0, &Events::OnInfo, &Events::OnError, &events};
    OpticalDriveHandle drive = nullptr;
    // kReported tells the caller that the error callback has already run; the underlying negative
    // status travels as the event's detail.
    EXPECT_EQ(OpticalDriveOpen(L"\\\\.\\NoSuchDrive:", config, &drive), kReported);
    EXPECT_EQ(events.ErrorCode(), ODE_OPEN_FAILED);
    EXPECT_LT(events.ErrorDetail(), 0);
}

TEST(Drive, ThePlannedSizeIsCountedInWholeBlocks)
{
    sim::Install();
    OpticalDriveConfig config{};
    OpticalDriveHandle drive = nullptr;
    ASSERT_EQ(OpticalDriveOpen(sim::kDrivePath, config, &drive), 0);
    struct Case {
        uint32_t low, high, blocks;
    };
    // The size arrives as two 32-bit halves and is rounded up: 2049 bytes take 2 blocks, and a
    // high half of 1 is 4 GiB, or 2097152 blocks. A high half of 2048 is 2^43 bytes, or 2^32
    // blocks, which wraps to 0 in the 32-bit count.
    for (const Case& c : {Case{0, 0, 0}, Case{2049, 0, 2}, Case{0, 2048, 0}, Case{0, 1, 2097152}}) {
        OpticalDriveSetImageSize(drive, c.low, c.high);
        EXPECT_EQ(drive->plannedSize, c.blocks);
        EXPECT_EQ(drive->reserveSize, c.blocks);
    }
    OpticalDriveClose(drive);
}

// The open drive holds a pointer to events, so Prepare fills this object in place and it must not
// be copied or moved afterwards. The destructor body runs before the members are destroyed, so
// events reported during the close still find their receiver.
struct Prepared {
    Events events;
    OpticalDriveHandle drive = nullptr;
    ~Prepared() { OpticalDriveClose(drive); }
};

// A failed ASSERT returns only from this function; the calling test goes on.
void Prepare(Prepared& p, uint32_t options)
{
    OpticalDriveConfig config{options, &Events::OnInfo, &Events::OnError, &p.events};
    ASSERT_EQ(OpticalDriveOpen(sim::kDrivePath, config, &p.drive), 0);
    ASSERT_EQ(OpticalDriveInitMedia(p.drive), 0);
}

TEST(Drive, ZerosOnAFormattedDiscAreCoveredWithoutAWrite)
{
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = 0x1A;
    recorder.medium.formatted = recorder.medium.capacity = 1024;
    Prepared p;
    Prepare(p, 0x6E);
    uint64_t covered = 0;
    EXPECT_EQ(OpticalDriveSkip(p.drive, 10000, 0, &covered), 0);
    EXPECT_EQ(covered, 10000u);
    // The expression is 10000 modulo the 32768-byte packet. The quotient is 0, so all 10000 zeros
    // wait in the staging buffer and no write is due yet.
    EXPECT_EQ(p.drive->stagingFill, 10000u - 10000u / 32768 * 32768);
    EXPECT_EQ(recorder.Count(0x2A), 0);
}

TEST(Drive, APartialPacketFromUnalignedMemoryStaysInTheStagingBuffer)
{
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = 0x1A;
    recorder.medium.formatted = recorder.medium.capacity = 1024;
    Prepared p;
    Prepare(p, 0x6E);
    std::vector<uint8_t> data(5001, 0x5A);
    // The extra byte in the vector allows a start at data() + 1, an odd address. 5000 bytes do not
    // fill a 32768-byte packet, so they are accepted but only staged.
    EXPECT_EQ(OpticalDriveWrite(p.drive, data.data() + 1, 5000), 0);
    EXPECT_EQ(recorder.Count(0x2A), 0);
    EXPECT_EQ(p.drive->stagingFill, 5000u);
}

TEST(Drive, ADirectWriteOfPartBlocksIsRefusedWhole)
{
    sim::Recorder& recorder = sim::Install();
    Prepared p;
    Prepare(p, 0x6E);
    std::vector<uint8_t> data(3 * 2048, 0x5A);
    const uint32_t start = p.drive->nextWritable;
    // The lengths are two blocks plus 904 bytes, one byte short of a block and one byte over. Even
    // the whole blocks inside 5000 and 2049 must not go out, or nextWritable would move and a
    // retry would land in the wrong place.
    for (uint32_t length : {5000u, 2047u, 2049u}) {
        EXPECT_EQ(OpticalDriveWrite(p.drive, data.data(), length), -87) << length;
    }
    EXPECT_EQ(recorder.Count(0x2A), 0);
    EXPECT_EQ(p.drive->nextWritable, start);
    EXPECT_EQ(OpticalDriveWrite(p.drive, data.data(), 4096), 0);
    EXPECT_EQ(p.drive->nextWritable, start + 2);
}

TEST(Drive, ASpeedWithoutStoredCalibrationMakesTheDriveCalibrate)
{
    sim::Recorder& recorder = sim::Install();
    // With no speed entries there is no stored calibration to send back, so the drive has to run
    // its own.
    recorder.writeSpeeds = {};
    TestImage image(40);
    BurnResult result = Burn(0x6E, image);
    EXPECT_EQ(result.finish, 0);
    EXPECT_TRUE(result.events.Saw(ODI_CALIBRATING));
    EXPECT_FALSE(result.events.Saw(ODI_WRITE_SPEED));
    bool doOpc = false;
    // 0x54 is SEND OPC INFORMATION, and bit 0 of its second byte asks the drive to perform the
    // calibration instead of taking supplied values.
    for (const sim::Command& c : recorder.commands) doOpc |= c.cdb[0] == 0x54 && (c.cdb[1] & 1);
    EXPECT_TRUE(doOpc);

    sim::Recorder& skipping = sim::Install();
    skipping.writeSpeeds = {};
    BurnResult skipped = Burn(0x6E | OPT_SKIP_OPC, image);
    EXPECT_EQ(skipped.finish, 0);
    EXPECT_FALSE(skipped.events.Saw(ODI_CALIBRATING));
    // With the skip option neither form of the command may be sent, and the burn must still
    // finish.
    EXPECT_EQ(skipping.Count(0x54), 0);
}

TEST(Drive, AStoredCalibrationForTheChosenSpeedIsSentBack)
{
    sim::Recorder& recorder = sim::Install();
    TestImage image(40);
    BurnResult result = Burn(0x6E, image);
    EXPECT_EQ(result.finish, 0);
    EXPECT_FALSE(result.events.Saw(ODI_CALIBRATING));
    auto speed = std::find_if(result.events.info.begin(), result.events.info.end(),
                              [](const auto& e) { return e.first == ODI_WRITE_SPEED; });
    ASSERT_NE(speed, result.events.info.end());
    // The drive counts 1000 bytes to a kilobyte and the event 1024. The product is taken before
    // the shift: 11080000 >> 10 gives 10820.
    EXPECT_EQ(speed->second, 11080 * 1000 >> 10);
    for (const sim::Command& c : recorder.commands) {
        if (c.cdb[0] == 0x54) {
            // Eight bytes are one calibration entry, two for the speed and six for its values, so
            // a longer or empty list would be wrong.
            EXPECT_EQ(c.length, 8u);
        }
    }
}

using Mutation = std::function<void(uint8_t, std::vector<uint8_t>&, uint32_t&)>;

// One parser against an answer that the recorder garbles in the given way.
template <typename Parse>
Status ParseGarbled(Mutation mutation, Parse parse)
{
    sim::Recorder& recorder = sim::Install();
    DevicePtr device = Open();
    // The mutation is set only after the device is open, so opening sees ungarbled answers and
    // just the parser's commands are affected.
    recorder.mutate = std::move(mutation);
    ScsiResult result;
    return parse(*device, result);
}

TEST(Commands, AnswersShorterThanTheyClaimAreRefused)
{
    // The second read of the disc information comes one byte short.
    EXPECT_EQ(ParseGarbled(
                  [](uint8_t op, std::vector<uint8_t>& data, uint32_t& length) {
                      // Only the transferred length shrinks; the size claimed inside the data
                      // stays. The length test lets a short first read through and hits the one
                      // that fetches the complete answer.
                      if (op == 0x51 && length == data.size() && length > 16) --length;
                  },
                  [](const DriveDevice& d, ScsiResult& r) {
                      DiscInfo info;
                      return ReadDiscInfo(d, &info, r);
                  }),
              kBadAnswer);
    // The write parameters page runs past the mode data length.
    EXPECT_EQ(ParseGarbled(
                  [](uint8_t op, std::vector<uint8_t>& data, uint32_t&) {
                      // The mode page follows an 8-byte header, so byte 9 is the page's own
                      // length. On refusal the page buffer must stay empty, so that no caller
                      // modifies and sends back a partial page.
                      if (op == 0x5A) data[9] = 200;
                  },
                  [](const DriveDevice& d, ScsiResult& r) {
                      ModePageBuffer page;
                      Status s = ModeSense(d, 0x05, &page, r);
                      EXPECT_TRUE(page.data.empty());
                      return s;
                  }),
              kBadAnswer);
    // A format capacity list whose length is no whole number of descriptors.
    EXPECT_EQ(ParseGarbled(
                  [](uint8_t op, std::vector<uint8_t>& data, uint32_t&) {
                      // Byte 3 is the length of the list that follows the 4-byte header.
                      // Descriptors take 8 bytes, so 13 would be one and a part.
                      if (op == 0x23) data[3] = 13;
                  },
                  [](const DriveDevice& d, ScsiResult& r) {
                      FormatCapacities caps;
                      return ReadFormatCapacities(d, &caps, r);
                  }),
              kBadAnswer);
}

TEST(Commands, DiscInformationTakesNoMoreCalibrationsThanItCounts)
{
    Status status = ParseGarbled(
        [](uint8_t op, std::vector<uint8_t>& data, uint32_t&) {
            // Byte 33 counts the calibration entries. With 0 there, bytes that still follow must
            // not be read as entries, and the answer remains valid.
            if (op == 0x51) data[33] = 0;
        },
        [](const DriveDevice& d, ScsiResult& r) {
            DiscInfo info;
            Status s = ReadDiscInfo(d, &info, r);
            EXPECT_TRUE(info.opcEntries.empty());
            return s;
        });
    EXPECT_EQ(status, 0);
}

TEST(Commands, TheProfileListHoldsTheCurrentProfilesAndNoOtherFeature)
{
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = 0x14;
    recorder.medium.restrictedAvailable = true;
    DevicePtr device = Open();
    ProfileList list;
    ScsiResult result;
    ASSERT_EQ(ReadProfileList(*device, true, &list, result), 0);
    EXPECT_EQ(list.currentProfile, 0x14u);
    // The comparison is exact in content and order, so a code from another feature descriptor that
    // slipped into the list would fail it.
    EXPECT_EQ(list.profiles, (std::vector<uint32_t>{0x14, 0x13}));
}

TEST(Commands, AProfileListThatGrowsIsReadAgainButNotForever)
{
    int reads = 0;
    auto grow = [&reads](uint8_t op, std::vector<uint8_t>& data, uint32_t& length) {
        // After the 8-byte header, byte 9 is the low byte of the first feature's code, and 0 is
        // the profile list. Other answers pass untouched, as do those too short to hold a
        // descriptor header.
        if (op != 0x46 || data.size() < 12 || data[9] != 0) return;
        ++reads;
        // The length field does not count its own 4 bytes. On the first read a 100-byte answer
        // claims 136, or 140 in total, and each later read adds another 40, so a parser that
        // trusts the claim always has to ask again.
        uint32_t claimed = uint32_t(data.size()) - 4 + 40 * reads;  // always longer than what was asked for
        data[0] = uint8_t(claimed >> 24), data[1] = uint8_t(claimed >> 16), data[2] = uint8_t(claimed >> 8);
        data[3] = uint8_t(claimed);
        (void)length;
    };
    Status status = ParseGarbled(grow, [](const DriveDevice& d, ScsiResult& r) {
        ProfileList list;
        return ReadProfileList(d, true, &list, r);
    });
    EXPECT_EQ(status, kBadAnswer);
    // At least one retry must happen, since a list may really have grown, but the retries must
    // stop.
    EXPECT_GE(reads, 2);
    EXPECT_LE(reads, 4);
}

TEST(Commands, RecoveredErrorsCountAsSuccessAndEmptySenseIsAskedFor)
{
    sim::Recorder& recorder = sim::Install();
    DevicePtr device = Open();
    EventChannel silent;
    CommandTarget target{*device, silent};
    ScsiResult result;
    // Status 2 is CHECK CONDITION, 0x70 marks fixed-format sense data, and key 1 is RECOVERED
    // ERROR. The check also resets the status to 0, so later code sees an ordinary success.
    result.scsiStatus = 2;
    result.sense[0] = 0x70;
    result.sense[2] = 1;
    EXPECT_TRUE(CheckScsiResult(result, target, 0, true));
    EXPECT_EQ(result.scsiStatus, 0);

    Events events;
    EventChannel errors{&Events::OnError, &events};
    CommandTarget reporting{*device, errors};
    // A CHECK CONDITION without sense data leaves the cause open, so the check must send exactly
    // one REQUEST SENSE, opcode 0x03, before it decides.
    ScsiResult empty;
    empty.scsiStatus = 2;
    empty.opcode = 0x2A;
    size_t before = recorder.commands.size();
    EXPECT_TRUE(CheckScsiResult(empty, reporting, 0, true));  // the drive's pending sense is NO SENSE
    ASSERT_EQ(recorder.commands.size(), before + 1);
    EXPECT_EQ(recorder.commands.back().cdb[0], 0x03);
    EXPECT_TRUE(events.errors.empty());
}

}  // namespace

namespace {

TEST(Drive, ProgressFollowsTheTimeEstimateWhenTheDriveLags)
{
    sim::Install();
    Prepared p;
    Prepare(p, 0x6E);
    p.drive->writeSpeed = 11080;
    ProgressStart(*p.drive, 100);
    Sleep(5000);  // the simulated clock: 5 s at 11080 kB/s is about half of 100 MiB
    ProgressUpdate(*p.drive, 0);
    // Progress runs from 0 to 65536. 5000 ms at 11080 kB/s make 55400000 bytes, and scaled against
    // 100 MiB that is 34625, about 53 percent. The reported position of 0 lags so far behind that
    // the estimate is shown instead.
    uint32_t estimate = uint32_t((5000ull * 11080 * 65536 / 100) >> 20);
    EXPECT_EQ(p.drive->progress.position, estimate);
    ProgressUpdate(*p.drive, estimate - 100);  // within the tolerance, but never backwards
    EXPECT_EQ(p.drive->progress.position, estimate);
    ProgressEnd(*p.drive);
    // Ending fills the bar whatever the last position was, and clears the range.
    EXPECT_EQ(p.drive->progress.position, 65536u);
    EXPECT_EQ(p.drive->progress.range, 0u);
    EXPECT_EQ(p.events.info.back().first, ODI_PROGRESS_END);
}

}  // namespace
