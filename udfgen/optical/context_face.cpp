// The optical operations as the library's context calls them: the context sees an opaque drive
// that points behind its owner slot, which is the drive object of this layer.
#include "optical_output.h"

#include "optical_drive.h"

namespace zr {

namespace {

namespace o = tarnwell::optical;

o::OpticalDrive* Inner(OpticalDrive* drive)
{
    return reinterpret_cast<o::OpticalDrive*>(drive);
}

}  // namespace

Status OpticalDriveOpen(const wchar_t* path, const OpticalDriveConfig& config, OpticalDrive** drive)
{
    o::OpticalDriveHandle inner = nullptr;
    Status status =
        o::OpticalDriveOpen(path, {config.options, config.infoHandler, config.errorHandler, config.user}, &inner);
    if (status == 0) *drive = reinterpret_cast<OpticalDrive*>(inner);
    return status;
}

Status OpticalDriveGetTransferLimits(OpticalDrive* drive, TransferLimits* limits)
{
    o::TransferLimits inner{};
    Status status = o::OpticalDriveGetTransferLimits(Inner(drive), &inner);
    if (status == 0) *limits = {inner.reserved1, inner.maxTransfer, inner.alignmentMask, inner.reserved2};
    return status;
}

void OpticalDriveSetImageSize(OpticalDrive* drive, std::uint32_t low, std::uint32_t high)
{
    o::OpticalDriveSetImageSize(Inner(drive), low, high);
}

Status OpticalDriveInitMedia(OpticalDrive* drive)
{
    return o::OpticalDriveInitMedia(Inner(drive));
}

Status OpticalDriveWrite(OpticalDrive* drive, const void* data, std::uint32_t length)
{
    return o::OpticalDriveWrite(Inner(drive), data, length);
}

Status OpticalDriveSkip(OpticalDrive* drive, std::uint32_t low, std::uint32_t high, std::uint64_t* covered)
{
    return o::OpticalDriveSkip(Inner(drive), low, high, covered);
}

Status OpticalDriveFinish(OpticalDrive* drive)
{
    return o::OpticalDriveFinish(Inner(drive));
}
Status OpticalDriveAbort(OpticalDrive* drive)
{
    return o::OpticalDriveAbort(Inner(drive));
}
void OpticalDriveClose(OpticalDrive* drive)
{
    o::OpticalDriveClose(Inner(drive));
}

}  // namespace zr
