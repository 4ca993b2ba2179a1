// The one forward stream in which the image is emitted: bytes collect in an aligned buffer that
// goes to the sink whenever it is full, so that every sink call but the last carries exactly one
// buffer of whole blocks.
#pragma once

#include "zr_win32.h"

#include <cstddef>
#include <cstdint>

namespace zr::udf {

// Takes `length` bytes at `data`, or emits `length` zero bytes when `data` is null (a zero run).
using SinkFunction = Status (*)(void* user, const void* data, std::uint64_t length);

class BlockStream {
public:
    BlockStream(SinkFunction sink, void* user, std::uint32_t blockSize, std::uint8_t* buffer, std::uint32_t bufferSize,
                bool zeroRuns);

    // The image offset of the next byte.
    std::uint64_t position() const { return position_; }
    std::uint32_t block() const { return static_cast<std::uint32_t>(position_ / blockSize_); }
    std::uint32_t fill() const { return fill_; }

    Status Append(const std::uint8_t* data, std::size_t length);
    // Hands one whole buffer of the caller's memory to the sink; the stream's buffer must be empty.
    Status PassDirect(const std::uint8_t* data);
    Status PadToBlock();
    Status ZeroBlocks(std::uint64_t count);
    // A zeroed block in the buffer for a descriptor to be built in; TakeBlock emits it. The stream
    // must be on a block boundary.
    std::uint8_t* NextBlock();
    Status TakeBlock();
    // Hands what the buffer holds to the sink.
    Status Drain();

private:
    Status PassIfFull();

    SinkFunction sink_;
    void* user_;
    std::uint32_t blockSize_;
    std::uint8_t* buffer_;
    std::uint32_t bufferSize_;
    bool zeroRuns_;
    std::uint32_t fill_ = 0;
    std::uint64_t position_ = 0;
};

}  // namespace zr::udf
