// The release exports: callers give back the records that the operations handed out.
#include "frame.h"

using namespace nimbrel;

namespace {

// The frame of a release: entry line, the freeing, exit line; exceptions become their lines.
template <typename Free>
int64_t Release(const wchar_t* name, Free free, bool exitShowsResult = false)
{
    std::wstring base = name;
    std::wstring error = base + L" error, result: %lld <----";
    std::wstring unhandled = base + L", Unhandled Exception <----";
    int64_t result = 0;
    try {
        LogPrintf((base + L"() ---->").c_str());
        free();
        if (exitShowsResult)
            LogPrintf((base + L"() result[%lld] <----").c_str(), result);
        else
            LogPrintf((base + L"() <----").c_str());
    } catch (const hr_error& e) {
        result = e.code();
        try {
            LogPrintf(error.c_str(), result);
        } catch (...) {
        }
    } catch (...) {
        try {
            LogPrintf(unhandled.c_str());
        } catch (...) {
        }
    }
    return result;
}

template <typename T>
void FreeArray(T** array, int32_t count, void (*free)(T*))
{
    if (!array) return;
    for (int32_t i = 0; i < count; ++i) free(array[i]);
    std::free(array);
}

}  // namespace

extern "C" {

int64_t __cdecl FreeVolumeStructs(NASVolume** volumes, int32_t count)
{
    return Release(L"FreeVolumeStructs", [&] { FreeArray(volumes, count, FreeVolume); });
}

int64_t __cdecl FreeShare(NASShare* share)
{
    if (!share) return 0;
    return Release(L"FreeShare", [&] { FreeShareRecord(share); });
}

int64_t __cdecl FreeSnapshotStructs(NASSnapshot** snapshots, int32_t count)
{
    return Release(L"FreeSnapshotStructs", [&] { FreeArray(snapshots, count, FreeSnapshot); });
}

int64_t __cdecl FreeSystemInfo(NASSystemInfo* info)
{
    if (!info) return 0;
    return Release(L"FreeSystemInfo", [&] { FreeSystemInfoRecord(info); });
}

int64_t __cdecl FreeUserStructs(NASUser** users, int32_t count)
{
    return Release(L"FreeUserStructs", [&] { FreeArray(users, count, FreeUser); });
}

int64_t __cdecl FreeJobsStructs(NASJob* jobs, int32_t count)
{
    return Release(
        L"FreeJobsStructs",
        [&] {
            if (!jobs) return;
            for (int32_t i = 0; i < count; ++i) FreeJobTexts(jobs[i]);
            std::free(jobs);
        },
        true);
}

}  // extern "C"
