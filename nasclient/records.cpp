#include "records.h"

#include <cwchar>

namespace nimbrel {

wchar_t* NewText(const std::wstring& text)
{
    auto* copy = static_cast<wchar_t*>(std::malloc((text.size() + 1) * sizeof(wchar_t)));
    if (!copy) throw std::bad_alloc();
    std::wmemcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

void FreeText(wchar_t*& text)
{
    std::free(text);
    text = nullptr;
}

namespace {

template <typename T, size_t N>
void FreeTexts(T* record, wchar_t* T::*const (&fields)[N])
{
    for (auto field : fields) FreeText(record->*field);
}

}  // namespace

void FreeVolume(NASVolume* volume)
{
    if (!volume) return;
    static wchar_t* NASVolume::*const kTexts[] = {
        &NASVolume::Volume_Name, &NASVolume::AltRoot,   &NASVolume::DeDup,      &NASVolume::AutoExpand,
        &NASVolume::AutoReplace, &NASVolume::CacheFile, &NASVolume::Delegation, &NASVolume::ListSnapshots,
        &NASVolume::Version,     &NASVolume::Allocated, &NASVolume::Capacity,   &NASVolume::Free,
        &NASVolume::Available,   &NASVolume::GUID,      &NASVolume::Health,     &NASVolume::Size};
    FreeTexts(volume, kTexts);
    for (int g = 0; g < volume->raidGroupCount; ++g) {
        NASRaidGroup* group = volume->raidGroups[g];
        if (!group) continue;
        FreeText(group->LEVEL);
        for (int d = 0; d < group->diskCount; ++d) {
            NASDisk* disk = group->disks[d];
            if (!disk) continue;
            static wchar_t* NASDisk::*const kDiskTexts[] = {&NASDisk::VID, &NASDisk::Status, &NASDisk::Read,
                                                            &NASDisk::Write, &NASDisk::Checksum};
            FreeTexts(disk, kDiskTexts);
            std::free(disk);
        }
        std::free(group->disks);
        std::free(group);
    }
    std::free(volume->raidGroups);
    std::free(volume);
}

void FreeShareRecord(NASShare* share)
{
    if (!share) return;
    static wchar_t* NASShare::*const kTexts[] = {&NASShare::Volume_Id,       &NASShare::Share_Name,
                                                 &NASShare::Compression,     &NASShare::Dedup,
                                                 &NASShare::VisibleSnapshot, &NASShare::VisibleSnapFolder};
    FreeTexts(share, kTexts);
    std::free(share);
}

void FreeSnapshot(NASSnapshot* snapshot)
{
    if (!snapshot) return;
    static wchar_t* NASSnapshot::*const kTexts[] = {&NASSnapshot::Volume_Name, &NASSnapshot::Share_Name,
                                                    &NASSnapshot::Snapshot_Name, &NASSnapshot::Snapshot_Type,
                                                    &NASSnapshot::Snapshot_CreatedOn};
    FreeTexts(snapshot, kTexts);
    std::free(snapshot);
}

void FreeUser(NASUser* user)
{
    if (!user) return;
    static wchar_t* NASUser::*const kTexts[] = {&NASUser::User_Name, &NASUser::Group_Name, &NASUser::User_Id};
    FreeTexts(user, kTexts);
    std::free(user);
}

void FreeJobTexts(NASJob& job)
{
    wchar_t** fields = JobFields(job);
    for (size_t i = 0; i < kJobFieldCount; ++i) FreeText(fields[i]);
}

void FreeSystemInfoRecord(NASSystemInfo* info)
{
    if (!info) return;
    static wchar_t* NASSystemInfo::*const kTexts[] = {&NASSystemInfo::Model, &NASSystemInfo::Firmware_Name,
                                                      &NASSystemInfo::Firmware_Version, &NASSystemInfo::Hostname};
    FreeTexts(info, kTexts);
    std::free(info);
}

}  // namespace nimbrel
