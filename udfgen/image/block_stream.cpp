/*
 * Gathers bytes in one buffer and keeps two counts in step: fill_ for what waits in the buffer,
 * position_ for the whole image so far. After a successful call fill_ is below bufferSize_, since
 * the writers that can fill the buffer end in PassIfFull. The buffer must be a whole number of
 * blocks, which lets block alignment be judged from fill_ alone.
 */
#include "block_stream.h"

#include <algorithm>
#include <cstring>

namespace zr::udf {

BlockStream::BlockStream(SinkFunction sink, void* user, std::uint32_t blockSize, std::uint8_t* buffer,
                         std::uint32_t bufferSize, bool zeroRuns)
    : sink_(sink), user_(user), blockSize_(blockSize), buffer_(buffer), bufferSize_(bufferSize), zeroRuns_(zeroRuns)
{
}

Status BlockStream::PassIfFull()
{
    if (fill_ < bufferSize_) return 0;
    // Emptied before the sink is called, so a buffer that fails is not offered again.
    fill_ = 0;
    return sink_(user_, buffer_, bufferSize_);
}

Status BlockStream::Append(const std::uint8_t* data, std::size_t length)
{
    while (length > 0) {
        const std::uint32_t piece = static_cast<std::uint32_t>(std::min<std::size_t>(length, bufferSize_ - fill_));
        std::memcpy(buffer_ + fill_, data, piece);
        fill_ += piece;
        position_ += piece;
        data += piece;
        length -= piece;
        if (Status status = PassIfFull()) return status;
    }
    return 0;
}

Status BlockStream::PassDirect(const std::uint8_t* data)
{
    position_ += bufferSize_;
    return sink_(user_, data, bufferSize_);
}

Status BlockStream::PadToBlock()
{
    // With 2048-byte blocks, a fill_ of 5000 leaves 904, so 1144 zeros bring it to 6144.
    const std::uint32_t partial = fill_ % blockSize_;
    if (partial == 0) return 0;
    const std::uint32_t zeros = blockSize_ - partial;
    std::memset(buffer_ + fill_, 0, zeros);
    fill_ += zeros;
    position_ += zeros;
    return PassIfFull();
}

// Must start on a block boundary. With an 8-block buffer holding 3 blocks, 20 zero blocks become 5
// that complete the buffer, then either one null request for 15, or 8 more through the buffer and
// 7 left waiting in it.
Status BlockStream::ZeroBlocks(std::uint64_t count)
{
    while (count > 0) {
        const std::uint64_t room = (bufferSize_ - fill_) / blockSize_;
        const std::uint32_t blocks = static_cast<std::uint32_t>(std::min(count, room));
        std::memset(buffer_ + fill_, 0, std::size_t{blocks} * blockSize_);
        fill_ += blocks * blockSize_;
        position_ += std::uint64_t{blocks} * blockSize_;
        count -= blocks;
        if (fill_ < bufferSize_) return 0;
        if (Status status = PassIfFull()) return status;
        if (count > 0 && zeroRuns_) {
            // The rest of a long run goes as one request that the sink can cover without data.
            const std::uint64_t bytes = count * blockSize_;
            position_ += bytes;
            return sink_(user_, nullptr, bytes);
        }
    }
    return 0;
}

// The position does not move until TakeBlock, so block() still gives the number of the block being
// built.
std::uint8_t* BlockStream::NextBlock()
{
    std::memset(buffer_ + fill_, 0, blockSize_);
    return buffer_ + fill_;
}

Status BlockStream::TakeBlock()
{
    fill_ += blockSize_;
    position_ += blockSize_;
    return PassIfFull();
}

Status BlockStream::Drain()
{
    if (fill_ == 0) return 0;
    const std::uint32_t bytes = fill_;
    fill_ = 0;
    return sink_(user_, buffer_, bytes);
}

}  // namespace zr::udf
