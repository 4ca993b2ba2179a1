// The operations' records as callers read them, their release, and the log file.
#include <process.h>

#include "owner.h"
#include "peer_client.h"

namespace nastest {
namespace {

class Operations : public LoggedIn {};

// The checks that guard a dereference use ASSERT, which ends the test, and the others use EXPECT.
// AltRoot is expected as a null pointer and not as an empty string, so a caller has to check such
// a field before reading its text.
TEST_F(Operations, VolumesComeWithTheirRaidGroupsAndDisks)
{
    NASVolume** volumes = nullptr;
    int32_t count = 0;
    ASSERT_EQ(EnumerateVolumes(session, &volumes, &count), 0);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(volumes[0]->Volume_Name, L"vol1");
    EXPECT_STREQ(volumes[0]->Health, L"ONLINE");
    EXPECT_EQ(volumes[0]->AltRoot, nullptr);
    ASSERT_EQ(volumes[0]->raidGroupCount, 1);
    EXPECT_STREQ(volumes[0]->raidGroups[0]->LEVEL, L"raidz1");
    ASSERT_EQ(volumes[0]->raidGroups[0]->diskCount, 2);
    EXPECT_STREQ(volumes[0]->raidGroups[0]->disks[1]->VID, L"d1");
    EXPECT_EQ(FreeVolumeStructs(volumes, count), 0);
}

TEST_F(Operations, SharesAndSnapshotsGoThroughTheirLifeCycle)
{
    ASSERT_EQ(CreateShare(session, L"docs", L"vol1", L"app"), 0);
    EXPECT_EQ(CreateShare(session, L"docs", L"vol1", L"app"), 1013010001);  // the NAS's own number
    for (const wchar_t* name : {L"s1", L"s2", L"s3"})
        EXPECT_EQ(CreateSnapshot(session, L"docs", L"vol1", name, L"1"), 0);
    NASSnapshot** snapshots = nullptr;
    int32_t count = 0;
    // The start index counts from 0 and the page may hold 25 records: of s1, s2 and s3, a start at
    // 1 leaves s2 and s3, hence the count of 2.
    ASSERT_EQ(EnumerateSnapshots(session, L"docs", L"vol1", 1, 25, L"1", &snapshots, &count), 0);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(snapshots[0]->Snapshot_Name, L"s2");
    EXPECT_STREQ(snapshots[1]->Snapshot_CreatedOn, L"2026-12-21T04:05:09");
    EXPECT_EQ(FreeSnapshotStructs(snapshots, count), 0);

    NASShare* share = nullptr;
    ASSERT_EQ(SetShareAttribute(session, L"docs", L"vol1", L"Compression", L"lz4"), 0);
    ASSERT_EQ(GetShareAttribute(session, L"docs", L"vol1", &share), 0);
    ASSERT_NE(share, nullptr);
    EXPECT_STREQ(share->Share_Name, L"docs");
    EXPECT_STREQ(share->Volume_Id, L"vol1");
    EXPECT_STREQ(share->Compression, L"lz4");
    EXPECT_EQ(share->VisibleSnapFolder, nullptr);
    EXPECT_EQ(share->TotalSnapshotCount, 3);
    EXPECT_EQ(FreeShare(share), 0);

    EXPECT_EQ(DeleteSnapshot(session, L"docs", L"vol1", L"s1", L"1"), 0);
    // The snapshot is gone, so the same call now returns the NAS's own number for something it
    // does not find. The tests below expect that number for a missing share, user and group as
    // well.
    EXPECT_EQ(DeleteSnapshot(session, L"docs", L"vol1", L"s1", L"1"), 1013010002);
    EXPECT_EQ(GrantPermissions(session, L"docs", L"vol1", L"bob", 1), 0);
    EXPECT_EQ(ResetCountDown(session, L"docs", L"vol1"), 0);
    // The rename moves the share: docs is no longer found afterwards, and the last line has to
    // delete it as papers.
    EXPECT_EQ(RenameShare(session, L"docs", L"vol1", L"papers"), 0);
    // The pointer still holds the record freed above. Nulling it lets the check after the failed
    // read show that the call handed nothing out.
    share = nullptr;
    EXPECT_EQ(GetShareAttribute(session, L"docs", L"vol1", &share), 1013010002);
    EXPECT_EQ(share, nullptr);
    EXPECT_EQ(DeleteShare(session, L"papers", L"vol1"), 0);
}

TEST_F(Operations, UsersGroupsMessagesSystemAndJobs)
{
    int32_t existed = -1;
    ASSERT_EQ(CreateNASUser(session, L"carol", L"pw", L"staff", nullptr, &existed), 0);
    EXPECT_EQ(existed, 0);
    NASUser** users = nullptr;
    int32_t count = 0;
    ASSERT_EQ(EnumerateNASUsers(session, &users, 0, 20, &count), 0);
    ASSERT_GE(count, 2);
    // Looking for carol in the last record works while the daemon lists users in the order they
    // were added and has at most 20 of them, since the page read here starts at 0 and holds 20.
    EXPECT_STREQ(users[count - 1]->User_Name, L"carol");
    EXPECT_STREQ(users[count - 1]->Group_Name, L"staff");
    EXPECT_NE(users[count - 1]->User_Id, nullptr);
    EXPECT_EQ(FreeUserStructs(users, count), 0);
    users = nullptr;
    // A start past the last user is no error: the result is 0 with an empty page, whose count of 0
    // goes to the release as usual.
    EXPECT_EQ(EnumerateNASUsers(session, &users, 1000, 20, &count), 0);
    EXPECT_EQ(count, 0);
    FreeUserStructs(users, count);
    EXPECT_EQ(DeleteNASUser(session, L"carol"), 0);
    EXPECT_EQ(DeleteNASUser(session, L"carol"), 1013010002);

    EXPECT_EQ(AddGroup(session, L"staff"), 0);
    EXPECT_EQ(GrantGroupAccess(session, L"staff"), 0);
    EXPECT_EQ(ProhibitGroupAccess(session, L"nobody"), 1013010002);
    EXPECT_EQ(SendEmail(session, L"subject", L"body", L"high"), 0);
    EXPECT_EQ(SendLogMessage(session, L"info", L"done"), 0);
    EXPECT_EQ(CreateDefaultVolume(session, L"vol9"), 0);

    NASSystemInfo* info = nullptr;
    ASSERT_EQ(GetSystemInformation(session, &info), 0);
    EXPECT_STREQ(info->Model, L"HX-4");
    EXPECT_STREQ(info->Hostname, L"nas-test");
    EXPECT_EQ(FreeSystemInfo(info), 0);

    NASJob* jobs = nullptr;
    ASSERT_EQ(GetJobs(session, &jobs, &count), 0);
    ASSERT_EQ(count, 2);  // one block, the records one after another
    EXPECT_STREQ(jobs[0].name, L"nightly");
    // The caller gets the key in clear; the masking tested further down concerns the log alone.
    EXPECT_STREQ(jobs[0].encryptkey, L"s3cret-key");
    EXPECT_STREQ(jobs[1].name, L"weekly");
    EXPECT_STREQ(jobs[1].scope, L"all");
    EXPECT_EQ(FreeJobsStructs(jobs, count), 0);
}

// A plain TEST without the fixture, because releasing needs no session. The last call pairs a null
// array with a count of 3: the pointer decides, and the count must not lead to a read through
// null.
TEST(Release, NullRecordsAreNoWork)
{
    EXPECT_EQ(FreeShare(nullptr), 0);
    EXPECT_EQ(FreeSystemInfo(nullptr), 0);
    EXPECT_EQ(FreeUserStructs(nullptr, 0), 0);
    EXPECT_EQ(FreeJobsStructs(nullptr, 0), 0);
    EXPECT_EQ(FreeVolumeStructs(nullptr, 3), 0);
}

std::wstring LogPath(const wchar_t* name)
{
    return Spool() + L"\\" + name;
}

// The log is enabled without a session and outlasts one, so a test that turns it on has to turn it
// off again. Doing so in TearDown covers tests that a failed ASSERT cuts short.
class Logged : public LoggedIn {
protected:
    void TearDown() override
    {
        LoggedIn::TearDown();
        EnableLogFile(nullptr, 0);
    }
};

TEST_F(Logged, NoPasswordOrKeyReachesTheLog)
{
    std::wstring path = LogPath(L"secrets.log");
    ASSERT_EQ(EnableLogFile(path.c_str(), 10 * 1024 * 1024), 0);
    int32_t existed = 0;
    EXPECT_EQ(CreateNASUser(session, L"dave", L"Hunter2pw", L"staff", nullptr, &existed), 0);
    NASJob* jobs = nullptr;
    int32_t count = 0;
    ASSERT_EQ(GetJobs(session, &jobs, &count), 0);
    FreeJobsStructs(jobs, count);
    // The fixture logged in before the log was enabled, so a second login is needed to bring that
    // password within the log's reach.
    NASSession second = nullptr;
    EXPECT_EQ(LogIn(Env(L"NAS_HOST").c_str(), L"admin", L"nas-pass", &second), 0);
    LogOut(second);
    std::string log = ReadFileBytes(path);
    EXPECT_EQ(log.find("Hunter2pw"), std::string::npos);
    EXPECT_EQ(log.find("nas-pass"), std::string::npos);
    EXPECT_EQ(log.find("s3cret-key"), std::string::npos);
    // The masked forms have to be present too, as an empty log would pass the three checks above.
    // Hunter2pw has 9 characters and s3cret-key has 10, yet both show as 8 asterisks, so their
    // length is hidden as well.
    EXPECT_NE(log.find("<Password><![CDATA[********]]></Password>"), std::string::npos);
    EXPECT_NE(log.find("<encryptkey>********</encryptkey>"), std::string::npos);
    EXPECT_NE(log.find("CreateNASUser(0x"), std::string::npos);
    EXPECT_NE(log.find(", dave, ********, staff, (null)) ---->"), std::string::npos);
    EXPECT_NE(log.find("GetJobs() result[0] <----"), std::string::npos);
}

TEST_F(Logged, NoSecretReachesTheLogThroughAnEndTagInItOrAnElementLeftOpen)
{
    std::wstring path = LogPath(L"secret-ends.log");
    ASSERT_EQ(EnableLogFile(path.c_str(), 10 * 1024 * 1024), 0);
    int32_t existed = 0;
    // The password contains the end tag of its own element. Masking that stopped at the first end
    // tag would leave Sesame in the log.
    CreateNASUser(session, L"erin", L"Open</Password>Sesame", L"staff", nullptr, &existed);
    // A reply that ends inside the key, as one cut short does.
    InjectFault(200, "<?xml version=\"1.0\"?><xs:hxm xmlns:xs=\"x\"><Job><encryptkey>tail-of-a-key");
    NASJob* jobs = nullptr;
    int32_t count = 0;
    // The call fails on the incomplete reply, but the reply is logged all the same, with the key
    // masked although no end tag follows it.
    EXPECT_NE(GetJobs(session, &jobs, &count), 0);
    std::string log = ReadFileBytes(path);
    EXPECT_EQ(log.find("Sesame"), std::string::npos);
    EXPECT_EQ(log.find("tail-of-a-key"), std::string::npos);
    EXPECT_NE(log.find("<Password><![CDATA[********]]></Password>"), std::string::npos);
    EXPECT_NE(log.find("<encryptkey>********"), std::string::npos);
}

TEST_F(Logged, EntriesAreLinesWithTheirTimeAndTheTextAsItIs)
{
    std::wstring path = LogPath(L"entries.log");
    ASSERT_EQ(EnableLogFile(path.c_str(), 1 << 20), 0);
    // The name holds format specifiers and a letter outside ASCII. They must come out as typed,
    // with the letter as the UTF-8 bytes c3 a9, so the text must not serve as a format string
    // itself.
    EXPECT_EQ(DeleteShare(session, L"%s%d\u00e9", L"vol1"), 1013010002);
    std::string log = ReadFileBytes(path);
    EXPECT_EQ(log.rfind("\r\n", 0), 0u);  // every entry follows an empty line
    EXPECT_NE(log.find(" EnableLogFile() <----\r\n"), std::string::npos);
    EXPECT_NE(log.find(", %s%d\xc3\xa9, vol1) ---->"), std::string::npos);
    EXPECT_NE(log.find(", %s%d\xc3\xa9, vol1) result[1013010002] <----"), std::string::npos);
    EXPECT_NE(log.find("Send, WinHttpAddRequestHeaders (DNT: 1), result: "), std::string::npos);
}

// Today's date in the log's form and the locale's words.
std::string Today(LCID locale)
{
    wchar_t date[64] = {};
    if (GetDateFormatW(locale, 0, nullptr, L"MMM dd, yyyy", date, 64) == 0) return "(no date)";
    return Utf8(date);
}

TEST_F(Logged, TheTimeStampIsInTheWritingThreadsLocale)
{
    std::wstring path = LogPath(L"locale.log");
    ASSERT_EQ(EnableLogFile(path.c_str(), 1 << 20), 0);
    // French month abbreviations differ from the English ones in every month.
    LCID french = MAKELCID(MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), SORT_DEFAULT);
    LCID own = GetThreadLocale();
    ASSERT_TRUE(SetThreadLocale(french));
    // The entry is dated between the two readings, which differ when a midnight falls between them.
    const std::string before = Today(french);
    WriteToLogFile(L"in French");
    const std::string after = Today(french);
    SetThreadLocale(own);
    const std::string log = ReadFileBytes(path);
    EXPECT_TRUE(log.find("\r\n" + before + " ") != std::string::npos ||
                log.find("\r\n" + after + " ") != std::string::npos)
        << before << " or " << after << " in " << log;
}

TEST_F(Logged, TheFileStartsAgainAtItsLimit)
{
    std::wstring path = LogPath(L"limit.log");
    ASSERT_EQ(EnableLogFile(path.c_str(), 1000), 0);
    // The texts alone come to 5,090 bytes, five times the limit, so the file has to start again on
    // the way. The bound of 1100 below leaves 100 bytes of room above the limit.
    for (int i = 0; i < 200; ++i) WriteToLogFile(L"line %d of the limit test", i);
    std::string log = ReadFileBytes(path);
    EXPECT_LT(log.size(), 1100u);
    EXPECT_NE(log.find("line 199 of the limit test"), std::string::npos);
    EXPECT_EQ(log.find("line 0 of"), std::string::npos);
}

unsigned __stdcall WriteLines(void* tag)
{
    for (int i = 0; i < 300; ++i)
        WriteToLogFile(L"thread %ls entry %d with a long tail of text to widen the window", static_cast<wchar_t*>(tag),
                       i);
    return 0;
}

TEST_F(Logged, TwoThreadsWriteWholeEntries)
{
    std::wstring path = LogPath(L"threads.log");
    ASSERT_EQ(EnableLogFile(path.c_str(), 1 << 24), 0);
    wchar_t a[] = L"A", b[] = L"B";
    tarnwell::KernelHandle first(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, WriteLines, a, 0, nullptr)));
    tarnwell::KernelHandle second(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, WriteLines, b, 0, nullptr)));
    HANDLE threads[] = {first.get(), second.get()};
    // Both threads must be done before the file is read, and their tags live on this stack.
    WaitForMultipleObjects(2, threads, TRUE, INFINITE);
    std::string log = ReadFileBytes(path);
    int whole = 0;
    for (size_t at = 0; (at = log.find("thread ", at)) != std::string::npos; ++at) {
        size_t end = log.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        std::string entry = log.substr(at, end - at);
        // An entry broken up by the other thread's would miss its tail before the next line break.
        // The total below, 2 threads of 300 entries, shows that none got lost.
        EXPECT_NE(entry.find(" with a long tail of text to widen the window"), std::string::npos) << entry;
        ++whole;
    }
    EXPECT_EQ(whole, 600);
}

TEST(Log, NothingIsWrittenBeforeItIsEnabled)
{
    std::wstring path = LogPath(L"never.log");
    NASSession session = nullptr;
    ASSERT_EQ(LogIn(Env(L"NAS_HOST").c_str(), L"admin", L"nas-pass", &session), 0);
    LogOut(session);
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
    // Neither enabling a log in a folder that does not exist nor writing to it afterwards reports
    // an error, so a caller cannot tell from these results whether a log is kept.
    EXPECT_EQ(EnableLogFile(L"Z:\\no\\such\\folder\\x.log", 100), 0);
    EXPECT_EQ(WriteToLogFile(L"lost"), 0);
}

}  // namespace
}  // namespace nastest
