#include "fake/launch.h"
#include "ravelin_shared.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>

namespace {

using tarnwell::testing::BesideMe;
using tarnwell::testing::LaunchWithDll;

enum class Content { ReadOnlyFile, HiddenSystemFile, PlainFile, Folder, Nothing };

struct VolumeCase {
    const wchar_t* name;
    UINT driveType;
    Content content;
    DWORD shownAttributes;
    bool indexRemains;
};

// Each a volume of its own; the offline, sparse, reparse and device bits cannot be set on the
// test's files, so the fake shows them.
const VolumeCase kVolumes[] = {
    {L"fixed-read-only", DRIVE_FIXED, Content::ReadOnlyFile, 0, false},
    {L"fixed-hidden-system", DRIVE_FIXED, Content::HiddenSystemFile, 0, false},
    {L"fixed-folder", DRIVE_FIXED, Content::Folder, 0, true},
    {L"fixed-offline", DRIVE_FIXED, Content::PlainFile, FILE_ATTRIBUTE_OFFLINE | FILE_ATTRIBUTE_ARCHIVE, true},
    {L"fixed-sparse", DRIVE_FIXED, Content::PlainFile, FILE_ATTRIBUTE_SPARSE_FILE | FILE_ATTRIBUTE_ARCHIVE, true},
    {L"fixed-reparse", DRIVE_FIXED, Content::PlainFile, FILE_ATTRIBUTE_REPARSE_POINT, true},
    {L"fixed-device", DRIVE_FIXED, Content::PlainFile, FILE_ATTRIBUTE_DEVICE, true},
    {L"fixed-without-index", DRIVE_FIXED, Content::Nothing, 0, false},
    {L"removable", DRIVE_REMOVABLE, Content::PlainFile, 0, true},
    {L"optical", DRIVE_CDROM, Content::PlainFile, 0, true},
    {L"network", DRIVE_REMOTE, Content::PlainFile, 0, true},
    {L"fixed-plain", DRIVE_FIXED, Content::PlainFile, 0, false},
};

std::wstring VolumePath(const VolumeCase& volume)
{
    return BesideMe(L"ravelin_volumes\\") + volume.name + L"\\";
}

std::wstring IndexPath(const VolumeCase& volume)
{
    return VolumePath(volume) + L"VSM000.IDX";
}

void MakeVolume(const VolumeCase& volume)
{
    const std::wstring index = IndexPath(volume);
    CreateDirectoryW(BesideMe(L"ravelin_volumes").c_str(), nullptr);
    CreateDirectoryW(VolumePath(volume).c_str(), nullptr);
    SetFileAttributesW(index.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(index.c_str());
    RemoveDirectoryW(index.c_str());
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    switch (volume.content) {
        case Content::Nothing:
            return;
        case Content::Folder:
            ASSERT_TRUE(CreateDirectoryW(index.c_str(), nullptr));
            return;
        case Content::ReadOnlyFile:
            attributes = FILE_ATTRIBUTE_READONLY;
            break;
        case Content::HiddenSystemFile:
            attributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
            break;
        case Content::PlainFile:
            break;
    }
    HANDLE file = CreateFileW(index.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, "index", 5, &written, nullptr);
    CloseHandle(file);
    const DWORD required = attributes == FILE_ATTRIBUTE_NORMAL ? 0 : attributes;
    ASSERT_EQ(GetFileAttributesW(index.c_str()) & required, required);
}

class RavelinWithFakes : public ::testing::Test {
protected:
    void SetUp() override
    {
        mapping_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(RavelinFakeState),
                                      kRavelinFakeMapping);
        ASSERT_NE(mapping_, nullptr);
        state_ = static_cast<RavelinFakeState*>(MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, 0));
        ASSERT_NE(state_, nullptr);
        std::memset(state_, 0, sizeof *state_);
        for (const VolumeCase& volume : kVolumes) {
            MakeVolume(volume);
            RavelinVolume& shown = state_->volumes[state_->volumeCount++];
            wcscpy(shown.path, VolumePath(volume).c_str());
            shown.driveType = volume.driveType;
            shown.shownAttributes = volume.shownAttributes;
        }
    }

    void TearDown() override
    {
        if (state_) UnmapViewOfFile(state_);
        if (mapping_) CloseHandle(mapping_);
    }

    DWORD RunRavelin() { return LaunchWithDll(L"\"" RAVELIN_EXE L"\"", BesideMe(L"ravelin_fake.dll")).Wait(30000); }

    HANDLE mapping_ = nullptr;
    RavelinFakeState* state_ = nullptr;
};

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST_F(RavelinWithFakes, DeletesTheIndexOnlyWhereItIsAFileOnAFixedVolume)
{
    EXPECT_EQ(RunRavelin(), 0u);
    for (const VolumeCase& volume : kVolumes) {
        SCOPED_TRACE(testing::Message() << "volume " << std::string(volume.name, volume.name + wcslen(volume.name)));
        EXPECT_EQ(Exists(IndexPath(volume)), volume.indexRemains);
    }
    EXPECT_EQ(state_->starts, 1);
    EXPECT_EQ(state_->closes, 1);
}

TEST_F(RavelinWithFakes, DoesNothingWhenTheVolumesCannotBeListed)
{
    state_->enumerationFails = 1;
    EXPECT_EQ(RunRavelin(), 0u);
    for (const VolumeCase& volume : kVolumes) EXPECT_EQ(Exists(IndexPath(volume)), volume.content != Content::Nothing);
    EXPECT_EQ(state_->starts, 1);
    EXPECT_EQ(state_->closes, 0);
}

}  // namespace
