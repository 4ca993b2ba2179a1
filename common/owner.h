// One owner for every kind of Windows handle. A kind is a small rule: the type it holds, the value
// that means "none", and the call that closes it. The owner closes what it holds exactly once, when
// it is reset or goes out of scope, so no function needs a clean-up path of its own.
#pragma once

#include <windows.h>

#include <utility>

namespace tarnwell {

template <typename Rule>
class Owner {
public:
    using Value = typename Rule::Value;

    Owner() noexcept = default;
    explicit Owner(Value value) noexcept : value_(value) {}
    Owner(Owner&& other) noexcept : value_(other.release()) {}
    Owner& operator=(Owner&& other) noexcept
    {
        if (this != &other) reset(other.release());
        return *this;
    }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { reset(); }

    Value get() const noexcept { return value_; }
    bool valid() const noexcept { return Rule::Valid(value_); }
    explicit operator bool() const noexcept { return valid(); }

    // Gives up what is held without closing it.
    Value release() noexcept { return std::exchange(value_, Rule::None()); }
    // Closes what is held and takes `value`.
    void reset(Value value = Rule::None()) noexcept
    {
        const Value old = std::exchange(value_, value);
        if (Rule::Valid(old)) Rule::Close(old);
    }
    // For a call that hands out its result through a pointer: what is held is closed first.
    Value* receive() noexcept
    {
        reset();
        return &value_;
    }

private:
    Value value_ = Rule::None();
};

// Files, processes, threads, events, tool-help snapshots. Windows reports a failed open as null for
// some calls and as INVALID_HANDLE_VALUE for others, so both mean none. The pseudo-handle of the
// current process has the second value and is therefore never closed.
struct KernelHandleRule {
    using Value = HANDLE;
    static Value None() noexcept { return INVALID_HANDLE_VALUE; }
    static bool Valid(Value value) noexcept { return value != nullptr && value != INVALID_HANDLE_VALUE; }
    static void Close(Value value) noexcept { CloseHandle(value); }
};

// FindFirstFileW's search handle.
struct FindHandleRule {
    using Value = HANDLE;
    static Value None() noexcept { return INVALID_HANDLE_VALUE; }
    static bool Valid(Value value) noexcept { return value != INVALID_HANDLE_VALUE; }
    static void Close(Value value) noexcept { FindClose(value); }
};

// FindFirstVolumeW's search handle.
struct VolumeFindHandleRule {
    using Value = HANDLE;
    static Value None() noexcept { return INVALID_HANDLE_VALUE; }
    static bool Valid(Value value) noexcept { return value != INVALID_HANDLE_VALUE; }
    static void Close(Value value) noexcept { FindVolumeClose(value); }
};

// A key opened or created under one of the predefined roots; the roots themselves are never held.
struct RegistryKeyRule {
    using Value = HKEY;
    static Value None() noexcept { return nullptr; }
    static bool Valid(Value value) noexcept { return value != nullptr; }
    static void Close(Value value) noexcept { RegCloseKey(value); }
};

// A module loaded with LoadLibrary; freeing it drops that load's reference.
struct ModuleRule {
    using Value = HMODULE;
    static Value None() noexcept { return nullptr; }
    static bool Valid(Value value) noexcept { return value != nullptr; }
    static void Close(Value value) noexcept { FreeLibrary(value); }
};

// Memory that a call allocated for its caller to free with LocalFree: security descriptors and SIDs.
struct LocalMemoryRule {
    using Value = void*;
    static Value None() noexcept { return nullptr; }
    static bool Valid(Value value) noexcept { return value != nullptr; }
    static void Close(Value value) noexcept { LocalFree(value); }
};

using KernelHandle = Owner<KernelHandleRule>;
using FindHandle = Owner<FindHandleRule>;
using VolumeFindHandle = Owner<VolumeFindHandleRule>;
using RegistryKey = Owner<RegistryKeyRule>;
using Module = Owner<ModuleRule>;
using LocalMemory = Owner<LocalMemoryRule>;

}  // namespace tarnwell
