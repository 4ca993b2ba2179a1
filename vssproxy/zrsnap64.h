// The product's 64-bit snapshot library as the proxy calls it: its four functions and the records
// that pass between them. The library decides what Method, the flags, the phases and the statuses
// mean; the proxy relies only on these layouts and on the result rules noted at each function.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

struct ZrSnapWriterStatus {
    std::int32_t phase;
    std::int32_t unread;
    const wchar_t* writerName;
    std::int32_t status;
    std::int32_t failure;
};

using ZrSnapStatusCallback = void (*)(void* context, const ZrSnapWriterStatus* status);

struct ZrSnapIndirectParams {
    std::uint64_t size;
    const wchar_t* const* volumeNames;
    std::uint32_t volumeCount;
    std::int32_t method;
    std::int32_t flags;
    std::uint32_t alignment;
    const wchar_t* writersToExclude;
    ZrSnapStatusCallback callback;
    void* context;
};

struct ZrSnapInfo {
    std::uint32_t size;
    GUID snapshotId;
    std::uint32_t unread;
    std::int64_t timeStamp;
};

#ifdef _WIN64
static_assert(sizeof(ZrSnapIndirectParams) == 56);
static_assert(offsetof(ZrSnapIndirectParams, volumeNames) == 8);
static_assert(offsetof(ZrSnapIndirectParams, volumeCount) == 16);
static_assert(offsetof(ZrSnapIndirectParams, method) == 20);
static_assert(offsetof(ZrSnapIndirectParams, flags) == 24);
static_assert(offsetof(ZrSnapIndirectParams, writersToExclude) == 32);
static_assert(offsetof(ZrSnapIndirectParams, callback) == 40);
static_assert(offsetof(ZrSnapIndirectParams, context) == 48);
static_assert(sizeof(ZrSnapWriterStatus) == 24);
static_assert(offsetof(ZrSnapWriterStatus, writerName) == 8);
static_assert(offsetof(ZrSnapWriterStatus, status) == 16);
static_assert(offsetof(ZrSnapWriterStatus, failure) == 20);
#endif
static_assert(sizeof(ZrSnapInfo) == 32);
static_assert(offsetof(ZrSnapInfo, snapshotId) == 4);
static_assert(offsetof(ZrSnapInfo, timeStamp) == 24);

constexpr std::uint64_t kZrSnapParamsSize = 56;
constexpr std::uint32_t kZrSnapInfoSize = 32;

extern "C" {
// Creates the set; a negative result is a failure, any other result stores the set handle.
std::int32_t ZrSnapDoTheSnapIndirect(const ZrSnapIndirectParams* params, std::uint64_t* set);
// With no buffer, stores the length the name needs (in characters, with its terminator) and
// returns 0; with a buffer of `*length` characters, stores the name. 0 is success.
std::int32_t ZrSnapGetSnapshotName(std::uint64_t set, std::int32_t volume, wchar_t* buffer, std::uint64_t* length);
std::int32_t ZrSnapGetSnapshotNameAndInfo(std::uint64_t set, std::int32_t volume, wchar_t* buffer,
                                          std::uint64_t* length, ZrSnapInfo* info);
// Destroys the set; `cleanly` may be null. 0 is success.
std::int32_t ZrSnapUnsnap(std::uint64_t set, std::uint8_t successful, std::uint8_t* cleanly);
}
