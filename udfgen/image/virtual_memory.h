// Reserved and committed pages, which start on a page boundary and so meet the alignment of
// unbuffered file access.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <utility>

namespace zr {

class VirtualMemory {
public:
    VirtualMemory() = default;
    // Empty when the memory cannot be had.
    explicit VirtualMemory(std::size_t bytes)
        : base_(static_cast<std::uint8_t*>(VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)))
    {
    }
    VirtualMemory(VirtualMemory&& other) noexcept : base_(std::exchange(other.base_, nullptr)) {}
    VirtualMemory& operator=(VirtualMemory&& other) noexcept
    {
        std::swap(base_, other.base_);
        return *this;
    }
    VirtualMemory(const VirtualMemory&) = delete;
    VirtualMemory& operator=(const VirtualMemory&) = delete;
    ~VirtualMemory()
    {
        if (base_) VirtualFree(base_, 0, MEM_RELEASE);
    }

    std::uint8_t* get() const { return base_; }
    explicit operator bool() const { return base_ != nullptr; }

private:
    std::uint8_t* base_ = nullptr;
};

}  // namespace zr
