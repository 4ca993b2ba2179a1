// What the optical tests share: an image with a zero run, the two event channels as a record, and a
// burn through the drive object in the order and pieces that the library's context uses.
#pragma once

#include "optical_drive.h"
#include "sim_recorder.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace optical_test {

// Page-aligned image bytes; blocks [zeroStart, zeroEnd) are zero, the rest carry their number.
struct TestImage {
    // The zero run starts a third of the way in and is at most 64 blocks long: 120 blocks give a
    // run from 40 up to 80, and 40 blocks give 13 up to 26.
    explicit TestImage(uint32_t blocks)
        : blocks(blocks), zeroStart(blocks / 3), zeroEnd(blocks / 3 + std::min(64u, blocks / 3))
    {
        // VirtualAlloc hands out zeroed pages, so the blocks that the loop passes over are already
        // zero.
        bytes = static_cast<uint8_t*>(VirtualAlloc(nullptr, Size(), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        for (uint32_t b = 0; b < blocks; ++b) {
            if (b >= zeroStart && b < zeroEnd) continue;
            // The value steps up every 64 bytes, so a data block is not one repeated byte and
            // cannot be mistaken for a zero block; block 2 starts with 15.
            for (uint32_t i = 0; i < sim::kBlock; ++i) bytes[size_t(b) * sim::kBlock + i] = uint8_t(b * 7 + i / 64 + 1);
        }
    }
    ~TestImage() { VirtualFree(bytes, 0, MEM_RELEASE); }
    // The destructor releases the pages, so a copy would release them twice.
    TestImage(const TestImage&) = delete;
    TestImage& operator=(const TestImage&) = delete;

    size_t Size() const { return size_t(blocks) * sim::kBlock; }
    // Tells whether a whole transfer came straight out of the image memory and not from some other
    // buffer.
    bool Holds(uintptr_t p, size_t n) const
    {
        auto base = reinterpret_cast<uintptr_t>(bytes);
        return p >= base && p + n <= base + Size();
    }
    // Gives the image followed by zero blocks up to the total, in the shape that Recorder::Image
    // returns for the same count.
    std::vector<uint8_t> Padded(uint32_t total) const
    {
        std::vector<uint8_t> v(bytes, bytes + Size());
        v.resize(size_t(total) * sim::kBlock, 0);
        return v;
    }

    uint32_t blocks, zeroStart, zeroEnd;
    uint8_t* bytes;
};

// Passed to the drive as the user pointer, so it must stay at one address while the drive is open.
struct Events {
    std::vector<std::pair<int, intptr_t>> info, errors;
    std::wstring writer;
    uint32_t mediaProfile = 0;

    bool Saw(int code) const
    {
        return std::any_of(info.begin(), info.end(), [code](const auto& e) { return e.first == code; });
    }
    bool SawError(int code) const
    {
        return std::any_of(errors.begin(), errors.end(), [code](const auto& e) { return e.first == code; });
    }
    // The first error counts, since later ones may only follow from it; no error reads as code 0
    // with detail -1.
    int ErrorCode() const { return errors.empty() ? 0 : errors.front().first; }
    intptr_t ErrorDetail() const { return errors.empty() ? -1 : errors.front().second; }

    static void OnInfo(void* user, int32_t code, uintptr_t detail)
    {
        auto& events = *static_cast<Events*>(user);
        events.info.push_back({code, intptr_t(detail)});
        // The detail is a pointer here, so the text is copied during the call; the info list keeps
        // just the raw address.
        if (code == tarnwell::optical::ODI_WRITER_NAME) events.writer = reinterpret_cast<const wchar_t*>(detail);
        if (code == tarnwell::optical::ODI_MEDIA_TYPE)
            events.mediaProfile = reinterpret_cast<const tarnwell::optical::MediaTypeRecord*>(detail)->profile;
    }
    static void OnError(void* user, int32_t code, uintptr_t detail)
    {
        static_cast<Events*>(user)->errors.push_back({code, intptr_t(detail)});
    }
};

struct BurnResult {
    // Zero means success, and a step that was not reached also stays 0.
    int32_t open = 0, init = 0, write = 0, finish = 0;
    uint64_t skipped = 0;
    // Where the zeros that the drive did not cover were written from.
    uintptr_t zeroBuffer = 0;
    // Address and length serve for comparison only: the buffer is freed when WriteImage returns.
    size_t zeroLength = 0;
    Events events;
};

// Writes the image as the context does: data in pieces of the transfer size, zero runs offered to
// the drive's skip first.
inline int32_t WriteImage(tarnwell::optical::OpticalDriveHandle drive, const TestImage& image, uint32_t piece,
                          uint64_t* skipped, uintptr_t* zeroBuffer, size_t* zeroBytes)
{
    namespace o = tarnwell::optical;
    auto put = [&](const uint8_t* data, size_t bytes) {
        for (size_t done = 0; done < bytes;) {
            uint32_t n = uint32_t(std::min<size_t>(piece, bytes - done));
            if (int32_t s = o::OpticalDriveWrite(drive, data + done, n)) return s;
            done += n;
        }
        return 0;
    };
    size_t zeroAt = size_t(image.zeroStart) * sim::kBlock,
           zeroLength = size_t(image.zeroEnd - image.zeroStart) * sim::kBlock;
    if (int32_t s = put(image.bytes, zeroAt)) return s;
    uint64_t covered = 0;
    if (int32_t s = o::OpticalDriveSkip(drive, uint32_t(zeroLength), 0, &covered)) return s;
    *skipped += covered;
    // Skip reports the bytes it covered, so only the rest of the run is written as real zeros;
    // full cover leaves an empty buffer and put sends nothing.
    std::vector<uint8_t> zeros(zeroLength - size_t(covered), 0);
    *zeroBuffer = reinterpret_cast<uintptr_t>(zeros.data());
    *zeroBytes = zeros.size();
    if (int32_t s = put(zeros.data(), zeros.size())) return s;
    return put(image.bytes + zeroAt + zeroLength, image.Size() - zeroAt - zeroLength);
}

// A failed open ends the burn at once. After that a failed init or write does not stop the
// sequence, so Finish or Abort and then Close still run and can release the drive.
inline BurnResult Burn(uint32_t options, const TestImage& image, bool abort = false)
{
    namespace o = tarnwell::optical;
    BurnResult result;
    o::OpticalDriveConfig config{options, &Events::OnInfo, &Events::OnError, &result.events};
    o::OpticalDriveHandle drive = nullptr;
    result.open = o::OpticalDriveOpen(sim::kDrivePath, config, &drive);
    if (result.open != 0) return result;
    o::TransferLimits limits{};
    o::OpticalDriveGetTransferLimits(drive, &limits);
    o::OpticalDriveSetImageSize(drive, uint32_t(image.Size()), 0);
    result.init = o::OpticalDriveInitMedia(drive);
    // Rounds down to whole blocks: with 2048-byte blocks a limit of 65,535 gives 63,488. A limit
    // below one block gives 0, with which put would loop forever, hence the -1 instead of a write.
    uint32_t piece = limits.maxTransfer - limits.maxTransfer % sim::kBlock;
    result.write =
        piece ? WriteImage(drive, image, piece, &result.skipped, &result.zeroBuffer, &result.zeroLength) : -1;
    result.finish = abort ? o::OpticalDriveAbort(drive) : o::OpticalDriveFinish(drive);
    o::OpticalDriveClose(drive);
    return result;
}

}  // namespace optical_test
