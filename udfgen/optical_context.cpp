/*
 * Connects a context to an optical drive and feeds the generator's image to it. OpenOpticalOutput
 * opens the drive, sizes the transfers and initialises the medium; UseOpticalSink then makes
 * OpticalSink the generator's target, and FinishOpticalOutput closes or aborts and releases
 * everything. The sink gets the drive as its user pointer and finds the context through the owner
 * slot, while events carry the context directly. The context must therefore stay at its address as
 * long as the drive is open.
 */
#include "context.h"

#include <algorithm>
#include <cstring>

namespace zr {

namespace {

// Eject when done, reload after eject, close CD and DVD sessions, overwrite DVD-RW in place and
// format blank DVD-RW first.
constexpr std::uint32_t kDriveOptions = 0x6E;
constexpr std::size_t kWriterNameUnits = 127;
// Free blocks of 2048 bytes to units of 1,048,576 bytes.
constexpr int kBlocksToMegabytes = 9;
constexpr Status kTooSmallTransfer = -50;

// The meaning of detail depends on the code: a pointer to the name, which is copied here, or a
// number of blocks. 2,298,496 free blocks become 4489 units. Other codes are ignored.
void ContextEventHandler(void* user, std::int32_t code, std::uintptr_t detail)
{
    auto& context = *static_cast<ZrUdfContext*>(user);
    if (code == kInfoWriterName) {
        const auto* name = reinterpret_cast<const wchar_t*>(detail);
        context.writerName.assign(name, std::min(std::wcslen(name), kWriterNameUnits));
    } else if (code == kInfoFreeBlocks) {
        context.mediaSize = static_cast<std::uint32_t>(detail) >> kBlocksToMegabytes;
    }
}

// The failing operation returns its status, which the context reports.
void IgnoreErrorEvent(void*, std::int32_t, std::uintptr_t) {}

// Writes `length` bytes in pieces of at most the transfer size; `advance` false repeats the same
// piece, which is how the zero buffer covers a run of any length.
Status WritePieces(ZrUdfContext& context, const std::uint8_t* data, std::uint64_t length, bool advance)
{
    while (length > 0) {
        // The minimum is taken in 64 bits, so a length beyond 4 GB is not cut before the
        // comparison. With a transfer size of 65536, 150,000 bytes go out as 65536, 65536 and
        // 18928.
        const std::uint32_t piece = static_cast<std::uint32_t>(std::min<std::uint64_t>(length, context.transferSize));
        if (Status status = OpticalDriveWrite(context.drive.get(), data, piece)) return status;
        if (advance) data += piece;
        length -= piece;
    }
    return 0;
}

// Null data stands for a run of zeros. The drive is first asked to cover it without data, and the
// rest is written from the zero buffer: of 200,000 bytes with 131,072 covered, 68,928 remain.
Status OpticalSink(void* user, const void* data, std::uint64_t length)
{
    auto* drive = static_cast<OpticalDrive*>(user);
    auto& context = *static_cast<ZrUdfContext*>(OpticalDriveOwnerSlot(drive));
    if (data) return WritePieces(context, static_cast<const std::uint8_t*>(data), length, true);
    std::uint64_t covered = 0;
    const Status status =
        OpticalDriveSkip(drive, static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(length >> 32), &covered);
    if (status) return status;
    // Limiting covered to the length keeps the unsigned subtraction from wrapping if the drive
    // covers more than was asked.
    return WritePieces(context, context.zeroBuffer.get(), length - std::min(covered, length), false);
}

Status PrepareTransfers(ZrUdfContext& context)
{
    TransferLimits limits{};
    if (Status status = OpticalDriveGetTransferLimits(context.drive.get(), &limits)) return status;
    // Rounds down to whole blocks; a limit below one block gives 0 and is refused, since
    // WritePieces could not advance with it. The zero buffer has this same size because a piece
    // may be that long.
    context.transferSize = limits.maximumTransferLength / kBlockSize * kBlockSize;
    if (context.transferSize == 0) return kTooSmallTransfer;
    context.zeroBuffer = VirtualMemory(context.transferSize);
    if (!context.zeroBuffer) return Win32ErrorToStatus(ERROR_NOT_ENOUGH_MEMORY);
    std::memset(context.zeroBuffer.get(), 0, context.transferSize);
    return 0;
}

}  // namespace

// The return value tells whether there is a usable drive; a medium that fails to initialise still
// returns 0, with the drive left open and the failure in mediaStatus. On the earlier failures
// mediaStatus is not set.
Status OpenOpticalOutput(ZrUdfContext& context, const wchar_t* name, std::uint64_t plannedSize, Status* mediaStatus)
{
    const OpticalDriveConfig config{kDriveOptions, ContextEventHandler, IgnoreErrorEvent, &context};
    OpticalDrive* drive = nullptr;
    if (Status status = OpticalDriveOpen(name, config, &drive)) {
        if (status != kAlreadyReported) Report(L"Cannot open CD/DVD drive %ls (%d)\n", name, status);
        return kCreateFailed;
    }
    // From here the context owns the drive, so resetting the pointer is enough to release it on
    // failure.
    context.drive.reset(drive);
    OpticalDriveOwnerSlot(drive) = &context;
    if (Status status = PrepareTransfers(context)) {
        context.drive.reset();
        if (status != kAlreadyReported) Report(L"Cannot initialize CD/DVD drive(%d)\n", status);
        return kCreateFailed;
    }
    OpticalDriveSetImageSize(drive, static_cast<std::uint32_t>(plannedSize),
                             static_cast<std::uint32_t>(plannedSize >> 32));
    *mediaStatus = OpticalDriveInitMedia(drive);
    if (*mediaStatus != 0 && *mediaStatus != kAlreadyReported) Report(L"CD/DVD media init error %d\n", *mediaStatus);
    return 0;
}

// Needs a successful OpenOpticalOutput, which sets the transfer size. The drive pointer is
// borrowed and ends with FinishOpticalOutput.
void UseOpticalSink(ZrUdfContext& context, udf::UdfGeneratorParams& params)
{
    params.sink = OpticalSink;
    params.sinkUser = context.drive.get();
    params.bufferSize = context.transferSize;
    params.sinkCapabilities = udf::kSinkZeroRuns;
}

// The status of an abort is dropped and 0 returned; a failed finish is returned after the buffer
// and the drive have been released all the same.
Status FinishOpticalOutput(ZrUdfContext& context, bool abortWrite)
{
    Status result = 0;
    if (abortWrite) {
        OpticalDriveAbort(context.drive.get());
    } else {
        result = OpticalDriveFinish(context.drive.get());
        if (result != 0 && result != kAlreadyReported) Report(L"CD/DVD media close error %d\n", result);
    }
    context.zeroBuffer = VirtualMemory();
    context.drive.reset();
    return result;
}

}  // namespace zr
