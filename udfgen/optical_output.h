// The optical output as the context drives it: open, transfer limits, planned size, media
// initialisation, writes and skips in image order, finish or abort, close. The optical layer
// implements these; it reports through two event channels, each a handler with a user pointer,
// called synchronously on the caller's thread. Status -23 from any of them means that the failure
// was already reported through an error event.
#pragma once

#include "zr_win32.h"

#include <cstdint>

namespace zr {

// Opaque; the handle points behind one pointer-sized owner slot that belongs to the caller.
struct OpticalDrive;

inline void*& OpticalDriveOwnerSlot(OpticalDrive* drive)
{
    return reinterpret_cast<void**>(drive)[-1];
}

using OpticalEventHandler = void (*)(void* user, std::int32_t code, std::uintptr_t detail);

struct OpticalDriveConfig {
    std::uint32_t options;
    OpticalEventHandler infoHandler;
    OpticalEventHandler errorHandler;
    void* user;
};

struct TransferLimits {
    std::uint32_t reserved1;
    std::uint32_t maximumTransferLength;
    std::uint32_t alignmentMask;
    std::uint32_t reserved2;
};

// Information events that the context takes note of.
constexpr std::int32_t kInfoWriterName = 1;
constexpr std::int32_t kInfoFreeBlocks = 5;
constexpr Status kAlreadyReported = -23;

Status OpticalDriveOpen(const wchar_t* path, const OpticalDriveConfig& config, OpticalDrive** drive);
Status OpticalDriveGetTransferLimits(OpticalDrive* drive, TransferLimits* limits);
void OpticalDriveSetImageSize(OpticalDrive* drive, std::uint32_t sizeLow, std::uint32_t sizeHigh);
Status OpticalDriveInitMedia(OpticalDrive* drive);
Status OpticalDriveWrite(OpticalDrive* drive, const void* data, std::uint32_t length);
// `covered` gets the bytes that the drive covered without data; the caller writes the rest as zeros.
Status OpticalDriveSkip(OpticalDrive* drive, std::uint32_t countLow, std::uint32_t countHigh, std::uint64_t* covered);
Status OpticalDriveFinish(OpticalDrive* drive);
Status OpticalDriveAbort(OpticalDrive* drive);
void OpticalDriveClose(OpticalDrive* drive);

}  // namespace zr
