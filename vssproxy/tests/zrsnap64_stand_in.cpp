// Stands in for the product's snapshot library under zrvss64 in tests: it records what each call
// carried into the shared state, reports two writer statuses during a snap (the second without a
// writer name), and gives the results the test chose.
#include "snap_stand_in.h"
#include "zrsnap64.h"

#include <windows.h>

#include <cstring>
#include <cwchar>
#include <string>

namespace {

// Set in DllMain before any exported function can run, and never null after that.
SnapStandInState* state;

// Copies at most 63 characters and writes no terminator after a longer text. The end comes from
// the target being zeroed beforehand, as the snap call does with its whole record.
void CopyText(wchar_t (&to)[kStandInTextLength], const wchar_t* from)
{
    wcsncpy(to, from, kStandInTextLength - 1);
}

// Volumes count from 0 and names from 1, so volume 1 gets the name ending in 2.
std::wstring NameOf(std::int32_t volume)
{
    return kStandInNamePrefix + std::to_wstring(volume + 1);
}

}  // namespace

extern "C" {

std::int32_t ZrSnapDoTheSnapIndirect(const ZrSnapIndirectParams* params, std::uint64_t* set)
{
    SnapCall& call = state->lastSnap;
    // Clears what an earlier snap recorded, including the last character of each text, which
    // CopyText leaves alone.
    call = SnapCall{};
    call.paramsSize = params->size;
    call.volumeCount = params->volumeCount;
    call.hasNames = params->volumeNames != nullptr;
    // Reads in front of the address it was given, so the caller must have allocated at least 8
    // bytes there, even for an empty list.
    if (params->volumeNames) std::memcpy(&call.countInFront, reinterpret_cast<const char*>(params->volumeNames) - 8, 8);
    call.method = params->method;
    call.flags = params->flags;
    call.hasExclusion = params->writersToExclude != nullptr;
    call.hasCallback = params->callback != nullptr;
    call.contextIsSet = params->context != nullptr;
    if (params->writersToExclude) CopyText(call.exclusion, params->writersToExclude);
    for (std::uint32_t i = 0; i < params->volumeCount && i < kStandInVolumes; ++i)
        CopyText(call.volumes[i], params->volumeNames[i]);
    if (params->callback) {
        const ZrSnapWriterStatus named{1, 0, L"System Writer", 5, static_cast<std::int32_t>(0x800423F3)};
        const ZrSnapWriterStatus unnamed{2, 0, nullptr, 6, 0};
        params->callback(params->context, &named);
        params->callback(params->context, &unnamed);
    }
    InterlockedIncrement(reinterpret_cast<volatile LONG*>(&state->snapCalls));
    // Any result from 0 up counts as success and yields a set. The value is never zero and differs
    // between server processes; on failure `set` is left untouched.
    if (state->snapResult >= 0) *set = 0x5E7000000000ULL + GetCurrentProcessId();
    return state->snapResult;
}

std::int32_t ZrSnapGetSnapshotName(std::uint64_t, std::int32_t volume, wchar_t* buffer, std::uint64_t* length)
{
    const std::wstring name = NameOf(volume);
    // A null buffer asks for the size, terminator included. The caller then passes a buffer with
    // that many characters or more.
    if (!buffer) {
        *length = name.size() + 1;
        return 0;
    }
    if (*length < name.size() + 1) return 122;
    wcscpy(buffer, name.c_str());
    return 0;
}

std::int32_t ZrSnapGetSnapshotNameAndInfo(std::uint64_t set, std::int32_t volume, wchar_t* buffer,
                                          std::uint64_t* length, ZrSnapInfo* info)
{
    state->infoSize = info->size;
    const std::int32_t result = ZrSnapGetSnapshotName(set, volume, buffer, length);
    if (result != 0) return result;
    // The last byte carries the volume, so volume 2 gives an identifier ending in 2 and a mix-up
    // of volumes shows.
    info->snapshotId = {
        0x11223344, 0x5566, 0x7788, {0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, static_cast<BYTE>(volume)}};
    info->timeStamp = kStandInTimeStamp + volume;
    return 0;
}

std::int32_t ZrSnapUnsnap(std::uint64_t, std::uint8_t successful, std::uint8_t* cleanly)
{
    state->lastUnsnap = {successful, static_cast<std::uint8_t>(cleanly != nullptr), GetCurrentProcessId()};
    InterlockedIncrement(reinterpret_cast<volatile LONG*>(&state->unsnapCalls));
    // The clean flag is written only on success and only if the caller gave an address for it.
    if (state->unsnapResult == 0 && cleanly) *cleanly = state->cleanly;
    return state->unsnapResult;
}
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    // Registration runs need no state; the calls that do are only made while the test holds it.
    static SnapStandInState unshared{};
    // The private state is put in place first, so a process started without the test's mapping
    // still has somewhere to record.
    state = &unshared;
    if (HANDLE mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, kSnapStandInMapping)) {
        if (void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(SnapStandInState)))
            state = static_cast<SnapStandInState*>(view);
    }
    // The increment is atomic, so processes starting together get different slots. The first gets
    // slot 0; a seventeenth would be counted but not stored.
    const LONG slot = InterlockedIncrement(reinterpret_cast<volatile LONG*>(&state->processCount)) - 1;
    if (slot < kStandInProcesses) state->processes[slot] = GetCurrentProcessId();
    return TRUE;
}
