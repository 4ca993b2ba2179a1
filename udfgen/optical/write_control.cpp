/*
 * Prepares a drive for writing and waits out the times when it is busy. SelectWriteSpeed stores
 * the chosen speed in the drive; the progress estimate and the pause between write attempts are
 * computed from it, and both do without it while it is 0. SetWriteParameters ends in
 * ReadTrackState, which stores the address that WriteBlocks writes to. The waiting loops repeat a
 * command until the drive stops answering busy, and hand its progress to ProgressUpdate, which has
 * an effect between ProgressStart and ProgressEnd.
 */
#include "write_control.h"

#include "byte_view.h"
#include "scsi_codes.h"

#include <algorithm>
#include <cstring>

namespace tarnwell::optical {

namespace {

uint64_t Now()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return uint64_t(now.dwHighDateTime) << 32 | now.dwLowDateTime;
}

uint64_t FromFileTime(const FILETIME& t)
{
    return uint64_t(t.dwHighDateTime) << 32 | t.dwLowDateTime;
}

constexpr uint32_t kFullRange = 65536;

}  // namespace

void ProgressStart(OpticalDrive& drive, uint32_t work)
{
    ProgressRecord& p = drive.progress;
    p.position = 0;
    p.range = kFullRange;
    GetSystemTimeAsFileTime(&p.start);
    p.work = work;
    drive.info.Send(ODI_PROGRESS, reinterpret_cast<intptr_t>(&p));
}

// Sends a last full position if the phase has not reached it. The range of 0 set afterwards makes
// ProgressUpdate return at once until the next ProgressStart.
void ProgressEnd(OpticalDrive& drive)
{
    ProgressRecord& p = drive.progress;
    if (p.position != p.range) {
        p.position = p.range;
        drive.info.Send(ODI_PROGRESS, reinterpret_cast<intptr_t>(&p));
    }
    p.range = 0;
    drive.info.Send(ODI_PROGRESS_END, 0);
}

// Weighs the drive's own figure against one computed from the elapsed time, because a drive may
// report no useful progress. Without a write speed or an amount of work the drive's figure is
// taken as it is.
void ProgressUpdate(OpticalDrive& drive, uint32_t v)
{
    ProgressRecord& p = drive.progress;
    if (p.range == 0) return;
    if (drive.writeSpeed != 0 && p.work != 0) {
        uint64_t now = Now(), start = FromFileTime(p.start);
        // File times count 100 ns units, so 10000 of them make a millisecond. A system clock set
        // back during the phase gives 0 instead of a huge unsigned difference.
        uint64_t elapsedMs = now > start ? (now - start) / 10000 : 0;
        // Speed times milliseconds gives bytes, and the shift makes the work a count of
        // 1,048,576-byte units. At speed 11080, 10000 ms into a work of 1000, the estimate is
        // 6925; a reported 0 is more than 6553 away and is replaced, while a reported 1000 is
        // kept.
        uint64_t estimate = (elapsedMs * drive.writeSpeed * kFullRange / p.work) >> 20;
        if (v > estimate + kProgressTolerance || estimate > uint64_t(v) + kProgressTolerance)
            v = uint32_t(std::min<uint64_t>(estimate, kFullRange));
        // The position does not move back here, and it stops one short of the full range so that
        // ProgressEnd still has a final step to send.
        v = std::max(v, p.position);
        if (v >= kFullRange) v = kFullRange - 1;
    }
    if (v != p.position) {
        p.position = v;
        drive.info.Send(ODI_PROGRESS, reinterpret_cast<intptr_t>(&p));
    }
}

// Takes the first speed marked exact, or else the first in the list. An empty list leaves the
// drive's stored speed as it was, and calibration then runs without a matching entry.
Status SelectWriteSpeed(OpticalDrive& drive, SpeedMode mode)
{
    if (mode == SpeedMode::kWithCalibration && (drive.options & OPT_SKIP_OPC)) mode = SpeedMode::kSpeedOnly;
    std::vector<WriteSpeed> speeds;
    ScsiResult r;
    if (!drive.Judge(r, ReadWriteSpeeds(*drive.device, &speeds, r))) return kReported;
    const OpcEntry* match = nullptr;
    if (!speeds.empty()) {
        auto chosen = std::find_if(speeds.begin(), speeds.end(), [](const WriteSpeed& s) { return s.exact; });
        if (chosen == speeds.end()) chosen = speeds.begin();
        if (!drive.Judge(r, SetCdSpeed(*drive.device, chosen->rotationControl, chosen->speed, r))) return kReported;
        drive.writeSpeed = chosen->speed;
        if (mode != SpeedMode::kSilent) {
            // Converts from units of 1000 bytes to units of 1024: 11080 is reported as 10820.
            drive.info.Send(ODI_WRITE_SPEED, intptr_t(uint64_t(drive.writeSpeed) * 1000 >> 10));
            for (const OpcEntry& entry : drive.opcEntries)
                if (entry.writeSpeed == drive.writeSpeed) {
                    match = &entry;
                    break;
                }
        }
    }
    if (mode != SpeedMode::kWithCalibration) return kOk;
    if (!match) drive.info.Send(ODI_CALIBRATING, 0);
    return drive.Judge(r, SendOpcInformation(*drive.device, match, r)) ? kOk : kReported;
}

Status SetWriteParameters(OpticalDrive& drive, bool discAtOnce)
{
    WriteParameters p{true, discAtOnce, true, true, 0};
    if (drive.profile == profile::kCdR || drive.profile == profile::kCdRw) {
        p.incremental = false;
        if (drive.options & OPT_CLOSE_CD) p.nextSession = false;
    } else if (drive.options & OPT_CLOSE_DVD) {
        p.nextSession = false;
    }
    TrackInfo track;
    ScsiResult r;
    if (!drive.Judge(r, ReadTrackInfo(*drive.device, drive.trackNumber, &track, r))) return kReported;
    // The packet size has to be known before the page is filled; 0 stands for a track without
    // fixed packets.
    p.packetBlocks = (track.flags & track_flag::kFixedPacket) ? track.fixedPacketSize : 0;
    ModePageBuffer page;
    if (!drive.Judge(r, ModeSense(*drive.device, mode_page::kWriteParameters, &page, r))) return kReported;
    FillWriteParametersPage(page, p);
    // A refusal is not final here: the same page is filled again without underrun protection, and
    // a second refusal ends the call.
    if (drive.Judge(r, ModeSelect(*drive.device, page, r), false)) {
        drive.info.Send(ODI_WRITE_PARAMS_BUFE, 0);
    } else {
        p.underrunProtection = false;
        FillWriteParametersPage(page, p);
        if (!drive.Judge(r, ModeSelect(*drive.device, page, r))) return kReported;
        drive.info.Send(ODI_WRITE_PARAMS_PLAIN, 0);
    }
    return ReadTrackState(drive);
}

Status ReadTrackState(OpticalDrive& drive)
{
    TrackInfo track;
    ScsiResult r;
    if (!drive.Judge(r, ReadTrackInfo(*drive.device, drive.trackNumber, &track, r))) return kReported;
    // The next writable address means nothing unless its valid flag is set, so such a track is
    // refused before anything is stored in the drive.
    if ((track.flags & track_flag::kDamage) || !(track.flags & track_flag::kNwaValid)) {
        drive.errors.Send(ODE_UNUSABLE_MEDIUM, 0);
        return kReported;
    }
    drive.nextWritable = track.nextWritableAddress;
    drive.freeBlocks = track.freeBlocks;
    drive.info.Send(ODI_FREE_BLOCKS, intptr_t(drive.freeBlocks));
    return kOk;
}

// Judges by block 16, where the volume descriptors of a disc begin. With 16 blocks or fewer that
// block does not exist and the area counts as empty. A failed read or unknown content counts as
// not empty, so that data is not taken for blank space.
bool IsRecordedAreaEmpty(OpticalDrive& drive, uint32_t formattedBlocks)
{
    if (formattedBlocks <= 16) return true;
    PageBuffer block = AllocatePages(kBlockSize);
    if (!block) return false;
    ScsiResult r;
    if (!drive.Judge(r, Read10(*drive.device, 16, block.get(), kBlockSize, r), false)) return false;
    ByteView sector(block.get(), kBlockSize);
    const uint8_t* bytes = block.get();
    if (std::all_of(bytes, bytes + kBlockSize, [](uint8_t b) { return b == 0; })) return true;
    static const uint8_t kIso[] = {0x01, 'C', 'D', '0', '0', '1', 0x01};
    static const uint8_t kHighSierra[] = {0x01, 'C', 'D', 'R', 'O', 'M', 0x01};
    // A descriptor that gives a volume size of 0 blocks describes no data. High Sierra has its
    // identifier and its size 8 bytes further on than ISO 9660.
    if (std::memcmp(bytes, kIso, sizeof kIso) == 0) return sector.Le32(80) == 0;
    if (std::memcmp(bytes + 8, kHighSierra, sizeof kHighSierra) == 0) return sector.Le32(88) == 0;
    return false;
}

// Issues the command again in each round, so it must be one that can be repeated. The last result,
// good or bad, is the one judged.
Status RetryWhileBusy(OpticalDrive& drive, BusyCommand command, uintptr_t parameter)
{
    ScsiResult r;
    Status status;
    // No limit: a drive that reports being busy is waited for as long as it says so.
    for (;;) {
        r = ScsiResult{};
        status = command(*drive.device, parameter, r);
        if (status != kOk) break;
        ReadyState state = ReadyStateOf(*drive.device, r);
        if (state.state != Readiness::kInProgress) break;
        ProgressUpdate(drive, state.progress);
        Sleep(kBusyPollMs);
    }
    return drive.Judge(r, status) ? kOk : kReported;
}

Status WaitUntilReady(OpticalDrive& drive)
{
    return RetryWhileBusy(
        drive, [](const DriveDevice& d, uintptr_t, ScsiResult& r) { return TestUnitReadyCommand(d, r); }, 0);
}

// The stop is repeated while the drive is busy; the start is sent once and not waited for.
Status StopAndWait(OpticalDrive& drive, bool startAgain)
{
    Status status = RetryWhileBusy(
        drive, [](const DriveDevice& d, uintptr_t, ScsiResult& r) { return StopUnit(d, true, r); }, 0);
    if (status != kOk) return status;
    if (!startAgain) return kOk;
    ScsiResult r;
    return drive.Judge(r, StartUnit(*drive.device, false, r)) ? kOk : kReported;
}

// Returns kOk for a command that reached the drive even if the drive refused it, so the caller
// must look at the SCSI status in r as well. The next writable address is not advanced here.
Status WriteBlocks(OpticalDrive& drive, const uint8_t* data, uint32_t bytes, ScsiResult& r)
{
    for (;;) {
        r = ScsiResult{};
        if (Status status = Write10(*drive.device, drive.nextWritable, data, bytes, r); status != kOk) return status;
        if (r.scsiStatus == scsi_status::kGood) {
            // In phase 1 a good write lets the time estimate move the progress. The first long
            // write in progress changes phase 1 to 2, and the next good write ends the progress
            // and sets phase 3.
            if (drive.daoPhase == 1) {
                ProgressUpdate(drive, 0);
            } else if (drive.daoPhase == 2) {
                ProgressEnd(drive);
                drive.daoPhase = 3;
            }
            return kOk;
        }
        if (!SenseIs(r, sense_key::kNotReady, asc::kNotReady, ascq::kLongWriteInProgress)) return kOk;
        if (drive.daoPhase == 1) drive.daoPhase = 2;
        if (drive.daoPhase == 1 || drive.daoPhase == 2) {
            uint32_t progress = 0;
            SenseProgress(r, &progress);
            ProgressUpdate(drive, progress);
        }
        // Waits for about half of the filled buffer to drain: 2,000,000 filled bytes at speed
        // 11080 give 90 ms, and the minimum of 262144 bytes gives 23 ms. The fixed pause stays if
        // the speed is 0 or the capacity is unknown or inconsistent.
        DWORD sleepMs = kWriteRetryMs;
        BufferCapacity capacity;
        ScsiResult br;
        if (drive.writeSpeed != 0 && ReadBufferCapacity(*drive.device, &capacity, br) == kOk &&
            br.scsiStatus == scsi_status::kGood && capacity.blankLength <= capacity.length)
            sleepMs = std::max((capacity.length - capacity.blankLength) / 2, kMinDrainBytes) / drive.writeSpeed;
        Sleep(sleepMs);
    }
}

}  // namespace tarnwell::optical
