/*
 * Implements the optical output interface in memory for tests. A test sets the script, which
 * decides statuses, limits and coverage, and afterwards reads the record, which holds the calls,
 * the write lengths and the resulting image. Each open allocates a Drive, and its handle is good
 * until OpticalDriveClose deletes it.
 */
#include "fake_optical.h"

#include <algorithm>

namespace fake_optical {

namespace {

Script currentScript;
Record currentRecord;

// The owner must stay directly before the config: the handle points at the config, so the caller's
// owner slot, one pointer before the handle, falls on this member.
struct Drive {
    void* owner = nullptr;
    zr::OpticalDriveConfig config;
};

Drive* Of(zr::OpticalDrive* handle)
{
    return reinterpret_cast<Drive*>(reinterpret_cast<void**>(handle) - 1);
}

}  // namespace

Script& script()
{
    return currentScript;
}
Record& record()
{
    return currentRecord;
}

// Assigns new values to the same objects, so references from script() and record() stay valid. The
// count of open drives is cleared too, so drives should be closed before.
void Reset()
{
    currentScript = Script();
    currentRecord = Record();
}

}  // namespace fake_optical

namespace zr {

using fake_optical::currentRecord;
using fake_optical::currentScript;
using fake_optical::Drive;
using fake_optical::Of;

Status OpticalDriveOpen(const wchar_t*, const OpticalDriveConfig& config, OpticalDrive** handle)
{
    currentRecord.calls.push_back("open");
    currentRecord.options = config.options;
    if (currentScript.open) {
        // The status that means already reported must come with an error event, so one is sent
        // first.
        if (currentScript.open == kAlreadyReported) config.errorHandler(config.user, 1, 0);
        return currentScript.open;
    }
    auto* drive = new Drive{nullptr, config};
    ++currentRecord.openDrives;
    *handle = reinterpret_cast<OpticalDrive*>(&drive->config);
    return 0;
}

Status OpticalDriveGetTransferLimits(OpticalDrive*, TransferLimits* limits)
{
    currentRecord.calls.push_back("limits");
    if (currentScript.limits) return currentScript.limits;
    *limits = {0, currentScript.maximumTransfer, 0, 0};
    return 0;
}

void OpticalDriveSetImageSize(OpticalDrive*, std::uint32_t low, std::uint32_t high)
{
    currentRecord.calls.push_back("size");
    currentRecord.plannedSize = (std::uint64_t{high} << 32) | low;
}

Status OpticalDriveInitMedia(OpticalDrive* handle)
{
    currentRecord.calls.push_back("init");
    const OpticalDriveConfig& config = Of(handle)->config;
    // Compares the slot with the user pointer to record whether the caller filled it before
    // initialising the medium.
    currentRecord.ownerSlotSet = Of(handle)->owner == config.user;
    config.infoHandler(config.user, kInfoWriterName,
                       reinterpret_cast<std::uintptr_t>(currentScript.writerName.c_str()));
    // A code that the context's handler does not act on, sent between two that it does. All three
    // events go out even if the script makes the initialisation fail.
    config.infoHandler(config.user, 2, 0);
    config.infoHandler(config.user, kInfoFreeBlocks, currentScript.freeBlocks);
    return currentScript.init;
}

Status OpticalDriveWrite(OpticalDrive*, const void* data, std::uint32_t length)
{
    currentRecord.writes.push_back(length);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    currentRecord.image.insert(currentRecord.image.end(), bytes, bytes + length);
    return 0;
}

Status OpticalDriveSkip(OpticalDrive*, std::uint32_t low, std::uint32_t high, std::uint64_t* covered)
{
    currentRecord.calls.push_back("skip");
    *covered = std::min((std::uint64_t{high} << 32) | low, currentScript.skipCovers);
    // Growing the image adds zeros, which keeps it in step with the caller. For a run of 10,000
    // bytes with 4096 covered, it grows by 4096 and the caller writes the other 5904.
    currentRecord.image.resize(currentRecord.image.size() + *covered);
    return 0;
}

Status OpticalDriveFinish(OpticalDrive*)
{
    currentRecord.calls.push_back("finish");
    return currentScript.finish;
}

Status OpticalDriveAbort(OpticalDrive*)
{
    currentRecord.calls.push_back("abort");
    return 0;
}

void OpticalDriveClose(OpticalDrive* handle)
{
    currentRecord.calls.push_back("close");
    --currentRecord.openDrives;
    // The handle points inside the allocation, so the start has to be recovered before deleting.
    delete Of(handle);
}

}  // namespace zr
