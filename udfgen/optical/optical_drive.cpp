/*
 * Takes one recorder from open to close: the medium's profile picks an operations table, and
 * writing, finishing and aborting go through that table. Initialisation repeats select, inspect,
 * then format or erase, until the table reports the medium ready. Only then is mediaReady set,
 * which write and skip require and without which finish and abort leave the table alone. The write
 * position is shared state: skipping moves nextWritable, freeBlocks and the staging fill itself,
 * so it must agree with what the tables' write functions expect.
 */
#include "optical_drive.h"

#include "media_ops.h"
#include "scsi_codes.h"
#include "write_control.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tarnwell::optical {

namespace {

// One allocation holds the caller's slot and the drive behind it; callers get the address of
// `drive`, not of the allocation.
struct DriveWithSlot {
    void* owner = nullptr;
    OpticalDrive drive;
};
// Holder steps back exactly one pointer. A member with stricter alignment would put padding
// between slot and drive, and the step would land in that padding.
static_assert(alignof(OpticalDrive) <= alignof(void*), "the drive must follow its owner slot directly");

// Valid only for handles from OpticalDriveOpen; an OpticalDrive created any other way has no slot
// in front of it.
DriveWithSlot* Holder(OpticalDriveHandle drive)
{
    return reinterpret_cast<DriveWithSlot*>(reinterpret_cast<void**>(drive) - 1);
}

// Names only, and wider than what can be written: 0x16 and 0x42 have a name here but no entry in
// kProfileTables, so they end as ODE_UNSUPPORTED_PROFILE.
constexpr std::pair<uint32_t, const wchar_t*> kProfileNames[] = {
    {0x00, L"No media"},
    {0x01, L"Non removable"},
    {0x02, L"Removable"},
    {0x03, L"MO Erasable"},
    {0x04, L"Optical write once"},
    {0x05, L"ASMO"},
    {0x08, L"CD-ROM"},
    {0x09, L"CD-R"},
    {0x0A, L"CD-RW"},
    {0x10, L"DVD-ROM"},
    {0x11, L"DVD-R"},
    {0x12, L"DVD-RAM"},
    {0x13, L"DVD-RW"},
    {0x14, L"DVD-RW"},
    {0x15, L"DVD-RW Dual Layer"},
    {0x16, L"DVD-RW Dual Layer Jump"},
    {0x1A, L"DVD+RW"},
    {0x1B, L"DVD+R"},
    {0x2A, L"DVD+RW Dual Layer"},
    {0x2B, L"DVD+R Dual Layer"},
    {0x40, L"BluRay ROM"},
    {0x41, L"BluRay-R"},
    {0x42, L"BluRay-RRM"},
    {0x43, L"BluRay-RE"},
    {0x50, L"HD DVD-ROM"},
    {0x51, L"HD DVD-R"},
    {0x52, L"HD DVD-RAM"},
};

// How each writable profile is written: its table and its packet size.
struct ProfileChoice {
    uint32_t profile;
    const MediaOpsTable* ops;
    uint32_t packetSize;
};
// In 2048-byte blocks these are 16 and 32, the units in which skipping moves once a staging buffer
// exists.
constexpr uint32_t kSmallPacket = 32768;
constexpr uint32_t kLargePacket = 65536;
const ProfileChoice kProfileTables[] = {
    {profile::kCdR, &SequentialOps, kSmallPacket},
    {profile::kCdRw, &SequentialOps, kSmallPacket},
    {profile::kDvdR, &SequentialOps, kSmallPacket},
    {profile::kDvdRDualLayer, &SequentialOps, kSmallPacket},
    {profile::kDvdRwSequential, &SequentialOps, kSmallPacket},  // DaoOps without incremental streaming
    {profile::kDvdPlusR, &PlusROps, kSmallPacket},
    {profile::kDvdPlusRDualLayer, &PlusROps, kSmallPacket},
    {profile::kHdDvdR, &PlusROps, kLargePacket},
    {profile::kDvdPlusRw, &PlusRwOps, kSmallPacket},
    {profile::kDvdPlusRwDualLayer, &PlusRwOps, kSmallPacket},
    {profile::kDvdRwRestricted, &RestrictedOverwriteOps, kSmallPacket},
    {profile::kDvdRam, &RandomAccessOps, kSmallPacket},
    {profile::kBdRe, &RandomAccessOps, kLargePacket},
    {profile::kHdDvdRam, &RandomAccessOps, kLargePacket},
    {profile::kBdR, &BdrOps, kLargePacket},
};
// Kept apart from unknown profiles so that a pressed disc is reported as an unusable medium, not
// as an unsupported profile.
constexpr uint32_t kReadOnlyProfiles[] = {profile::kCdRom, profile::kDvdRom, profile::kBdRom, profile::kHdDvdRom};

// A failed query counts as "not current" and raises no event, so a drive that can't answer gets
// the more cautious choice.
bool FeatureCurrent(OpticalDrive& drive, uint16_t feature)
{
    bool current = false;
    ScsiResult r;
    Status status = GetFeatureCurrent(*drive.device, feature, &current, r);
    return drive.Judge(r, status, false) && current;
}

// Sets profile, ops and packetSize together from the drive's profile list. PrepareMedium calls it
// again after a format or erase, because the medium may then show another profile.
Status SelectProfileTable(OpticalDrive& drive)
{
    ScsiResult r;
    // The outcome is not judged, and r is cleared afterwards so that nothing of it reaches the
    // next check.
    RezeroUnit(*drive.device, r);
    ProfileList list;
    r = ScsiResult{};
    if (!drive.Judge(r, ReadProfileList(*drive.device, true, &list, r))) return kReported;
    if (list.profiles.empty()) {
        drive.errors.Send(ODE_UNSUPPORTED_PROFILE, 0);
        return kReported;
    }
    // The first listed profile decides, except for DVD-RW: there both 0x13 and 0x14 can be listed
    // for one disc, so the current profile tells which mode it is in.
    uint32_t chosen = list.profiles.front();
    if (chosen == profile::kDvdRwRestricted || chosen == profile::kDvdRwSequential) {
        bool restrictedListed =
            std::find(list.profiles.begin(), list.profiles.end(), profile::kDvdRwRestricted) != list.profiles.end();
        if (chosen == profile::kDvdRwRestricted || restrictedListed) drive.restrictedOverwriteAvailable = true;
        chosen = list.currentProfile;
    }
    drive.profile = chosen;
    if (std::find(std::begin(kReadOnlyProfiles), std::end(kReadOnlyProfiles), chosen) != std::end(kReadOnlyProfiles)) {
        drive.errors.Send(ODE_UNUSABLE_MEDIUM, 0);
        return kReported;
    }
    auto choice = std::find_if(std::begin(kProfileTables), std::end(kProfileTables),
                               [chosen](const ProfileChoice& c) { return c.profile == chosen; });
    if (choice == std::end(kProfileTables)) {
        drive.errors.Send(ODE_UNSUPPORTED_PROFILE, intptr_t(chosen));
        return kReported;
    }
    drive.ops = choice->ops;
    drive.packetSize = choice->packetSize;
    // The table entry for 0x14 assumes incremental streaming; without that feature the disc has to
    // be written in one go. This must follow the assignment from the table, which would otherwise
    // overwrite it.
    if (chosen == profile::kDvdRwSequential && !FeatureCurrent(drive, feature::kIncrementalStreamingWritable))
        drive.ops = &DaoOps;
    if (chosen == profile::kBdR) drive.pseudoOverwrite = FeatureCurrent(drive, feature::kBdrPseudoOverwrite);
    return kOk;
}

std::string TrimmedField(const uint8_t* bytes, size_t length)
{
    std::string text(reinterpret_cast<const char*>(bytes), length);
    // The explicit length 2 keeps the NUL in the set; a plain literal would end before it and only
    // spaces would be trimmed. A field of nothing but padding becomes an empty string.
    size_t end = text.find_last_not_of(std::string(" \0", 2));
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

Status ReadWriterName(OpticalDrive& drive, std::wstring* name)
{
    uint8_t answer[96] = {};
    ScsiResult r;
    if (!drive.Judge(r, Inquiry(*drive.device, answer, r))) return kReported;
    // The name fields end at byte 36 (32 + 4), so a shorter answer would leave part of the name
    // unread.
    if (r.bytesTransferred < 36) return kBadAnswer;
    // The top three bits are the peripheral qualifier; anything but 0 means that no usable device
    // is connected at this unit.
    if (answer[0] >> 5 != 0) return kReported;
    if (!IsCdDvdDevice(*drive.device)) {
        drive.errors.Send(ODE_NOT_OPTICAL, 0);
        return kReported;
    }
    std::string text =
        TrimmedField(answer + 8, 8) + " " + TrimmedField(answer + 16, 16) + " " + TrimmedField(answer + 32, 4);
    std::unique_ptr<wchar_t[]> wide = AnsiToWideCopy(text.c_str());
    if (!wide) return kOutOfMemory;
    name->assign(wide.get());
    return kOk;
}

// Only a missing medium and a failed check stop here; any other state counts as ready. A missing
// medium gets its own event in place of raw sense data.
Status CheckUnitReady(OpticalDrive& drive)
{
    ReadyState state;
    ScsiResult r;
    Status status = TestUnitReady(*drive.device, &state, r);
    if (status != kOk) {
        drive.Judge(r, status);
        return status;
    }
    if (state.state == Readiness::kNoMedium) {
        drive.errors.Send(ODE_NO_MEDIUM, 0);
        return kReported;
    }
    if (state.state == Readiness::kFailed) {
        drive.Judge(r, status);
        return kReported;
    }
    return kOk;
}

// Brings the chosen medium to the point where writing can begin.
Status PrepareMedium(OpticalDrive& drive)
{
    bool erased = false;
    bool announced = false;
    // The loop ends because each detour is taken at most once: formatDone bars a second format and
    // `erased` a second erase. A blank 0x14 disc that gets formatted comes round again as 0x13,
    // with another table.
    for (;;) {
        if (Status status = SelectProfileTable(drive); status != kOk) return status;
        // Sent in the first round only, so the listener hears the profile the disc came with, even
        // if a format changes it.
        if (!announced) {
            MediaTypeRecord record{drive.profile, ProfileName(drive.profile)};
            drive.info.Send(ODI_MEDIA_TYPE, reinterpret_cast<intptr_t>(&record));
            announced = true;
        }
        MediaState state;
        if (Status status = drive.ops->mediaState(drive, &state); status != kOk) return status;
        if (state == MediaState::kReady) {
            if (drive.ops == &DaoOps) drive.info.Send(ODI_DAO_MODE, 0);
            if (Status status = drive.ops->prepare(drive); status != kOk) return status;
            if (drive.ops->prepareStep && !(drive.options & OPT_SKIP_PREPARE_STEP))
                return drive.ops->prepareStep(drive);
            return kOk;
        }
        if (state == MediaState::kFormatFirst) {
            if (drive.formatDone) {
                drive.errors.Send(ODE_UNUSABLE_MEDIUM, 0);
                return kReported;
            }
            drive.formatDone = true;
            if (Status status = drive.ops->formatBlank(drive); status != kOk) return status;
            continue;
        }
        // Data on the disc is fatal if it can't be erased, if an erase has already failed to clear
        // it, or if the caller did not allow erasing.
        if (IsWriteOnceProfile(drive.profile) || erased || !(drive.options & OPT_ALLOW_ERASE)) {
            drive.errors.Send(ODE_NOT_BLANK, 0);
            return kReported;
        }
        if (Status status = drive.ops->erase(drive); status != kOk) return status;
        erased = true;
    }
}

// Used after a failure or an abort: the eject result is dropped so that it can't replace the
// original status or raise a second event.
void EjectQuietly(OpticalDrive& drive)
{
    if (!(drive.capabilities & capability::kCanEject)) return;
    drive.legacyLock.reset();
    ScsiResult r;
    EjectMedium(*drive.device, true, r);
}

}  // namespace

// Returns an empty pointer when the allocation fails, so callers must test it. Fresh pages read as
// zero.
PageBuffer AllocatePages(size_t bytes)
{
    return PageBuffer(static_cast<uint8_t*>(VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)));
}

const wchar_t* ProfileName(uint32_t profile)
{
    for (const auto& [number, name] : kProfileNames)
        if (number == profile) return name;
    return L"Unknown Media";
}

bool IsWriteOnceProfile(uint32_t p)
{
    return p == profile::kCdR || p == profile::kDvdR || p == profile::kDvdRDualLayer || p == profile::kDvdPlusR ||
           p == profile::kDvdPlusRDualLayer || p == profile::kBdR || p == profile::kHdDvdR;
}

void** OwnerSlot(OpticalDriveHandle drive)
{
    return &Holder(drive)->owner;
}

Status OpticalDriveOpen(const wchar_t* path, const OpticalDriveConfig& config, OpticalDriveHandle* out)
{
    auto holder = std::unique_ptr<DriveWithSlot>(new (std::nothrow) DriveWithSlot);
    if (!holder) return kOutOfMemory;
    OpticalDrive& drive = holder->drive;
    drive.errors = {config.errorHandler, config.user};
    drive.info = {config.infoHandler, config.user};
    // The lock is optional: failing to get it leaves the handle empty and opening goes on.
    if (LockMediaLegacy(path, &drive.legacyLock) != kOk) drive.legacyLock.reset();
    if (Status status = DeviceOpen(path, &drive.device); status != kOk) {
        drive.errors.Send(ODE_OPEN_FAILED, status);
        return kReported;
    }
    drive.options = config.options;
    // Formatting a blank DVD-RW serves overwrite mode only, so the format option is dropped when
    // overwriting was not asked for.
    if (!(drive.options & OPT_DVDRW_OVERWRITE)) drive.options &= ~OPT_FORMAT_BLANK_DVDRW;
    *out = &holder.release()->drive;
    return kOk;
}

Status OpticalDriveGetTransferLimits(OpticalDriveHandle drive, TransferLimits* limits)
{
    uint32_t maxTransfer = 0, alignment = 0;
    if (Status status = QueryAdapterLimits(*drive->device, &maxTransfer, &alignment); status != kOk) return status;
    *limits = {0, maxTransfer, alignment, 0};
    return kOk;
}

void OpticalDriveSetImageSize(OpticalDriveHandle drive, uint32_t low, uint32_t high)
{
    uint64_t bytes = uint64_t(high) << 32 | low;
    // Rounds up: 2049 bytes give 2 blocks. From high = 2048 on, the size is 2^43 bytes or more,
    // which is 2^32 blocks and no longer fits, so 0 is stored.
    uint32_t blocks = high >= 2048 ? 0 : uint32_t((bytes + kBlockSize - 1) / kBlockSize);
    drive->plannedSize = drive->reserveSize = blocks;
}

// Clears mediaReady first, so a failure at any later step leaves the drive refusing writes.
Status OpticalDriveInitMedia(OpticalDriveHandle handle)
{
    OpticalDrive& drive = *handle;
    drive.mediaReady = false;
    drive.formatDone = false;
    uint32_t alignment = 0;
    if (Status status = QueryAdapterLimits(*drive.device, &drive.maxTransfer, &alignment); status != kOk) {
        drive.errors.Send(ODE_ADAPTER_QUERY, 0);
        return status;
    }
    drive.capabilities = ProbeDriveCapabilities(*drive.device);
    // Options the drive can't honour are removed here, so OpticalDriveFinish need only look at the
    // options.
    if (!(drive.capabilities & capability::kCanEject)) drive.options &= ~OPT_EJECT_WHEN_DONE;
    if (!(drive.capabilities & capability::kNotTray)) drive.options &= ~OPT_RELOAD_AFTER_EJECT;
    BufferCapacity capacity;
    ScsiResult r;
    // Not judged: a drive that can't report its buffer is still accepted.
    ReadBufferCapacity(*drive.device, &capacity, r);
    std::wstring name;
    if (Status status = ReadWriterName(drive, &name); status != kOk) return status;
    drive.info.Send(ODI_WRITER_NAME, reinterpret_cast<intptr_t>(name.c_str()));
    if (Status status = CheckUnitReady(drive); status != kOk) return status;
    r = ScsiResult{};
    if (!drive.Judge(r, StopUnit(*drive.device, false, r))) return kReported;
    r = ScsiResult{};
    if (!drive.Judge(r, StartUnit(*drive.device, false, r))) return kReported;
    Status status = PrepareMedium(drive);
    drive.mediaReady = status == kOk;
    return status;
}

// ops needs no null check here, since mediaReady is set only after a table was chosen.
Status OpticalDriveWrite(OpticalDriveHandle drive, const void* data, uint32_t length)
{
    if (!drive->mediaReady) return kReported;
    return drive->ops->write(*drive, static_cast<const uint8_t*>(data), length);
}

// Passes over a run of zeros without sending it, where the disc is already formatted, and returns
// the bytes dealt with in `covered`, which may be fewer than asked. Example with 32768-byte
// packets, 20000 bytes staged and 100000 to skip: 12768 zeros fill the packet, which is written;
// 87232 remain, or 42 whole blocks, cut to 32, so 65536 bytes are skipped; the last 21696 are
// staged as zeros. Covered: 100000.
Status OpticalDriveSkip(OpticalDriveHandle handle, uint32_t low, uint32_t high, uint64_t* covered)
{
    OpticalDrive& drive = *handle;
    *covered = 0;
    if (!drive.mediaReady) return kReported;
    // Beyond the formatted area nothing may be skipped; success with 0 covered leaves the run to
    // the caller.
    if (drive.nextWritable >= drive.formattedBlocks) return kOk;
    uint64_t n = uint64_t(high) << 32 | low;
    if (drive.stagingFill != 0) {
        uint64_t m = std::min<uint64_t>(n, drive.packetSize - drive.stagingFill);
        std::memset(drive.staging.get() + drive.stagingFill, 0, size_t(m));
        drive.stagingFill += uint32_t(m);
        *covered += m;
        n -= m;
        if (drive.stagingFill == drive.packetSize) {
            ScsiResult r;
            if (!drive.Judge(r, WriteBlocks(drive, drive.staging.get(), drive.packetSize, r))) return kReported;
            drive.stagingFill = 0;
            drive.nextWritable += drive.PacketBlocks();
            // The counter is unsigned, so the subtraction is capped to stop at 0 and not wrap.
            drive.freeBlocks -= std::min(drive.freeBlocks, drive.PacketBlocks());
        }
        if (n == 0) return kOk;
    }
    uint64_t k = n / kBlockSize;
    // Cuts the run at the end of the formatted area. The sum is 64-bit and can't wrap, and the cut
    // k fits the 32-bit cast below.
    if (drive.nextWritable + k > drive.formattedBlocks) {
        k = drive.formattedBlocks > drive.nextWritable ? drive.formattedBlocks - drive.nextWritable : 0;
        n = k * kBlockSize;
    }
    // With staging the position must stay on a packet boundary, so only whole packets are skipped.
    if (drive.staging) k -= k % drive.PacketBlocks();
    drive.nextWritable += uint32_t(k);
    drive.freeBlocks -= std::min<uint64_t>(drive.freeBlocks, k);
    *covered += k * kBlockSize;
    n -= k * kBlockSize;
    if (n != 0 && drive.staging && drive.stagingFill == 0) {
        // What remains is shorter than a packet once whole packets were skipped.
        uint32_t rest = uint32_t(std::min<uint64_t>(n, drive.packetSize));
        std::memset(drive.staging.get(), 0, rest);
        drive.stagingFill = rest;
        *covered += rest;
    }
    return kOk;
}

// Without a ready medium there is nothing to close, yet the eject options still apply. A failed
// finish ejects quietly and keeps its own status.
Status OpticalDriveFinish(OpticalDriveHandle handle)
{
    OpticalDrive& drive = *handle;
    Status status = drive.mediaReady ? drive.ops->finish(drive) : kOk;
    if (status != kOk) {
        EjectQuietly(drive);
        return status;
    }
    if (!(drive.options & OPT_EJECT_WHEN_DONE)) return kOk;
    drive.legacyLock.reset();
    ScsiResult r;
    Status sent;
    if (drive.options & OPT_RELOAD_AFTER_EJECT) {
        sent = EjectMedium(*drive.device, false, r);
        // If the eject fails, the load is left out and r keeps the eject's sense data for the
        // check below.
        if (drive.Judge(r, sent, false)) {
            r = ScsiResult{};
            sent = LoadMedium(*drive.device, false, r);
        }
    } else {
        sent = EjectMedium(*drive.device, true, r);
    }
    // The image is complete by now, so an absent disc, a drive that rejects the request or a
    // locked door is turned into success. A command that could not be sent still fails.
    if (sent == kOk && (SenseIs(r, sense_key::kNotReady, asc::kMediumNotPresent) ||
                        SenseIs(r, sense_key::kIllegalRequest, asc::kInvalidFieldInCdb) ||
                        SenseIs(r, sense_key::kIllegalRequest, asc::kMediumRemovalPrevented, ascq::kRemovalPrevented)))
        r.scsiStatus = scsi_status::kGood;
    return drive.Judge(r, sent) ? kOk : kReported;
}

// Reports success whatever the table's abort or the eject returned.
Status OpticalDriveAbort(OpticalDriveHandle handle)
{
    OpticalDrive& drive = *handle;
    if (drive.mediaReady) drive.ops->abort(drive);
    EjectQuietly(drive);
    return kOk;
}

// Deletes the holder, not the drive, because the allocation starts at the owner slot. Null is
// accepted.
void OpticalDriveClose(OpticalDriveHandle drive)
{
    if (drive) delete Holder(drive);
}

}  // namespace tarnwell::optical
