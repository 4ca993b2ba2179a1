#include "bellwick_shared.h"
#include "fake/launch.h"
#include "fake/version_info.h"
#include "limits/time_scale.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using tarnwell::testing::BesideMe;
using tarnwell::testing::ImageKind;
using tarnwell::testing::KindOf;
using tarnwell::testing::LaunchWithDll;
using tarnwell::testing::Process;
using tarnwell::testing::VersionBlock;
using tarnwell::testing::VersionText;

constexpr DWORD kDriveC = 1u << 2;
constexpr DWORD kDriveE = 1u << 4;
constexpr DWORD kDriveG = 1u << 6;

HWND FindBellwickWindow(const Process& process)
{
    HWND window = nullptr;
    tarnwell::testing::PollWhileRunning(
        process.handle(),
        [&] {
            window = FindWindowExW(HWND_MESSAGE, nullptr, L"ORVBellwickMessageClass", nullptr);
            return window != nullptr;
        },
        10000, 20);
    return window;
}

// One broadcast as a receiver sees it.
struct Expected {
    DWORD recipients;
    WPARAM event;
    DWORD unit;
};

// The broadcasts that one letter's change makes: an arrival reaches every recipient set once, a
// removal twice, all desktops first.
std::vector<Expected> ChangeOf(DWORD unit, bool arrival)
{
    std::vector<Expected> calls;
    for (int round = 0; round < (arrival ? 1 : 2); ++round) {
        for (DWORD recipients : {BSM_ALLDESKTOPS, BSM_ALLCOMPONENTS})
            calls.push_back({recipients, arrival ? 0x8000u : 0x8004u, unit});
    }
    return calls;
}

class BellwickWithFakes : public ::testing::Test {
protected:
    void SetUp() override
    {
        mapping_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(BellwickFakeState),
                                      kBellwickFakeMapping);
        ASSERT_NE(mapping_, nullptr);
        state_ = static_cast<BellwickFakeState*>(MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, 0));
        ASSERT_NE(state_, nullptr);
        std::memset(state_, 0, sizeof *state_);
        state_->driveMask = kDriveC | kDriveE;
        process_ = LaunchWithDll(L"\"" BELLWICK_EXE L"\"", BesideMe(L"bellwick_fake.dll"));
        window_ = FindBellwickWindow(process_);
        ASSERT_NE(window_, nullptr);
        tarnwell::testing::PollUntil([&] { return state_->timerPeriod != 0; }, 5000, 10);
    }

    void TearDown() override
    {
        if (window_) {
            PostMessageW(window_, WM_CLOSE, 0, 0);
            EXPECT_EQ(process_.Wait(tarnwell::testing::ScaledLimit(30000)), 0u);
        }
        if (state_) UnmapViewOfFile(state_);
        if (mapping_) CloseHandle(mapping_);
    }

    // One timer tick, handled completely before this returns.
    void Tick(WPARAM id = 1) { SendMessageW(window_, WM_TIMER, id, 0); }

    void ExpectBroadcasts(LONG from, const std::vector<Expected>& expected)
    {
        ASSERT_EQ(state_->broadcasts - from, static_cast<LONG>(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("broadcast " + std::to_string(i));
            const BroadcastCall& call = state_->calls[from + i];
            EXPECT_EQ(call.flags, 0x32u);
            EXPECT_EQ(call.recipients, expected[i].recipients);
            EXPECT_EQ(call.message, 0x219u);
            EXPECT_EQ(call.event, expected[i].event);
            DWORD header[4];
            WORD tail[2];
            std::memcpy(header, call.record, sizeof header);
            std::memcpy(tail, call.record + 16, sizeof tail);
            EXPECT_EQ(header[0], 20u);
            EXPECT_EQ(header[1], 2u);
            EXPECT_EQ(header[2], 0u);
            EXPECT_EQ(header[3], expected[i].unit);
            EXPECT_EQ(tail[0], 2u);
            EXPECT_EQ(tail[1], 0u);
        }
    }

    HANDLE mapping_ = nullptr;
    BellwickFakeState* state_ = nullptr;
    Process process_;
    HWND window_ = nullptr;
};

TEST_F(BellwickWithFakes, PollsEveryFiveSecondsAndReportsNoLetterInUseAtStart)
{
    EXPECT_EQ(state_->timerId, 1);
    EXPECT_EQ(state_->timerPeriod, 5000);
    EXPECT_EQ(state_->timerHasProc, 0);
    Tick();
    EXPECT_EQ(state_->broadcasts, 0);
}

TEST_F(BellwickWithFakes, ReportsEveryChangeInLetterOrder)
{
    struct Step {
        const char* what;
        DWORD mask;
        std::vector<Expected> expected;
    };
    std::vector<Expected> eArrivesGGoes = ChangeOf(kDriveE, true);
    for (const Expected& e : ChangeOf(kDriveG, false)) eArrivesGGoes.push_back(e);
    const Step steps[] = {
        {"E: goes", kDriveC, ChangeOf(kDriveE, false)},
        {"nothing changes", kDriveC, {}},
        {"E: arrives", kDriveC | kDriveE, ChangeOf(kDriveE, true)},
        {"G: arrives", kDriveC | kDriveE | kDriveG, ChangeOf(kDriveG, true)},
        {"E: goes again", kDriveC | kDriveG, ChangeOf(kDriveE, false)},
        {"E: arrives while G: goes", kDriveC | kDriveE, eArrivesGGoes},
        {"bits above Z: change", kDriveC | kDriveE | (1u << 27), {}},
        {"bits above Z: go", kDriveC | kDriveE, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const LONG before = state_->broadcasts;
        state_->driveMask = step.mask;
        Tick();
        ExpectBroadcasts(before, step.expected);
    }
}

TEST_F(BellwickWithFakes, ALetterThatComesAndGoesBetweenTwoChecksIsNotReported)
{
    state_->driveMask = kDriveC | kDriveE | kDriveG;
    state_->driveMask = kDriveC | kDriveE;
    Tick();
    EXPECT_EQ(state_->broadcasts, 0);
}

TEST_F(BellwickWithFakes, AnotherTimerDoesNotCheckTheLetters)
{
    const LONG reads = state_->driveReads;
    state_->driveMask = kDriveC;
    Tick(2);
    EXPECT_EQ(state_->driveReads, reads);
    EXPECT_EQ(state_->broadcasts, 0);
}

TEST(Bellwick, TheRealProgramEndsWithZeroOnClose)
{
    Process process = LaunchWithDll(L"\"" BELLWICK_EXE L"\"", L"");
    HWND window = FindBellwickWindow(process);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(process.Wait(200), STILL_ACTIVE);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(process.Wait(tarnwell::testing::ScaledLimit(30000)), 0u);
}

TEST(Bellwick, IsA32BitWindowsProgramWithItsVersionResource)
{
    HMODULE image = LoadLibraryExW(BELLWICK_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(image, nullptr);
    const ImageKind kind = KindOf(image);
    EXPECT_EQ(kind.machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(kind.subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
    FreeLibrary(image);

    const std::vector<BYTE> block = VersionBlock(BELLWICK_EXE);
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(VersionText(block, L"FileVersion"), L"1, 0, 0, 1");
    EXPECT_EQ(VersionText(block, L"FileDescription"),
              L"Bellwick.exe signals File Explorer and other applications when drive letters have been assigned or "
              L"unassigned.  Bellwick.exe is only needed in cases where Orvenda's mounter is called from the context "
              L"of an NT Service.");
    EXPECT_EQ(VersionText(block, L"Comments"),
              L"If you kill Bellwick.exe and you still see drive letters appear (and disappear) after mounting (and "
              L"dismounting) with the Orvenda mounter, then you do not neet to run Bellwick.exe at all.");
}

}  // namespace
