#include "media_ops.h"

#include "scsi_codes.h"
#include "write_control.h"

#include <algorithm>
#include <cstring>

namespace tarnwell::optical {

namespace {

constexpr uint32_t kMaxPiece = 131072;
constexpr uint32_t kAllOnes = 0xFFFFFFFF;
constexpr uint64_t kDaoLeadInTimeout = 30ull * 10000000;  // 30 s in file-time units

bool StartAgain(const OpticalDrive& drive)
{
    return !(drive.options & OPT_EJECT_WHEN_DONE);
}

Status Judged(OpticalDrive& drive, ScsiResult& r, Status sent)
{
    return drive.Judge(r, sent) ? kOk : kReported;
}

Status SyncCache(OpticalDrive& drive, bool immediate)
{
    ScsiResult r;
    return Judged(drive, r, SynchronizeCache(*drive.device, immediate, r));
}

void Advance(OpticalDrive& drive, uint32_t blocks)
{
    drive.nextWritable += blocks;
    drive.freeBlocks -= std::min(drive.freeBlocks, blocks);
}

Status SendBlocks(OpticalDrive& drive, const uint8_t* data, uint32_t bytes)
{
    ScsiResult r;
    if (Status status = Judged(drive, r, WriteBlocks(drive, data, bytes, r)); status != kOk) return status;
    Advance(drive, bytes / kBlockSize);
    return kOk;
}

uint32_t PieceLimit(const OpticalDrive& drive)
{
    return std::min(drive.maxTransfer, kMaxPiece);
}

Status ReadCapacities(OpticalDrive& drive, FormatCapacities* caps)
{
    ScsiResult r;
    return Judged(drive, r, ReadFormatCapacities(*drive.device, caps, r));
}

Status Unusable(OpticalDrive& drive)
{
    drive.errors.Send(ODE_UNUSABLE_MEDIUM, 0);
    return kReported;
}

MediaState StateOfFormatted(OpticalDrive& drive)
{
    return drive.overwriteInPlace || IsRecordedAreaEmpty(drive, drive.formattedBlocks) ? MediaState::kReady
                                                                                       : MediaState::kHoldsData;
}

Status SequentialMediaState(OpticalDrive& drive, MediaState* state)
{
    DiscInfo disc;
    ScsiResult r;
    if (Status status = Judged(drive, r, ReadDiscInfo(*drive.device, &disc, r)); status != kOk) return status;
    drive.opcEntries = std::move(disc.opcEntries);
    if (disc.discStatus != 0) {
        *state = MediaState::kHoldsData;
        return kOk;
    }
    drive.trackNumber = disc.lastTrackInLastSession;
    bool formatFirst = drive.profile == profile::kDvdRwSequential && (drive.options & OPT_FORMAT_BLANK_DVDRW);
    *state = formatFirst ? MediaState::kFormatFirst : MediaState::kReady;
    return kOk;
}

Status BdrMediaState(OpticalDrive& drive, MediaState* state)
{
    DiscInfo disc;
    ScsiResult r;
    if (Status status = Judged(drive, r, ReadDiscInfo(*drive.device, &disc, r)); status != kOk) return status;
    drive.opcEntries.clear();
    if (disc.discStatus == 0) {
        *state = MediaState::kFormatFirst;
        return kOk;
    }
    drive.trackNumber = disc.lastTrackInLastSession;
    TrackInfo track;
    r = ScsiResult{};
    if (Status status = Judged(drive, r, ReadTrackInfo(*drive.device, drive.trackNumber, &track, r)); status != kOk)
        return status;
    if ((track.flags & track_flag::kDamage) || !(track.flags & track_flag::kNwaValid)) return Unusable(drive);
    if ((track.flags & track_flag::kBlank) && track.nextWritableAddress == 0) {
        drive.nextWritable = 0;
        drive.freeBlocks = track.freeBlocks;
        *state = MediaState::kReady;
    } else {
        *state = MediaState::kHoldsData;
    }
    return kOk;
}

Status PlusRwMediaState(OpticalDrive& drive, MediaState* state)
{
    FormatCapacities caps;
    if (Status status = ReadCapacities(drive, &caps); status != kOk) return status;
    auto full = std::find_if(caps.descriptors.begin(), caps.descriptors.end(),
                             [](const FormatDescriptor& f) { return f.type == format_type::kPlusRwFull; });
    if (full == caps.descriptors.end()) return Unusable(drive);
    drive.freeBlocks = drive.RoundToPackets(full->blocks);
    DiscInfo disc;
    ScsiResult r;
    if (Status status = Judged(drive, r, ReadDiscInfo(*drive.device, &disc, r)); status != kOk) return status;
    if (disc.backgroundFormatStatus == 0 || caps.currentType != descriptor_type::kFormatted) {
        drive.formattedBlocks = 0;
        *state = MediaState::kReady;
        return kOk;
    }
    drive.formattedBlocks = caps.currentBlocks;
    *state = StateOfFormatted(drive);
    return kOk;
}

Status RestrictedOverwriteMediaState(OpticalDrive& drive, MediaState* state)
{
    FormatCapacities caps;
    if (Status status = ReadCapacities(drive, &caps); status != kOk) return status;
    drive.growCapacity = kAllOnes;
    drive.freeBlocks = 0;
    for (const FormatDescriptor& f : caps.descriptors) {
        if (f.type == format_type::kRestrictedOverwriteFull) drive.freeBlocks = drive.RoundToPackets(f.blocks);
        if (f.type == format_type::kGrowSession) drive.growCapacity = f.blocks;
    }
    if (drive.freeBlocks == 0) return Unusable(drive);
    if (caps.currentType != descriptor_type::kFormatted) {
        if (drive.growCapacity != kAllOnes) drive.growFormatNeeded = true;
        drive.closeSessionAtEnd = true;
        drive.formattedBlocks = 0;
        *state = MediaState::kReady;
        return kOk;
    }
    drive.formattedBlocks = caps.currentBlocks;
    *state = StateOfFormatted(drive);
    return kOk;
}

Status RandomAccessMediaState(OpticalDrive& drive, MediaState* state)
{
    FormatCapacities caps;
    if (Status status = ReadCapacities(drive, &caps); status != kOk) return status;
    if (caps.descriptors.empty()) return Unusable(drive);
    drive.freeBlocks = drive.RoundToPackets(caps.descriptors.front().blocks);
    if (caps.currentType == descriptor_type::kFormatted) {
        drive.formattedBlocks = std::min(caps.currentBlocks, drive.freeBlocks);
        *state = StateOfFormatted(drive);
    } else {
        drive.formattedBlocks = 0;
        *state = MediaState::kReady;
    }
    return kOk;
}

Status PrepareIncremental(OpticalDrive& drive)
{
    if (Status status = SetWriteParameters(drive, false); status != kOk) return status;
    if (Status status = SelectWriteSpeed(drive, SpeedMode::kWithCalibration); status != kOk) return status;
    drive.info.Send(ODI_READY, 0);
    return kOk;
}

Status PrepareDao(OpticalDrive& drive)
{
    if (Status status = SetWriteParameters(drive, true); status != kOk) return status;
    return SelectWriteSpeed(drive, SpeedMode::kWithCalibration);
}

Status PrepareAppend(OpticalDrive& drive)
{
    if (Status status = ReadTrackState(drive); status != kOk) return status;
    if (Status status = SelectWriteSpeed(drive, SpeedMode::kWithCalibration); status != kOk) return status;
    drive.info.Send(ODI_READY, 0);
    return kOk;
}

Status AllocateStaging(OpticalDrive& drive)
{
    drive.nextWritable = 0;
    drive.stagingFill = 0;
    drive.staging = AllocatePages(drive.packetSize);
    if (!drive.staging) {
        drive.errors.Send(ODE_TRANSPORT, kOutOfMemory);
        return kOutOfMemory;
    }
    drive.info.Send(ODI_FREE_BLOCKS, intptr_t(drive.freeBlocks));
    return kOk;
}

Status PreparePacketWriting(OpticalDrive& drive)
{
    if (Status status = AllocateStaging(drive); status != kOk) return status;
    return SelectWriteSpeed(drive, SpeedMode::kWithCalibration);
}

// Runs one FORMAT UNIT as a progress phase and waits for the drive to complete it.
Status FormatAndWait(OpticalDrive& drive, uint32_t kind, const FormatDescriptor& f)
{
    drive.info.Send(ODI_FORMATTING, 0);
    ProgressStart(drive, 0);
    ScsiResult r;
    if (Status status = Judged(drive, r, FormatUnit(*drive.device, kind, true, f, r)); status != kOk) return status;
    return WaitUntilReady(drive);
}

// The format of an unformatted random-access medium, by profile. HD DVD-RAM's own descriptor fields
// are this writer's choice: a full format with no parameter.
FormatDescriptor RandomAccessFormat(const OpticalDrive& drive, uint32_t* kind)
{
    if (drive.profile == profile::kDvdRam) {
        *kind = 1;
        return {drive.freeBlocks, format_type::kFull, 0, 2048};
    }
    *kind = 2;
    if (drive.profile == profile::kBdRe) return {drive.freeBlocks, format_type::kBdReWithSpare, 0, 0};
    return {drive.freeBlocks, format_type::kFull, 0, 0};
}

Status PrepareRandomAccess(OpticalDrive& drive)
{
    if (Status status = AllocateStaging(drive); status != kOk) return status;
    if (Status status = SelectWriteSpeed(drive, SpeedMode::kSpeedOnly); status != kOk) return status;
    if (drive.formattedBlocks != 0) return kOk;
    uint32_t kind = 0;
    FormatDescriptor f = RandomAccessFormat(drive, &kind);
    if (Status status = FormatAndWait(drive, kind, f); status != kOk) return status;
    ProgressEnd(drive);
    return drive.profile == profile::kBdRe ? SyncCache(drive, false) : kOk;
}

Status PrepareBdr(OpticalDrive& drive)
{
    drive.info.Send(ODI_FREE_BLOCKS, intptr_t(drive.freeBlocks));
    return SelectWriteSpeed(drive, SpeedMode::kSpeedOnly);
}

Status ReserveTrackForDao(OpticalDrive& drive)
{
    if (drive.reserveSize == 0)
        drive.reserveSize =
            drive.plannedSize == 0 || drive.plannedSize > drive.freeBlocks ? drive.freeBlocks : drive.plannedSize;
    ScsiResult r;
    return Judged(drive, r, optical::ReserveTrack(*drive.device, drive.reserveSize, r));
}

Status FormatPlusRw(OpticalDrive& drive)
{
    if (drive.formattedBlocks >= drive.freeBlocks ||
        (drive.plannedSize != 0 && drive.formattedBlocks >= drive.plannedSize))
        return kOk;
    bool fresh = drive.formattedBlocks == 0;
    FormatDescriptor f{drive.freeBlocks, format_type::kPlusRwFull, 0, fresh ? 0u : 1u};
    if (Status status = FormatAndWait(drive, 0, f); status != kOk) return status;
    if (fresh)
        if (Status status = SyncCache(drive, false); status != kOk) return status;
    ProgressEnd(drive);
    return kOk;
}

Status FormatDvdRw(OpticalDrive& drive, uint32_t type)
{
    FormatDescriptor f{0, type, 0, drive.packetSize / kBlockSize};
    ScsiResult r;
    if (Status status = Judged(drive, r, FormatUnit(*drive.device, 0, true, f, r)); status != kOk) return status;
    return WaitUntilReady(drive);
}

Status FormattingPhase(OpticalDrive& drive, uint32_t type)
{
    drive.info.Send(ODI_FORMATTING, 0);
    ProgressStart(drive, 0);
    if (Status status = FormatDvdRw(drive, type); status != kOk) return status;
    ProgressEnd(drive);
    return kOk;
}

Status GrowRestrictedOverwrite(OpticalDrive& drive)
{
    if (drive.formattedBlocks != 0 && drive.formattedBlocks < drive.freeBlocks &&
        (drive.plannedSize == 0 || drive.formattedBlocks < drive.plannedSize) && drive.growCapacity != kAllOnes &&
        drive.growCapacity != 0) {
        drive.growFormatNeeded = true;
        drive.closeSessionAtEnd = true;
    }
    if (!drive.growFormatNeeded) return kOk;
    return FormattingPhase(drive, format_type::kGrowSession);
}

Status WriteDirect(OpticalDrive& drive, const uint8_t* data, uint32_t length)
{
    // A tail short of a block cannot go to the disc, and dropping it would lose data unseen.
    if (length % kBlockSize != 0) return kInvalidParameter;
    while (length != 0) {
        uint32_t piece = std::min(length, PieceLimit(drive));
        piece -= piece % kBlockSize;
        if (piece == 0) return kInvalidParameter;
        if (Status status = SendBlocks(drive, data, piece); status != kOk) return status;
        data += piece;
        length -= piece;
    }
    return kOk;
}

uint64_t FileTimeNow()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return uint64_t(now.dwHighDateTime) << 32 | now.dwLowDateTime;
}

Status WriteDao(OpticalDrive& drive, const uint8_t* data, uint32_t length)
{
    if (drive.daoPhase == 0) {
        drive.info.Send(ODI_DAO_LEADIN, 0);
        ProgressStart(drive, 104);
        GetSystemTimeAsFileTime(&drive.daoStart);
        drive.daoPhase = 1;
    }
    uint64_t start = uint64_t(drive.daoStart.dwHighDateTime) << 32 | drive.daoStart.dwLowDateTime;
    if (drive.daoPhase == 1 && FileTimeNow() - start > kDaoLeadInTimeout) {
        ProgressEnd(drive);
        drive.daoPhase = 3;
    }
    return WriteDirect(drive, data, length);
}

Status WritePackets(OpticalDrive& drive, const uint8_t* data, uint32_t length)
{
    while (length != 0) {
        bool aligned = (reinterpret_cast<uintptr_t>(data) & 4095) == 0;
        if (drive.stagingFill == 0 && length >= drive.packetSize && aligned && drive.maxTransfer >= drive.packetSize) {
            uint32_t piece = std::min(length, PieceLimit(drive));
            piece -= piece % drive.packetSize;
            if (Status status = SendBlocks(drive, data, piece); status != kOk) return status;
            data += piece;
            length -= piece;
            continue;
        }
        uint32_t take = std::min(drive.packetSize - drive.stagingFill, length);
        std::memcpy(drive.staging.get() + drive.stagingFill, data, take);
        drive.stagingFill += take;
        data += take;
        length -= take;
        if (drive.stagingFill < drive.packetSize) return kOk;
        if (Status status = SendBlocks(drive, drive.staging.get(), drive.packetSize); status != kOk) return status;
        drive.stagingFill = 0;
    }
    return kOk;
}

struct CloseRule {
    uint32_t profile;
    uint32_t function;
    uint32_t work;
};
constexpr CloseRule kCloseRules[] = {
    {profile::kCdR, 2, 59},
    {profile::kCdRw, 2, 59},
    {profile::kDvdRwSequential, 2, 300},
    {profile::kDvdPlusR, 5, 0},
    {profile::kDvdPlusRDualLayer, 5, 0},
    {profile::kBdR, 6, 0},
    {profile::kHdDvdR, 6, 0},
};

Status CloseSessionCommand(const DriveDevice& d, uintptr_t function, ScsiResult& r)
{
    return CloseTrackSession(d, true, uint32_t(function), 0, r);
}

Status CloseTrackAndSession(OpticalDrive& drive)
{
    drive.info.Send(ODI_CLOSING, 0);
    if (Status status = SyncCache(drive, false); status != kOk) return status;
    ScsiResult r;
    if (Status status = Judged(drive, r, CloseTrackSession(*drive.device, true, 1, drive.trackNumber, r));
        status != kOk)
        return status;
    CloseRule rule{drive.profile, 2, 0};
    for (const CloseRule& c : kCloseRules)
        if (c.profile == drive.profile) rule = c;
    uint32_t work = 0;
    if (!(drive.profile == profile::kBdR && drive.pseudoOverwrite)) {
        if (Status status = RetryWhileBusy(drive, CloseSessionCommand, rule.function); status != kOk) return status;
        work = rule.work;
    }
    ProgressStart(drive, work);
    if (Status status = StopAndWait(drive, StartAgain(drive)); status != kOk) return status;
    ProgressEnd(drive);
    return kOk;
}

Status FinishDao(OpticalDrive& drive)
{
    if (drive.daoPhase == 1 || drive.daoPhase == 2) {
        ProgressEnd(drive);
        drive.daoPhase = 3;
    }
    drive.info.Send(ODI_FINISHING, 0);
    uint32_t mib = drive.reserveSize / 512;
    ProgressStart(drive, mib < 1024 ? 100 + (1024 - mib) : 100);
    if (Status status = SyncCache(drive, true); status != kOk) return status;
    if (Status status = StopAndWait(drive, StartAgain(drive)); status != kOk) return status;
    ProgressEnd(drive);
    return kOk;
}

Status ClosePlusRw(OpticalDrive& drive)
{
    drive.info.Send(ODI_CLOSING, 0);
    if (Status status = SyncCache(drive, false); status != kOk) return status;
    ProgressStart(drive, 0);
    ScsiResult r;
    if (Status status = Judged(drive, r, CloseTrackSession(*drive.device, true, 2, 0, r)); status != kOk) return status;
    if (Status status = StopAndWait(drive, StartAgain(drive)); status != kOk) return status;
    ProgressEnd(drive);
    return kOk;
}

Status CloseRestrictedOverwrite(OpticalDrive& drive)
{
    drive.info.Send(ODI_FINISHING, 0);
    if (Status status = SyncCache(drive, false); status != kOk) return status;
    ProgressStart(drive, 0);
    if (drive.closeSessionAtEnd) {
        ScsiResult r;
        uint32_t function = (drive.options & OPT_CLOSE_DVD) ? 3 : 2;
        if (Status status = Judged(drive, r, CloseTrackSession(*drive.device, true, function, 0, r)); status != kOk)
            return status;
        if (Status status = StopAndWait(drive, StartAgain(drive)); status != kOk) return status;
    }
    ProgressEnd(drive);
    return kOk;
}

Status FlushDriveCache(OpticalDrive& drive)
{
    return SyncCache(drive, false);
}

Status FlushPartialPacket(OpticalDrive& drive)
{
    if (drive.stagingFill == 0) return kOk;
    std::memset(drive.staging.get() + drive.stagingFill, 0, drive.packetSize - drive.stagingFill);
    if (Status status = SendBlocks(drive, drive.staging.get(), drive.packetSize); status != kOk) return status;
    drive.stagingFill = 0;
    return kOk;
}

template <Status (*Close)(OpticalDrive&)>
Status FlushThenClose(OpticalDrive& drive)
{
    if (Status status = FlushPartialPacket(drive); status != kOk) return status;
    return Close(drive);
}

Status NoOperation(OpticalDrive&)
{
    return kOk;
}
Status FormatNothing(OpticalDrive&)
{
    return kOk;
}

Status EraseMedium(OpticalDrive& drive)
{
    if (Status status = SelectWriteSpeed(drive, SpeedMode::kSilent); status != kOk) return status;
    drive.info.Send(ODI_ERASING, 0);
    bool cd = drive.profile == profile::kCdR || drive.profile == profile::kCdRw;
    ProgressStart(drive, cd ? 45 : 260);
    if (drive.profile == profile::kDvdRwSequential && (drive.options & OPT_DVDRW_OVERWRITE) &&
        drive.restrictedOverwriteAvailable) {
        if (Status status = FormatDvdRw(drive, format_type::kQuickFormat); status != kOk) return status;
        ProgressEnd(drive);
        return kOk;
    }
    ScsiResult r;
    if (Status status = Judged(drive, r, Blank(*drive.device, true, true, r)); status != kOk) return status;
    if (Status status = StopAndWait(drive, true); status != kOk) return status;
    ProgressEnd(drive);
    return kOk;
}

Status AllowOverwrite(OpticalDrive& drive)
{
    if (drive.profile == profile::kDvdRwRestricted && !(drive.options & OPT_DVDRW_OVERWRITE)) {
        drive.formattedBlocks = 0;
        return EraseMedium(drive);
    }
    drive.overwriteInPlace = true;
    return kOk;
}

Status FormatBlankDvdRw(OpticalDrive& drive)
{
    if (drive.profile != profile::kDvdRwSequential || !(drive.options & OPT_FORMAT_BLANK_DVDRW)) return kOk;
    return FormattingPhase(drive, format_type::kQuickFormat);
}

Status FormatBdr(OpticalDrive& drive)
{
    if (Status status = SelectWriteSpeed(drive, SpeedMode::kSilent); status != kOk) return status;
    FormatCapacities caps;
    if (Status status = ReadCapacities(drive, &caps); status != kOk) return status;
    auto spare = std::find_if(caps.descriptors.begin(), caps.descriptors.end(),
                              [](const FormatDescriptor& f) { return f.type == format_type::kBdRWithSpare; });
    if (spare == caps.descriptors.end()) return Unusable(drive);
    FormatDescriptor f = *spare;
    f.subType = 0;
    if (Status status = FormatAndWait(drive, 2, f); status != kOk) return status;
    ProgressEnd(drive);
    return kOk;
}

}  // namespace

const MediaOpsTable SequentialOps = {"sequential", SequentialMediaState, PrepareIncremental,
                                     nullptr,      WriteDirect,          CloseTrackAndSession,
                                     NoOperation,  EraseMedium,          FormatBlankDvdRw};
const MediaOpsTable DaoOps = {"disc-at-once", SequentialMediaState, PrepareDao,  ReserveTrackForDao, WriteDao,
                              FinishDao,      NoOperation,          EraseMedium, FormatBlankDvdRw};
const MediaOpsTable PlusROps = {"plus-r",    SequentialMediaState, PrepareAppend,
                                nullptr,     WriteDirect,          CloseTrackAndSession,
                                NoOperation, EraseMedium,          FormatBlankDvdRw};
const MediaOpsTable PlusRwOps = {"plus-rw",    PlusRwMediaState, PreparePacketWriting,
                                 FormatPlusRw, WritePackets,     FlushThenClose<ClosePlusRw>,
                                 ClosePlusRw,  AllowOverwrite,   FormatNothing};
const MediaOpsTable RestrictedOverwriteOps = {"restricted-overwrite",
                                              RestrictedOverwriteMediaState,
                                              PreparePacketWriting,
                                              GrowRestrictedOverwrite,
                                              WritePackets,
                                              FlushThenClose<CloseRestrictedOverwrite>,
                                              CloseRestrictedOverwrite,
                                              AllowOverwrite,
                                              FormatNothing};
const MediaOpsTable RandomAccessOps = {"random-access", RandomAccessMediaState, PrepareRandomAccess,
                                       nullptr,         WritePackets,           FlushThenClose<FlushDriveCache>,
                                       FlushDriveCache, AllowOverwrite,         FormatNothing};
const MediaOpsTable BdrOps = {"bd-r",      BdrMediaState, PrepareBdr, nullptr, WriteDirect, CloseTrackAndSession,
                              NoOperation, EraseMedium,   FormatBdr};

}  // namespace tarnwell::optical
