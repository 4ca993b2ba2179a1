// What the zrvss64 test and the stand-in snapshot library share through a named mapping: the
// results the stand-in is to give, and what every call into it carried. Fixed-width fields only,
// as the 32-bit test and the 64-bit stand-in both read it.
#pragma once

#include <cstdint>

constexpr wchar_t kSnapStandInMapping[] = L"TarnwellZrSnap64StandIn";
constexpr int kStandInTextLength = 64;
constexpr int kStandInVolumes = 4;
constexpr int kStandInProcesses = 16;

// The time stamp of volume i is kStandInTimeStamp + i; its name is the prefix and i + 1.
constexpr std::int64_t kStandInTimeStamp = 0x0123456789ABCDEFLL;
constexpr wchar_t kStandInNamePrefix[] = L"\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy";

struct SnapCall {
    std::uint64_t paramsSize;
    // The 8 bytes in front of the array of names' addresses, where the count is to be.
    std::uint64_t countInFront;
    std::int32_t hasNames;
    std::uint32_t volumeCount;
    std::int32_t method;
    std::int32_t flags;
    std::int32_t hasExclusion;
    std::int32_t hasCallback;
    std::int32_t contextIsSet;
    wchar_t exclusion[kStandInTextLength];
    wchar_t volumes[kStandInVolumes][kStandInTextLength];
};

struct UnsnapCall {
    std::uint8_t successful;
    std::uint8_t hadResultAddress;
    std::uint32_t process;
};

struct SnapStandInState {
    // Set by the test.
    volatile std::int32_t snapResult;
    volatile std::int32_t unsnapResult;
    volatile std::uint8_t cleanly;
    volatile std::uint32_t infoSize;
    // Recorded by the stand-in.
    volatile std::int32_t processCount;
    volatile std::uint32_t processes[kStandInProcesses];
    volatile std::int32_t snapCalls;
    SnapCall lastSnap;
    volatile std::int32_t unsnapCalls;
    UnsnapCall lastUnsnap;
};
