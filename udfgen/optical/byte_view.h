// Bounds-checked reading of the big-endian fields of a drive's answer. A read past the end gives 0,
// so a parser that checked the lengths it relies on can never reach beyond the buffer.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarnwell::optical {

class ByteView {
public:
    ByteView(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}

    size_t size() const { return size_; }
    bool Holds(size_t offset, size_t length) const { return offset <= size_ && length <= size_ - offset; }

    uint8_t U8(size_t offset) const { return Holds(offset, 1) ? data_[offset] : 0; }
    uint32_t Be16(size_t offset) const
    {
        return Holds(offset, 2) ? uint32_t(data_[offset]) << 8 | data_[offset + 1] : 0;
    }
    uint32_t Be24(size_t offset) const { return Holds(offset, 3) ? Be16(offset) << 8 | data_[offset + 2] : 0; }
    uint32_t Be32(size_t offset) const { return Holds(offset, 4) ? Be16(offset) << 16 | Be16(offset + 2) : 0; }
    uint32_t Le32(size_t offset) const
    {
        if (!Holds(offset, 4)) return 0;
        return uint32_t(data_[offset]) | uint32_t(data_[offset + 1]) << 8 | uint32_t(data_[offset + 2]) << 16 |
               uint32_t(data_[offset + 3]) << 24;
    }
    bool Bit(size_t offset, int bit) const { return (U8(offset) >> bit) & 1; }
    ByteView Sub(size_t offset, size_t length) const
    {
        return Holds(offset, length) ? ByteView(data_ + offset, length) : ByteView(nullptr, 0);
    }
    const uint8_t* data() const { return data_; }

private:
    const uint8_t* data_;
    size_t size_;
};

inline void PutBe16(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}

inline void PutBe32(uint8_t* p, uint32_t v)
{
    PutBe16(p, v >> 16);
    PutBe16(p + 2, v);
}

}  // namespace tarnwell::optical
