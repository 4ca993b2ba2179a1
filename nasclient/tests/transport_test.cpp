// Logging in, the transport's failures, and replies that are refused, cut short or mangled.
#include <windows.h>
#include <winhttp.h>

#include "fake/fake_import.h"
#include "peer_client.h"

namespace nastest {
namespace {

constexpr int64_t kCredentialsRefused = 0x802A010C;
constexpr int64_t kCannotConnect = 0x802A010D;
constexpr int64_t kUnexpectedStatus = 0x802A010F;
constexpr int64_t kBodyNotRead = 0x802A0113;

TEST(Login, FailuresGiveTheirCodesAndLeaveALiveSession)
{
    struct Case {
        const char* name;
        std::wstring host;
        const wchar_t* password;
        int faultStatus;  // 0 for none
        std::vector<int64_t> expected;
    };
    const Case cases[] = {
        {"wrong password", Env(L"NAS_HOST"), L"wrong", 0, {kCredentialsRefused}},
        {"untrusted certificate", Env(L"NAS_UNTRUSTED"), L"nas-pass", 0, {12175, 12157}},
        {"refused connection", Env(L"NAS_REFUSED"), L"nas-pass", 0, {kCannotConnect}},
        {"503", Env(L"NAS_HOST"), L"nas-pass", 503, {kUnexpectedStatus}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.faultStatus) InjectFault(c.faultStatus, "busy");
        NASSession session = nullptr;
        int64_t result = LogIn(c.host.c_str(), L"admin", c.password, &session);
        EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), result), c.expected.end()) << std::hex << result;
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(LogOut(session), 0);
    }
}

TEST(Login, RefusesMissingArgumentsWithoutASession)
{
    NASSession session = reinterpret_cast<NASSession>(0x1234);
    EXPECT_EQ(LogIn(Env(L"NAS_HOST").c_str(), L"admin", nullptr, &session), kInvalidArg);
    EXPECT_EQ(session, reinterpret_cast<NASSession>(0x1234));
    EXPECT_EQ(LogOut(nullptr), kInvalidArg);
}

TEST(Login, TheSessionObjectIsAlsoReachableUnderItsDecoratedNames)
{
    void* session = CallInitialize();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(CallSetKeepAliveCounter(session, L"data", L"vol1", L"app", 1), 6);  // no connection: invalid handle
    EXPECT_EQ(CallUnInitialize(session), 0);
}

TEST(Version, IsTheFileVersionWithoutItsFourthNumber)
{
    wchar_t version[20] = L"untouched";
    EXPECT_EQ(GetAPIVersion(version), 0);
    EXPECT_STREQ(version, L"1.0.0");
    EXPECT_EQ(GetAPIVersion(nullptr), 1);
}

class Replies : public LoggedIn {};

TEST_F(Replies, ThatAreNotAcceptedNeverGiveSuccess)
{
    const std::string head = "<?xml version=\"1.0\"?><xs:hxm xmlns:xs=\"x\"><xs:transaction id=\"1\">";
    const std::string end = "</xs:transaction></xs:hxm>";
    struct Case {
        const char* name;
        std::string body;
        int64_t expected;
    };
    const Case cases[] = {
        {"not XML", "Service unavailable", 1},
        {"cut short", (head + "<xs:response status=\"success\"><xs:result><xs:add-s/>").substr(0, 60), 1},
        {"no response", head + end, 1},
        {"error -1",
         head +
             "<xs:response><xs:error><xs:error-code>-1</xs:error-code><xs:error-cause/>"
             "<xs:error-details/></xs:error><xs:result><xs:add-s/></xs:result></xs:response>" +
             end,
         -1},
        {"error 17",
         head +
             "<xs:response status=\"success\"><xs:error><xs:error-code>17</xs:error-code>"
             "<xs:error-cause/><xs:error-details/></xs:error></xs:response>" +
             end,
         17},
        {"error without its children", head + "<xs:response><xs:error/></xs:response>" + end,
         static_cast<int32_t>(E_POINTER)},
        {"status Success",
         head + "<xs:response status=\"Success\"><xs:result><xs:add-s/></xs:result></xs:response>" + end, kFail},
        {"no status", head + "<xs:response><xs:result><xs:add-s/></xs:result></xs:response>" + end, 1},
        {"no result", head + "<xs:response status=\"success\"/>" + end, kFail},
        {"empty", "", kBodyNotRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InjectFault(200, c.body);
        EXPECT_EQ(SendEmail(session, L"s", L"b", L"p"), c.expected);
    }
    // A refused status fails also where the record would read a list.
    InjectFault(200,
                head + "<xs:response status=\"failure\"><xs:result><xs:delete-s/></xs:result></xs:response>" + end);
    EXPECT_EQ(DeleteNASUser(session, L"admin"), kFail);
    InjectFault(503, "<html>busy</html>");
    EXPECT_EQ(AddGroup(session, L"g"), 1);
}

TEST_F(Replies, AFailureInsideTheXmlReaderIsAnUnhandledException)
{
    const std::wstring path = Spool() + L"\\reader.log";
    ASSERT_EQ(EnableLogFile(path.c_str(), 1 << 20), 0);
    const std::string head = "<?xml version=\"1.0\"?><xs:hxm xmlns:xs=\"x\"><xs:transaction id=\"1\">";
    const std::string end = "</xs:transaction></xs:hxm>";
    InjectFault(200, head +
                         "<xs:response><xs:error><xs:error-cause>c</xs:error-cause><xs:error-details>d"
                         "</xs:error-details></xs:error></xs:response>" +
                         end);
    EXPECT_EQ(SendEmail(session, L"s", L"b", L"p"), static_cast<int32_t>(E_POINTER));
    InjectFault(200,
                head + "<xs:response status=\"success\"><xs:result><xs:command-s/></xs:result></xs:response>" + end);
    NASJob* jobs = nullptr;
    int32_t count = 0;
    EXPECT_EQ(GetJobs(session, &jobs, &count), static_cast<int32_t>(E_POINTER));
    EXPECT_EQ(jobs, nullptr);
    EnableLogFile(nullptr, 0);
    const std::string log = ReadFileBytes(path);
    EXPECT_NE(log.find("SendEmail, Unhandled Exception session: [0x"), std::string::npos);
    EXPECT_NE(log.find("GetJobs, Unhandled Exception <----"), std::string::npos);
    EXPECT_EQ(log.find("SendEmail error"), std::string::npos);
    EXPECT_EQ(log.find("GetJobs error"), std::string::npos);
}

// Under the library, WinHttpQueryDataAvailable reports a few bytes of the body once and then fails
// as a dropped connection does.
using QueryDataAvailableFn = BOOL(WINAPI*)(HINTERNET, LPDWORD);
QueryDataAvailableFn realQueryDataAvailable = nullptr;
int queries = 0;

BOOL WINAPI DropAfterFirstChunk(HINTERNET request, LPDWORD available)
{
    if (queries++ > 0) {
        SetLastError(ERROR_WINHTTP_CONNECTION_ERROR);
        return FALSE;
    }
    BOOL ok = realQueryDataAvailable(request, available);
    if (ok && *available > 16) *available = 16;
    return ok;
}

TEST_F(Replies, ABodyCutShortWhileWaitingForDataIsNotRead)
{
    using tarnwell::testing::ReplaceImport;
    HMODULE library = GetModuleHandleW(L"Nimbrel.dll");
    realQueryDataAvailable = ReplaceImport(library, "winhttp.dll", "WinHttpQueryDataAvailable", &DropAfterFirstChunk);
    ASSERT_NE(realQueryDataAvailable, nullptr);
    int64_t result = SendEmail(session, L"s", L"b", L"p");
    ReplaceImport(library, "winhttp.dll", "WinHttpQueryDataAvailable", realQueryDataAvailable);
    EXPECT_EQ(queries, 2);
    EXPECT_EQ(result, kBodyNotRead);
    EXPECT_EQ(SendEmail(session, L"s", L"b", L"p"), 0);  // the whole reply is accepted
}

TEST_F(Replies, MutatedDataRepliesHandOutNothingAndNeverCrash)
{
    const std::string good =
        "<?xml version=\"1.0\"?><xs:hxm xmlns:xs=\"x\"><xs:transaction id=\"1\"><xs:response status=\"success\">"
        "<xs:result><xs:get-s><Volume_Collection><Volume><Property_List><Volume_Name>v</Volume_Name>"
        "</Property_List><vdev_list><RAID LEVEL=\"r\"><Disk VID=\"d\"/></RAID></vdev_list></Volume>"
        "</Volume_Collection></xs:get-s></xs:result></xs:response></xs:transaction></xs:hxm>";
    for (size_t cut = 0; cut < good.size(); cut += 7) {
        std::string mutated = good.substr(0, cut) + "<" + good.substr(cut);
        for (const std::string& body : {good.substr(0, cut), mutated}) {
            InjectFault(200, body);
            NASVolume** volumes = nullptr;
            int32_t count = 0;
            int64_t result = EnumerateVolumes(session, &volumes, &count);
            if (result == 0 && volumes) {
                EXPECT_GT(count, 0);
                FreeVolumeStructs(volumes, count);
            } else {
                EXPECT_EQ(volumes, nullptr);
            }
        }
    }
    InjectFault(200,
                "<?xml version=\"1.0\"?><xs:hxm xmlns:xs=\"x\"><xs:transaction><xs:response status=\"success\">"
                "<xs:result><xs:get-s><Volume_Collection/></xs:get-s></xs:result></xs:response></xs:transaction>"
                "</xs:hxm>");
    NASVolume** volumes = nullptr;
    int32_t count = 0;
    EXPECT_EQ(EnumerateVolumes(session, &volumes, &count), 0);
    EXPECT_EQ(volumes, nullptr);
    EXPECT_EQ(count, 0);
    InjectFault(200,
                "<?xml version=\"1.0\"?><xs:hxm xmlns:xs=\"x\"><xs:transaction><xs:response><xs:result>"
                "<xs:command-s><xs:command-error>busy</xs:command-error></xs:command-s></xs:result></xs:response>"
                "</xs:transaction></xs:hxm>");
    NASJob* jobs = nullptr;
    EXPECT_EQ(GetJobs(session, &jobs, &count), kFail);
    EXPECT_EQ(jobs, nullptr);
}

}  // namespace
}  // namespace nastest
