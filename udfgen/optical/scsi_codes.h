// The MMC and SPC numbers that the writer sends and reads: operation codes, profiles, sense data.
#pragma once

#include <cstdint>

namespace tarnwell::optical {

namespace op {
// Each value is byte 0 of a command block, and its top three bits fix the block's length: 0x1B is
// a 6-byte command, 0x2A a 10-byte one and 0xA1 a 12-byte one.
constexpr uint8_t kTestUnitReady = 0x00;
constexpr uint8_t kRezeroUnit = 0x01;
constexpr uint8_t kRequestSense = 0x03;
constexpr uint8_t kFormatUnit = 0x04;
constexpr uint8_t kInquiry = 0x12;
constexpr uint8_t kStartStopUnit = 0x1B;
constexpr uint8_t kReadFormatCapacities = 0x23;
constexpr uint8_t kRead10 = 0x28;
constexpr uint8_t kWrite10 = 0x2A;
constexpr uint8_t kSynchronizeCache = 0x35;
constexpr uint8_t kGetConfiguration = 0x46;
constexpr uint8_t kReadDiscInformation = 0x51;
constexpr uint8_t kReadTrackInformation = 0x52;
constexpr uint8_t kReserveTrack = 0x53;
constexpr uint8_t kSendOpcInformation = 0x54;
constexpr uint8_t kModeSelect10 = 0x55;
constexpr uint8_t kModeSense10 = 0x5A;
constexpr uint8_t kCloseTrackSession = 0x5B;
constexpr uint8_t kReadBufferCapacity = 0x5C;
constexpr uint8_t kBlank = 0xA1;
constexpr uint8_t kGetPerformance = 0xAC;
constexpr uint8_t kSetCdSpeed = 0xBB;
}  // namespace op

namespace profile {
// The numbers that GET CONFIGURATION reports. A new writable profile also needs a row in
// kProfileTables, and IsWriteOnceProfile must know it if it can't be erased.
constexpr uint32_t kNone = 0x00;
constexpr uint32_t kCdRom = 0x08;
constexpr uint32_t kCdR = 0x09;
constexpr uint32_t kCdRw = 0x0A;
constexpr uint32_t kDvdRom = 0x10;
constexpr uint32_t kDvdR = 0x11;
constexpr uint32_t kDvdRam = 0x12;
constexpr uint32_t kDvdRwRestricted = 0x13;
constexpr uint32_t kDvdRwSequential = 0x14;
constexpr uint32_t kDvdRDualLayer = 0x15;
constexpr uint32_t kDvdPlusRw = 0x1A;
constexpr uint32_t kDvdPlusR = 0x1B;
constexpr uint32_t kDvdPlusRwDualLayer = 0x2A;
constexpr uint32_t kDvdPlusRDualLayer = 0x2B;
constexpr uint32_t kBdRom = 0x40;
constexpr uint32_t kBdR = 0x41;
constexpr uint32_t kBdRe = 0x43;
constexpr uint32_t kHdDvdRom = 0x50;
constexpr uint32_t kHdDvdR = 0x51;
constexpr uint32_t kHdDvdRam = 0x52;
}  // namespace profile

namespace feature {
constexpr uint16_t kRemovableMedium = 0x0003;
// Decides between sequential and disc-at-once writing for profile 0x14.
constexpr uint16_t kIncrementalStreamingWritable = 0x0021;
constexpr uint16_t kBdrPseudoOverwrite = 0x0038;
}  // namespace feature

namespace mode_page {
constexpr uint8_t kWriteParameters = 0x05;
// Equals op::kWrite10 in value; the namespaces keep page codes and operation codes apart.
constexpr uint8_t kCdCapabilities = 0x2A;
}  // namespace mode_page

namespace format_type {
constexpr uint32_t kFull = 0x00;
constexpr uint32_t kRestrictedOverwriteFull = 0x10;
constexpr uint32_t kGrowSession = 0x13;
constexpr uint32_t kQuickFormat = 0x15;
constexpr uint32_t kPlusRwFull = 0x26;
constexpr uint32_t kBdReWithSpare = 0x30;
constexpr uint32_t kBdRWithSpare = 0x32;
}  // namespace format_type

namespace scsi_status {
constexpr uint8_t kGood = 0x00;
// Signals that sense data explains the outcome.
constexpr uint8_t kCheckCondition = 0x02;
}  // namespace scsi_status

namespace sense_key {
constexpr uint8_t kNoSense = 0x0;
constexpr uint8_t kRecoveredError = 0x1;
// Not to be confused with asc::kNotReady, which is 0x04: the key gives the class of error, the
// additional code its cause.
constexpr uint8_t kNotReady = 0x2;
constexpr uint8_t kMediumError = 0x3;
constexpr uint8_t kIllegalRequest = 0x5;
constexpr uint8_t kUnitAttention = 0x6;
}  // namespace sense_key

namespace asc {
constexpr uint8_t kNotReady = 0x04;  // with ASCQ 08h: long write in progress
constexpr uint8_t kInvalidAddress = 0x21;
constexpr uint8_t kInvalidOpcode = 0x20;
constexpr uint8_t kInvalidFieldInCdb = 0x24;
constexpr uint8_t kIncompatibleMedium = 0x30;
constexpr uint8_t kMediumNotPresent = 0x3A;
constexpr uint8_t kMediumRemovalPrevented = 0x53;
}  // namespace asc

namespace ascq {
// A qualifier has meaning only beside its additional code: 08h and 04h here go with
// asc::kNotReady, 02h with asc::kMediumRemovalPrevented.
constexpr uint8_t kLongWriteInProgress = 0x08;
constexpr uint8_t kFormatInProgress = 0x04;
constexpr uint8_t kRemovalPrevented = 0x02;
}  // namespace ascq

// PacketBlocks and the image size are computed from this. The limit of 2048 in
// OpticalDriveSetImageSize holds only for this block size.
constexpr uint32_t kBlockSize = 2048;
// Compared with the device type, the low five bits of the first INQUIRY byte.
constexpr uint8_t kPeripheralCdDvd = 5;

}  // namespace tarnwell::optical
