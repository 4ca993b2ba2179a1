// The optical output of the library: a recordable drive opened by path, its medium recognised by
// profile and made ready, then written in image order and finished or abandoned.
#pragma once

#include "commands.h"
#include "events.h"
#include "scsi_codes.h"
#include "status.h"

#include <windows.h>

#include <cstdint>
#include <memory>

namespace tarnwell::optical {

enum Option : uint32_t {
    OPT_ALLOW_ERASE = 1 << 0,
    OPT_EJECT_WHEN_DONE = 1 << 1,
    OPT_RELOAD_AFTER_EJECT = 1 << 2,
    OPT_CLOSE_CD = 1 << 3,
    OPT_CLOSE_DVD = 1 << 4,
    OPT_DVDRW_OVERWRITE = 1 << 5,
    OPT_FORMAT_BLANK_DVDRW = 1 << 6,
    OPT_SKIP_OPC = 1 << 7,
    OPT_SKIP_PREPARE_STEP = 1 << 8,
};

struct OpticalDriveConfig {
    uint32_t options;
    OpticalEventHandler infoHandler;
    OpticalEventHandler errorHandler;
    void* user;
};

struct TransferLimits {
    uint32_t reserved1;
    uint32_t maxTransfer;
    uint32_t alignmentMask;
    uint32_t reserved2;
};

struct MediaTypeRecord {
    uint32_t profile;
    const wchar_t* name;
};

struct ProgressRecord {
    uint32_t position = 0;
    uint32_t range = 0;
    FILETIME start = {};
    uint32_t work = 0;
};

struct OpticalDrive;

enum class MediaState : uint32_t { kReady = 0, kFormatFirst = 1, kHoldsData = 2 };

struct MediaOpsTable {
    const char* name;
    Status (*mediaState)(OpticalDrive& drive, MediaState* state);
    Status (*prepare)(OpticalDrive& drive);
    Status (*prepareStep)(OpticalDrive& drive);  // may be absent
    Status (*write)(OpticalDrive& drive, const uint8_t* data, uint32_t length);
    Status (*finish)(OpticalDrive& drive);
    Status (*abort)(OpticalDrive& drive);
    Status (*erase)(OpticalDrive& drive);
    Status (*formatBlank)(OpticalDrive& drive);
};

// Page-aligned memory for buffers that go to the drive without a copy.
struct PageFree {
    void operator()(uint8_t* p) const { VirtualFree(p, 0, MEM_RELEASE); }
};
using PageBuffer = std::unique_ptr<uint8_t, PageFree>;
PageBuffer AllocatePages(size_t bytes);

struct OpticalDrive {
    uint32_t options = 0;
    EventChannel info;
    EventChannel errors;
    KernelHandle legacyLock;
    DevicePtr device;
    uint32_t maxTransfer = 0;
    uint32_t capabilities = 0;
    uint32_t profile = 0;
    const MediaOpsTable* ops = nullptr;
    bool mediaReady = false;  // initialisation succeeded; nothing is written to a refused disc
    std::vector<OpcEntry> opcEntries;
    uint32_t writeSpeed = 0;
    uint32_t reserveSize = 0;
    uint32_t plannedSize = 0;
    uint32_t trackNumber = 0;
    uint32_t nextWritable = 0;
    uint32_t freeBlocks = 0;
    uint32_t formattedBlocks = 0;
    uint32_t growCapacity = 0;
    bool overwriteInPlace = false;
    bool restrictedOverwriteAvailable = false;
    bool growFormatNeeded = false;
    bool closeSessionAtEnd = false;
    bool pseudoOverwrite = false;
    bool formatDone = false;  // a blank medium is formatted at most once an initialisation
    PageBuffer staging;
    uint32_t packetSize = 32768;
    uint32_t stagingFill = 0;
    uint32_t daoPhase = 0;
    FILETIME daoStart = {};
    ProgressRecord progress;

    CommandTarget target() const { return {*device, errors}; }
    // Judges the last command; a failure is reported when `report` is set.
    bool Judge(ScsiResult& r, Status s, bool report = true) const { return CheckScsiResult(r, target(), s, report); }
    uint32_t PacketBlocks() const { return packetSize / kBlockSize; }
    uint32_t RoundToPackets(uint32_t blocks) const { return blocks - blocks % PacketBlocks(); }
};

// The handle points behind one pointer-sized slot that belongs to the caller.
using OpticalDriveHandle = OpticalDrive*;
void** OwnerSlot(OpticalDriveHandle drive);

Status OpticalDriveOpen(const wchar_t* path, const OpticalDriveConfig& config, OpticalDriveHandle* out);
Status OpticalDriveGetTransferLimits(OpticalDriveHandle drive, TransferLimits* limits);
void OpticalDriveSetImageSize(OpticalDriveHandle drive, uint32_t low, uint32_t high);
Status OpticalDriveInitMedia(OpticalDriveHandle drive);
Status OpticalDriveWrite(OpticalDriveHandle drive, const void* data, uint32_t length);
Status OpticalDriveSkip(OpticalDriveHandle drive, uint32_t low, uint32_t high, uint64_t* covered);
Status OpticalDriveFinish(OpticalDriveHandle drive);
Status OpticalDriveAbort(OpticalDriveHandle drive);
void OpticalDriveClose(OpticalDriveHandle drive);

const wchar_t* ProfileName(uint32_t profile);
bool IsWriteOnceProfile(uint32_t profile);

}  // namespace tarnwell::optical
