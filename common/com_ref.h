// A counted reference to a COM interface: the owner releases the one reference it holds.
#pragma once

#include <unknwn.h>

#include <utility>

namespace tarnwell {

template <typename T>
class ComRef {
public:
    ComRef() noexcept = default;
    ComRef(ComRef&& other) noexcept : pointer_(other.release()) {}
    ComRef& operator=(ComRef&& other) noexcept
    {
        if (this != &other) attach(other.release());
        return *this;
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef() { reset(); }

    T* get() const noexcept { return pointer_; }
    T* operator->() const noexcept { return pointer_; }
    explicit operator bool() const noexcept { return pointer_ != nullptr; }

    // Holds `pointer` with a reference of its own.
    void hold(T* pointer) noexcept
    {
        if (pointer) pointer->AddRef();
        attach(pointer);
    }
    // Takes over a reference that the caller already counted.
    void attach(T* pointer) noexcept
    {
        T* old = std::exchange(pointer_, pointer);
        if (old) old->Release();
    }
    void reset() noexcept { attach(nullptr); }
    // Hands the reference to the caller, who must release it.
    T* release() noexcept { return std::exchange(pointer_, nullptr); }
    // For a call that hands out a reference through a pointer: the held one is released first.
    T** receive() noexcept
    {
        reset();
        return &pointer_;
    }

private:
    T* pointer_ = nullptr;
};

}  // namespace tarnwell
