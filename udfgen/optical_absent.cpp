// The optical output of a build without the optical layer: no drive can be opened, so an optical
// context fails to be created and nothing else is ever called.
#include "optical_output.h"

namespace zr {

namespace {
constexpr Status kNotSupported = -50;
}

Status OpticalDriveOpen(const wchar_t*, const OpticalDriveConfig&, OpticalDrive**)
{
    return kNotSupported;
}
Status OpticalDriveGetTransferLimits(OpticalDrive*, TransferLimits*)
{
    return kNotSupported;
}
void OpticalDriveSetImageSize(OpticalDrive*, std::uint32_t, std::uint32_t) {}
Status OpticalDriveInitMedia(OpticalDrive*)
{
    return kNotSupported;
}
Status OpticalDriveWrite(OpticalDrive*, const void*, std::uint32_t)
{
    return kNotSupported;
}
Status OpticalDriveSkip(OpticalDrive*, std::uint32_t, std::uint32_t, std::uint64_t*)
{
    return kNotSupported;
}
Status OpticalDriveFinish(OpticalDrive*)
{
    return kNotSupported;
}
Status OpticalDriveAbort(OpticalDrive*)
{
    return 0;
}
void OpticalDriveClose(OpticalDrive*) {}

}  // namespace zr
