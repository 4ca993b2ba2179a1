// Every request as the daemon receives it, byte for byte, sent through the shipped library.
#include <functional>

#include "peer_client.h"

namespace nastest {
namespace {

const std::wstring kHead =
    L"<?xml version=\"1.0\" encoding=\"UTF-8\"?><xs:hxm xmlns:xs=\"http://www.halvio.com/protocol/transaction/"
    L"HXMSchema-0.9\" xmlns=\"urn:mardeck:nas:halviod\" src=\"Skarrow_API\" dst=\"nas\">";
// Closes the transaction as well as the envelope. The transaction's start tag is not part of the
// head, because its id differs between operations; it stands at the front of each expected text.
const std::wstring kEnd = L"</xs:transaction></xs:hxm>";

// One operation and the text it must send. The call returns nothing, so the operation's own result
// is dropped and what the daemon received is the sole measure. std::function is needed because
// some of the lambdas capture the test's output variables, which a plain function pointer could
// not hold.
struct Case {
    const char* name;
    std::function<void(NASSession)> call;
    std::wstring expected;  // between the envelope head and its end
};

class Requests : public LoggedIn {
protected:
    void SetUp() override
    {
        LoggedIn::SetUp();
        // Gives the operations on data a share to work on. The result is not checked, since the
        // share may be there already from an earlier test and the NAS then answers with an error
        // number, which is just as good here.
        CreateShare(session, L"data", L"vol1", L"app");
    }
};

TEST_F(Requests, EachOperationSendsItsTextByteForByte)
{
    // The outputs are declared outside the table because the lambdas capture them by reference and
    // run later, in the loop below.
    NASUser** users = nullptr;
    NASVolume** volumes = nullptr;
    NASSnapshot** snapshots = nullptr;
    NASShare* share = nullptr;
    NASSystemInfo* info = nullptr;
    NASJob* jobs = nullptr;
    int32_t count = 0;
    // The arguments are picked for their edge cases. In CDATA the sequence ]]> is split over two
    // sections, while plain elements and attributes escape & as &amp;. The start index 0x80000000
    // goes out as a signed number, -2147483648. Null texts become empty ones, as in SendEmail. The
    // snapshot types "03" and " 3" are sent exactly as given. The order counts too: s1 is created
    // before it is deleted.
    const Case cases[] = {
        {"AddGroup", [](NASSession s) { AddGroup(s, L"staff]]>x"); },
         L"<xs:transaction id=\"qjt_id_6299\"><xs:add id=\"qjt_id_6298\" resource-type=\"Group\" "
         L"c-resource-id=\"Groups\" c-resource-type=\"Group_Collection\"><Group_Collection><Group id=\"0\" "
         L"resource-type=\"Group\"><Group_Id><![CDATA[]]></Group_Id><Group_Name><![CDATA[staff]]]]><![CDATA[>x]]></"
         L"Group_Name><Secondary_Member_List/></Group></Group_Collection></xs:add>"},
        {"DeleteNASUser", [](NASSession s) { DeleteNASUser(s, L"a&b"); },
         L"<xs:transaction id=\"qjt_id_1826\"><xs:delete id=\"qjt_id_1825\" resource-id=\"0\" resource-type=\"User\" "
         L"c-resource-id=\"Users\" c-resource-type=\"User_Collection\"><User_Name>a&amp;b</User_Name></xs:delete>"},
        {"EnumerateNASUsers", [&](NASSession s) { EnumerateNASUsers(s, &users, 40, 20, &count); },
         L"<xs:transaction id=\"qjt_id_3770\"><xs:query id=\"qjt_id_3769\" resource-id=\"Users\" "
         L"resource-type=\"User_Collection\"><xs:qualifier><xs:page start-index=\"40\" "
         L"count=\"20\"/></xs:qualifier><xs:criterion/></xs:query>"},
        {"EnumerateNASUsers past 2^31", [&](NASSession s) { EnumerateNASUsers(s, &users, 0x80000000u, 1, &count); },
         L"<xs:transaction id=\"qjt_id_3770\"><xs:query id=\"qjt_id_3769\" resource-id=\"Users\" "
         L"resource-type=\"User_Collection\"><xs:qualifier><xs:page start-index=\"-2147483648\" "
         L"count=\"1\"/></xs:qualifier><xs:criterion/></xs:query>"},
        {"GrantGroupAccess", [](NASSession s) { GrantGroupAccess(s, L"staff"); },
         L"<xs:transaction id=\"qjt_id_6299\"><xs:custom id=\"qjt_id_6298\" name=\"setGrantWinApi\" "
         L"resource-id=\"staff\" resource-type=\"Group\"><Grant/></xs:custom>"},
        {"ProhibitGroupAccess", [](NASSession s) { ProhibitGroupAccess(s, L"staff"); },
         L"<xs:transaction id=\"qjt_id_6299\"><xs:custom id=\"qjt_id_6298\" name=\"setGrantWinApi\" "
         L"resource-id=\"staff\" resource-type=\"Group\"><Prohibit/></xs:custom>"},
        {"GrantPermissions", [](NASSession s) { GrantPermissions(s, L"data", L"vol1", L"Admin", 2); },
         L"<xs:transaction id=\"qjt_id_11556\"><xs:command id=\"qjt_id_11555\" resource-id=\"vol1/data\" "
         L"resource-type=\"Share\"><xs:command_name>AddProtocolAcl</xs:command_name><xs:args><xs:arg><Acl "
         L"type=\"user\" name=\"Admin\" protocol=\"cifs\" access=\"ReadWrite\"/></xs:arg></xs:args></xs:command>"},
        {"SetKeepAliveCounter", [](NASSession s) { CallSetKeepAliveCounter(s, L"data", L"vol1", nullptr, 2); },
         L"<xs:transaction id=\"qjt_id_11556\"><xs:command id=\"qjt_id_11555\" resource-id=\"vol1/data\" "
         L"resource-type=\"Share\"><xs:command_name>UpdateUseList</xs:command_name><xs:args><xs:arg><Use_List "
         L"app_name=\"\" app_data=\"0\"/></xs:arg></xs:args></xs:command>"},
        {"ResetCountDown", [](NASSession s) { ResetCountDown(s, L"data", L"vol1"); },
         L"<xs:transaction id=\"qjt_id_11556\"><xs:command id=\"qjt_id_11555\" resource-id=\"vol1/data\" "
         L"resource-type=\"Share\"><xs:command_name>UpdateUseList</xs:command_name><xs:args><xs:arg><Use_List "
         L"app_name=\"Skarrow\" app_data=\"1\"/></xs:arg></xs:args></xs:command>"},
        {"CreateDefaultVolume", [](NASSession s) { CreateDefaultVolume(s, L"vol2"); },
         L"<xs:transaction id=\"qjt_id_11556\"><xs:command id=\"qjt_id_11555\" resource-id=\"vol2\" "
         L"resource-type=\"Volume\"><xs:command_name>Create_Default_Volume</xs:command_name></xs:command>"},
        {"EnumerateVolumes", [&](NASSession s) { EnumerateVolumes(s, &volumes, &count); },
         L"<xs:transaction id=\"qjt_id_3770\"><xs:get id=\"qjt_id_3769\" resource-id=\"Volumes\" "
         L"resource-type=\"Volume_Collection\"/>"},
        {"DeleteShare", [](NASSession s) { DeleteShare(s, L"gone", L"vol1"); },
         L"<xs:transaction id=\"qjt_id_5214\"><xs:delete id=\"qjt_id_5213\" resource-id=\"vol1/gone\" "
         L"resource-type=\"Share\" c-resource-id=\"Shares\" c-resource-type=\"Share_Collection\"/>"},
        {"GetShareAttribute", [&](NASSession s) { GetShareAttribute(s, L"data", L"vol1", &share); },
         L"<xs:transaction id=\"qjt_id_2902\"><xs:get id=\"qjt_id_2901\" resource-id=\"vol1/data\" "
         L"resource-type=\"Share\"/>"},
        {"CreateSnapshot", [](NASSession s) { CreateSnapshot(s, L"data", L"vol1", L"s1", L"03"); },
         L"<xs:transaction id=\"qjt_id_6299\"><xs:add id=\"qjt_id_6298\" resource-id=\"vol1/data\" "
         L"resource-type=\"Snapshot\"><Snapshot><Volume_Name>vol1</Volume_Name><Share_Name>data</"
         L"Share_Name><Snapshot_Name>s1</Snapshot_Name><Snapshot_Type>03</Snapshot_Type></Snapshot></xs:add>"},
        {"DeleteSnapshot", [](NASSession s) { DeleteSnapshot(s, L"data", L"vol1", L"s1", L" 3"); },
         L"<xs:transaction id=\"qjt_id_6299\"><xs:delete id=\"qjt_id_6298\" resource-id=\"vol1/data\" "
         L"resource-type=\"Snapshot\"><Snapshot><Volume_Name>vol1</Volume_Name><Share_Name>data</"
         L"Share_Name><Snapshot_Name>s1</Snapshot_Name><Snapshot_Type> 3</Snapshot_Type></Snapshot></xs:delete>"},
        {"EnumerateSnapshots",
         [&](NASSession s) { EnumerateSnapshots(s, L"data", L"vol1", 25, 25, L"3", &snapshots, &count); },
         L"<xs:transaction id=\"qjt_id_3770\"><xs:query id=\"qjt_id_3769\" "
         L"resource-id=\"vol1/data\"\tresource-type=\"Snapshot\"><xs:criterion><xs:and><xs:equal "
         L"property=\"Volume_Name\" value=\"vol1\"/><xs:equal property=\"Share_Name\" value=\"data\"/><xs:equal "
         L"property=\"Snapshot_Type\" value=\"3\"/></xs:and></xs:criterion><xs:qualifier><xs:page start-index=\"25\" "
         L"count=\"25\"/></xs:qualifier></xs:query>"},
        {"SendEmail", [](NASSession s) { SendEmail(s, nullptr, nullptr, nullptr); },
         L"<xs:transaction id=\"qjt_id_6299\"><xs:add id=\"qjt_id_6298\" "
         L"resource-type=\"Email\"><Email><Subject></Subject><Body></Body><Priority></Priority></Email></xs:add>"},
        {"SendLogMessage", [](NASSession s) { SendLogMessage(s, nullptr, L"backup \"done\" <ok>"); },
         L"<xs:transaction id=\"qjt_id_6299\"><xs:add id=\"qjt_id_6298\" resource-id=\"Logs\" "
         L"resource-type=\"Log_Collection\"><Log_Collection><Log severity=\"\" category=\"backup\" "
         L"message-tag=\"LOGMSG_SKARROW\"><args LogMsg=\"backup &quot;done&quot; "
         L"&lt;ok&gt;\"/></Log></Log_Collection></xs:add>"},
        {"GetSystemInformation", [&](NASSession s) { GetSystemInformation(s, &info); },
         L"<xs:transaction id=\"qjt_id_3770\"><xs:get id=\"qjt_id_3769\" resource-id=\"SystemInfo\" "
         L"resource-type=\"SystemInfo\"/>"},
        {"GetJobs", [&](NASSession s) { GetJobs(s, &jobs, &count); },
         L"<xs:transaction id=\"qjt_id_805\"><xs:command id=\"qjt_id_718\" resource-id=\"vxctl\" "
         L"resource-type=\"System\"><xs:command_name>vxctl</xs:command_name><xs:args><xs:arg><request "
         L"method=\"getSourceJobs\" guid=\"\"><body type=\"void\"/></request></xs:arg></xs:args></xs:command>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int before = RequestCount();
        c.call(session);
        // Greater and not equal, because an operation may send more than one request. The one
        // compared is the first after the count taken before the call, so the daemon must serve no
        // other client meanwhile.
        ASSERT_GT(RequestCount(), before);
        EXPECT_EQ(Body(before + 1), Utf8(kHead + c.expected + kEnd));
    }
    // The later rows write to the same count, so by now it no longer belongs to the users and is
    // not passed on.
    FreeUserStructs(users, 0);
    FreeShare(share);
    FreeSystemInfo(info);
}

TEST_F(Requests, CreateShareAddsTheShareThenItsUseListEntry)
{
    int before = RequestCount();
    EXPECT_EQ(CreateShare(session, L"a&b", L"vol1", L"app"), 0);
    // An exact count: the share is added by the first request and entered in the use list by the
    // second. A request more or less would also shift the numbers used below.
    ASSERT_EQ(RequestCount(), before + 2);
    // The name a&b shows that escaping covers each place where the name goes: the Share_Name and
    // the Path here, and the resource-id attribute of the second request. The path itself is put
    // together as volume, slash, share.
    EXPECT_EQ(Body(before + 1),
              Utf8(kHead +
                   L"<xs:transaction id=\"qjt_id_6299\"><xs:add id=\"qjt_id_6298\" resource-type=\"Share\" "
                   L"c-resource-id=\"Shares\" c-resource-type=\"Share_Collection\"><Share_Collection><Share id=\"0\" "
                   L"resource-type=\"Share\"><Protocol_List><cifs id=\"0\" "
                   L"resource-type=\"cifs\"><Property_List><Not_Available>0</Not_Available><Allow_Guest_Access>0</"
                   L"Allow_Guest_Access><Default_Access>Disabled</Default_Access></Property_List></cifs></"
                   L"Protocol_List><Property_List><Share_Name>a&amp;b</Share_Name><Comment></Comment><Path>vol1/"
                   L"a&amp;b</Path><Volume_Id>vol1</Volume_Id><Logbias>throughput</Logbias><Snapshot_Schedule id=\"0\" "
                   L"resource-id=\"0\" resource-type=\"snapshot-schedule\" enabled=\"0\" minute=\"0\" hour=\"0\" "
                   L"day-of-month=\"*\" day-of-week=\"*\" month=\"*\" purge-manual-snapshot=\"0\" "
                   L"smart-snapshot=\"0\"/><Snapshot_Clones/></Property_List></Share></Share_Collection></xs:add>" +
                   kEnd));
    EXPECT_NE(Body(before + 2).find("resource-id=\"vol1/a&amp;b\""), std::string::npos);
    // The application given to CreateShare is entered with app_data 0, whereas setting an
    // attribute or renaming enters Skarrow with 1, as the tests below expect.
    EXPECT_NE(Body(before + 2).find("app_name=\"app\" app_data=\"0\""), std::string::npos);
}

TEST_F(Requests, SetShareAttributeCarriesTheCurrentValuesInTheRowsOrder)
{
    struct Row {
        const wchar_t* attribute;
        const wchar_t* value;
        std::wstring elements;
    };
    // The rows build on each other and must keep their order. The folder set by the first row
    // returns in the second as /vol1/data/snaps, the lz4 of the second is carried by the third and
    // fourth, and the null Dedup of the third stays an empty element in the fourth. The first row
    // expects Compression and Dedup still off, so no earlier test may set them on this share.
    const Row rows[] = {
        {L"VisibleSnapFolder", L"snaps",
         L"<VisibleSnapshot>1</VisibleSnapshot><VisibleSnapFolder>/vol1/data/snaps</"
         L"VisibleSnapFolder><Compression>off</Compression><Dedup>off</Dedup>"},
        {L"Compression", L"lz4",
         L"<Compression>lz4</Compression><VisibleSnapshot>1</VisibleSnapshot><VisibleSnapFolder>/vol1/data/snaps</"
         L"VisibleSnapFolder><Dedup>off</Dedup>"},
        {L"Dedup", nullptr,
         L"<Dedup></Dedup><VisibleSnapshot>1</VisibleSnapshot><VisibleSnapFolder>/vol1/data/snaps</"
         L"VisibleSnapFolder><Compression>lz4</Compression>"},
        {L"VisibleSnapshot", L"0",
         L"<VisibleSnapshot>0</VisibleSnapshot><Dedup></Dedup><VisibleSnapFolder>/vol1/data/snaps</"
         L"VisibleSnapFolder><Compression>lz4</Compression>"},
    };
    for (const Row& row : rows) {
        int before = RequestCount();
        EXPECT_EQ(SetShareAttribute(session, L"data", L"vol1", row.attribute, row.value), 0);
        ASSERT_EQ(RequestCount(), before + 3);  // read, set, use list
        // The element being set comes first, followed by the other attributes with the values just
        // read, in an order that differs from row to row. VisibleSnapFolder is the exception:
        // VisibleSnapshot precedes it with the value 1, so naming a folder also makes the
        // snapshots visible.
        EXPECT_EQ(Body(before + 2),
                  Utf8(kHead +
                       L"<xs:transaction id=\"qjt_id_2902\"><xs:set id=\"qjt_id_2901\" resource-id=\"Shares\" "
                       L"resource-type=\"Share_Collection\"><Share_Collection><Share id=\"vol1/data\" "
                       L"resource-id=\"vol1/data\" "
                       L"resource-type=\"Share\"><Property_List><Share_Name>data</Share_Name><Path>vol1/data</"
                       L"Path><Volume_Id>vol1</Volume_Id>" +
                       row.elements + L"</Property_List></Share></Share_Collection></xs:set>" + kEnd));
        EXPECT_NE(Body(before + 3).find("app_name=\"Skarrow\" app_data=\"1\""), std::string::npos);
    }
    int before = RequestCount();
    // Attribute names are matched with their case, so "compression" is refused where "Compression"
    // was accepted. The refusal comes after the share has been read, which is why one request is
    // still counted, but nothing is set.
    EXPECT_EQ(SetShareAttribute(session, L"data", L"vol1", L"compression", L"x"), kInvalidArg);
    EXPECT_EQ(RequestCount(), before + 1);  // the read only
}

TEST_F(Requests, RenameShareSendsTheNewNameWithTheCurrentAttributes)
{
    ASSERT_EQ(CreateShare(session, L"old", L"vol1", L"app"), 0);
    // Taken after the share is created, so that the two requests of CreateShare are not counted.
    // The three that follow are the read, the set and the use list entry.
    int before = RequestCount();
    EXPECT_EQ(RenameShare(session, L"old", L"vol1", L"new"), 0);
    ASSERT_EQ(RequestCount(), before + 3);
    // The share is still addressed by its old name, and its path keeps that name too; Share_Name
    // alone carries the new one. The other attributes are sent along with the values that a new
    // share has.
    EXPECT_EQ(
        Body(before + 2),
        Utf8(kHead +
             L"<xs:transaction id=\"qjt_id_2902\"><xs:set id=\"qjt_id_2901\" resource-id=\"Shares\" "
             L"resource-type=\"Share_Collection\"><Share_Collection><Share id=\"vol1/old\" resource-id=\"vol1/old\" "
             L"resource-type=\"Share\"><Property_List><Share_Name>new</Share_Name><Comment></Comment><Path>vol1/old</"
             L"Path><Volume_Id>vol1</Volume_Id><VisibleSnapshot>0</VisibleSnapshot><VisibleSnapFolder></"
             L"VisibleSnapFolder><Compression>off</Compression><Dedup>off</Dedup></Property_List></Share></"
             L"Share_Collection></xs:set>" +
             kEnd));
    // By the time of the use list request the share has been renamed, so that request has to
    // address it as vol1/new.
    EXPECT_NE(Body(before + 3).find("resource-id=\"vol1/new\""), std::string::npos);
    before = RequestCount();
    // When the read finds no share, the rename ends there with the library's general failure and
    // not with the NAS's own number, and no set request follows.
    EXPECT_EQ(RenameShare(session, L"missing", L"vol1", L"x"), kFail);
    EXPECT_EQ(RequestCount(), before + 1);
}

TEST_F(Requests, CreateNASUserPagesThroughAllUsersAndSendsThePassword)
{
    // Together with the admin these make 45 users, which fill two pages of 20 and leave 5 on a
    // third. The count of requests below holds while no other test leaves users behind.
    for (int i = 0; i < 44; ++i) {
        int32_t existed = -1;
        ASSERT_EQ(CreateNASUser(session, (L"u" + std::to_wstring(i)).c_str(), L"pw", L"staff", nullptr, &existed), 0);
    }
    // 45 users with the daemon's own admin: pages at 0, 20, 40 and the empty one at 60.
    int before = RequestCount();
    int32_t existed = -1;
    EXPECT_EQ(CreateNASUser(session, L"u43", L"s\u00e9cret]]>", L"staff", L"u@example.org", &existed), 0);
    EXPECT_EQ(existed, 1);
    // Four pages and the add. u43 is on the page at 40, yet the page at 60 is asked for as well:
    // neither a match nor a page of 5 ends the search, but an empty page does.
    ASSERT_EQ(RequestCount(), before + 5);
    for (int page = 0; page < 4; ++page)
        EXPECT_NE(Body(before + 1 + page).find("start-index=\"" + std::to_string(page * 20) + "\" count=\"20\""),
                  std::string::npos);
    // The add is sent although the user exists; the caller learns of that from existed and gets 0
    // as the result. The password's ]]> is split over two CDATA sections, and its accented letter
    // is compared as UTF-8.
    EXPECT_EQ(
        Body(before + 5),
        Utf8(kHead +
             L"<xs:transaction id=\"qjt_id_801\"><xs:add id=\"qjt_id_800\" resource-type=\"User\" "
             L"c-resource-id=\"Users\" c-resource-type=\"User_Collection\"><User_Collection><User id=\"0\" "
             L"resource-type=\"User\"><User_Id><![CDATA[]]></User_Id><User_Name><![CDATA[u43]]></"
             L"User_Name><Password><![CDATA[s\u00e9cret]]]]><![CDATA[>]]></Password><Group_Name><![CDATA[staff]]></"
             L"Group_Name><Email_Address><![CDATA[u@example.org]]></Email_Address></User></User_Collection></xs:add>" +
             kEnd));
    // u1 was created in the group staff. Asked for with the group other, it is not reported as
    // existing, so a match on the name alone is not enough.
    EXPECT_EQ(CreateNASUser(session, L"u1", L"pw", L"other", nullptr, &existed), 0);
    EXPECT_EQ(existed, 0);
}

TEST_F(Requests, HeadersNameTheBodysByteCount)
{
    int before = RequestCount();
    // Two characters that take four bytes in UTF-8. A Content-Length counted in characters would
    // be 2 too small, and the daemon would miss the end of the body.
    SendLogMessage(session, L"info", L"\u00e9\u00e9");
    std::string head = Head(before + 1);
    std::string body = Body(before + 1);
    // Searching backwards from position 0 can match at the start alone, so this checks that the
    // head begins with the request line.
    EXPECT_EQ(head.rfind("POST /dbbroker", 0), 0u);
    EXPECT_NE(head.find("Content-Length: " + std::to_string(body.size())), std::string::npos);
    EXPECT_NE(head.find("Content-Type: application/x-www-form-urlencoded; charset=UTF-8"), std::string::npos);
    EXPECT_NE(head.find("Accept-Language: en-US"), std::string::npos);
    EXPECT_NE(head.find("DNT: 1"), std::string::npos);
    EXPECT_NE(body.find("\xc3\xa9\xc3\xa9"), std::string::npos);
}

TEST_F(Requests, RefusedArgumentsSendNothing)
{
    NASUser** users = nullptr;
    NASSnapshot** snapshots = nullptr;
    // A value that no call here would produce, so that the check after the first two calls shows
    // that a refused call leaves the output alone.
    int32_t count = 7;
    int before = RequestCount();
    // The two calls lie on either side of the permitted page size, 1 to 20 users. For snapshots,
    // further down, 0 and 26 enclose a range of 1 to 25.
    EXPECT_EQ(EnumerateNASUsers(session, &users, 0, 0, &count), kInvalidArg);
    EXPECT_EQ(EnumerateNASUsers(session, &users, 0, 21, &count), kInvalidArg);
    EXPECT_EQ(count, 7);
    // The user name is what is refused: the same access value 1 is accepted for bob, and "Admin"
    // with a capital letter passes in the table above.
    EXPECT_EQ(GrantPermissions(session, L"data", L"vol1", L"admin", 1), kInvalidArg);
    // Creating and deleting refuse type "3", while the table above sends "03" and " 3" without
    // complaint, so the text is compared and not its number. Enumerating accepts "3" but refuses
    // "4" and an empty type.
    EXPECT_EQ(CreateSnapshot(session, L"data", L"vol1", L"s", L"3"), kInvalidArg);
    EXPECT_EQ(DeleteSnapshot(session, L"data", L"vol1", L"s", L"3"), kInvalidArg);
    for (const wchar_t* type : {L"4", L""})
        EXPECT_EQ(EnumerateSnapshots(session, L"data", L"vol1", 0, 5, type, &snapshots, &count), kInvalidArg);
    for (uint32_t n : {0u, 26u})
        EXPECT_EQ(EnumerateSnapshots(session, L"data", L"vol1", 0, n, L"1", &snapshots, &count), kInvalidArg);
    // A null message is refused, although a null severity is sent as an empty one.
    EXPECT_EQ(SendLogMessage(session, L"info", nullptr), kInvalidArg);
    EXPECT_EQ(EnumerateVolumes(session, nullptr, &count), kInvalidArg);
    EXPECT_EQ(DeleteNASUser(nullptr, L"x"), kInvalidArg);
    // One count after all the calls is enough: a single request from any of them would raise it.
    EXPECT_EQ(RequestCount(), before);
}

}  // namespace
}  // namespace nastest
