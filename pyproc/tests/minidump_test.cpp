#include "own_process.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using orv::ProcessInfo;
using orv::testing::OwnProcess;

std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class Minidump : public ::testing::Test {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        folder_ = std::string(temp) + "orvwinproc-" + std::to_string(GetCurrentProcessId());
        ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    }
    void TearDown() override
    {
        for (const char* name : {"\\d.dmp", "\\d.dmp.tmp"}) DeleteFileA((folder_ + name).c_str());
        EXPECT_TRUE(RemoveDirectoryA(folder_.c_str())) << "a test left a file behind";
    }

    std::string Target() const { return folder_ + "\\d.dmp"; }

    std::string folder_;
};

bool IsMinidump(const std::string& contents)
{
    return contents.size() > 32 && contents.compare(0, 4, "MDMP") == 0;
}

TEST_F(Minidump, WritesThroughTheTemporaryName)
{
    Write(Target() + ".tmp", "stale");
    auto outcome = OwnProcess().writeDumpToFile(Target(), 1).share();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(outcome.get());
    EXPECT_TRUE(IsMinidump(Contents(Target())));
    EXPECT_FALSE(Exists(Target() + ".tmp"));
}

TEST_F(Minidump, WithoutHandleWritesNothing)
{
    ProcessInfo unopened = OwnProcess();
    CloseHandle(unopened.handle);
    unopened.handle = nullptr;
    ProcessInfo afterReset = OwnProcess();
    afterReset.reset();
    for (const ProcessInfo* record : {&unopened, &afterReset}) {
        Write(Target() + ".tmp", "stale");
        EXPECT_FALSE(record->_writeDumpToFile(Target(), 1));
        EXPECT_FALSE(Exists(Target()));
        // Only a record that reached the dump writer touched the temporary file.
        EXPECT_EQ(record == &afterReset, Exists(Target() + ".tmp"));
    }
}

TEST_F(Minidump, ExistingFileIsNotReplaced)
{
    Write(Target(), "keep");
    EXPECT_FALSE(OwnProcess()._writeDumpToFile(Target(), 1));
    EXPECT_EQ("keep", Contents(Target()));
    EXPECT_TRUE(IsMinidump(Contents(Target() + ".tmp")));
}

TEST_F(Minidump, MissingFolderCreatesNothing)
{
    EXPECT_FALSE(OwnProcess()._writeDumpToFile(folder_ + "\\missing\\d.dmp", 1));
    EXPECT_FALSE(Exists(folder_ + "\\missing"));
}

TEST_F(Minidump, IntoAnOpenFileHandle)
{
    HANDLE file = CreateFileA(Target().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    auto outcome = OwnProcess().writeDumpToWin32Handle(file, 1);
    EXPECT_TRUE(outcome.get());
    CloseHandle(file);
    EXPECT_TRUE(IsMinidump(Contents(Target())));

    ProcessInfo afterReset = OwnProcess();
    afterReset.reset();
    EXPECT_FALSE(afterReset.writeDumpToWin32Handle(file, 1).get());
}

}  // namespace
