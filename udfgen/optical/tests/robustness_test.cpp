// A burn that meets a failing command or a garbled answer at any point ends in an error (or, for a
// command whose outcome the writer does not judge, completes), never crashes, and always leaves the
// drive unlocked with no handle open.
#include "optical_test_support.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace tarnwell::optical;
using optical_test::Burn;
using optical_test::BurnResult;
using optical_test::TestImage;

struct Family {
    uint32_t profile;
    uint32_t formatted;
    bool incremental;
};
const Family kFamilies[] = {{0x09, 0, true},    {0x14, 0, false}, {0x1B, 0, true}, {0x1A, 0, true},
                            {0x13, 1024, true}, {0x43, 0, true},  {0x41, 0, true}};

sim::Recorder& Load(const Family& f)
{
    sim::Recorder& recorder = sim::Install();
    recorder.medium.profile = f.profile;
    recorder.medium.capacity = 1024;
    recorder.medium.formatted = f.formatted;
    recorder.medium.incrementalStreaming = f.incremental;
    return recorder;
}

bool Failed(const BurnResult& r)
{
    return r.open || r.init || r.write || r.finish;
}

// Commands whose outcome the writer leaves unjudged, or judges only to choose another way.
bool MayFailQuietly(uint8_t opcode, bool afterInit)
{
    return opcode == 0x01 || opcode == 0x5C || opcode == 0x46 || opcode == 0x55 || (afterInit && opcode == 0x1B);
}

TEST(Robustness, AFailureAtEveryCommandEndsInAnErrorAndReleasesTheDrive)
{
    for (const Family& family : kFamilies) {
        TestImage image(120);
        sim::Recorder& baseline = Load(family);
        ASSERT_EQ(Burn(0x6E, image).finish, 0) << family.profile;
        const size_t commands = baseline.commands.size();
        ASSERT_GT(commands, 20u);
        for (bool transport : {false, true}) {
            for (size_t at = 0; at < commands; ++at) {
                SCOPED_TRACE(testing::Message() << "profile " << family.profile << " command " << at
                                                << (transport ? " transport" : " sense"));
                sim::Recorder& recorder = Load(family);
                recorder.failAt = int(at);
                recorder.failTransport = transport;
                BurnResult result = Burn(0x6E, image);
                ASSERT_GT(recorder.commands.size(), at);
                uint8_t opcode = recorder.commands[at].cdb[0];
                if (!Failed(result)) {
                    EXPECT_TRUE(MayFailQuietly(opcode, true)) << "opcode " << int(opcode);
                    EXPECT_EQ(recorder.Image(1024), image.Padded(1024));
                }
                if (result.init == kReported || result.write == kReported || result.finish == kReported) {
                    EXPECT_FALSE(result.events.errors.empty());
                }
                EXPECT_FALSE(recorder.exclusive);
                EXPECT_EQ(recorder.openHandles, 0);
            }
        }
    }
}

// Answers cut short, lengths that contradict each other, random bytes: parsed through bounds-checked
// views, they may fail the burn but never crash it.
TEST(Robustness, MutatedAnswersNeverCrash)
{
    std::mt19937 random(7);
    for (const Family& family : kFamilies) {
        for (int round = 0; round < 60; ++round) {
            sim::Recorder& recorder = Load(family);
            uint8_t victim = std::vector<uint8_t>{0x12, 0x46, 0x51, 0x52, 0x23, 0x5A, 0xAC, 0x5C, 0x03}[round % 9];
            uint32_t seed = random();
            recorder.mutate = [victim, seed](uint8_t opcode, std::vector<uint8_t>& data, uint32_t& length) {
                if (opcode != victim || data.empty()) return;
                std::mt19937 r(seed);
                switch (r() % 4) {
                    case 0:
                        length = r() % (length + 1);
                        break;
                    case 1:
                        data[r() % std::min<size_t>(data.size(), 8)] = 0xFF;
                        break;
                    case 2:
                        for (uint8_t& b : data) b = uint8_t(r());
                        break;
                    default:
                        data[r() % data.size()] ^= uint8_t(1 << (r() % 8));
                        break;
                }
            };
            TestImage image(40);
            BurnResult result = Burn(0x6E, image);
            if (!Failed(result)) {
                EXPECT_EQ(recorder.Image(1024), image.Padded(1024)) << int(victim);
            }
            EXPECT_FALSE(recorder.exclusive);
            EXPECT_EQ(recorder.openHandles, 0);
        }
    }
}

}  // namespace
