#include "requests.h"

namespace nimbrel {
namespace {

// The host part is ours to choose; the path is the language's own.
constexpr wchar_t kEnvelopeHead[] =
    L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    L"<xs:hxm xmlns:xs=\"http://www.halvio.com/protocol/transaction/HXMSchema-0.9\""
    L" xmlns=\"urn:mardeck:nas:halviod\" src=\"Skarrow_API\" dst=\"nas\">";
constexpr wchar_t kEnvelopeEnd[] = L"</xs:transaction></xs:hxm>";

struct Template {
    Request kind;
    const wchar_t* text;  // between the envelope head and its end
};

// clang-format off
constexpr Template kTemplates[] = {
    {Request::AddGroup,
     L"<xs:transaction id=\"qjt_id_6299\"><xs:add id=\"qjt_id_6298\" resource-type=\"Group\" c-resource-id=\"Groups\" c-resource-type=\"Group_Collection\"><Group_Collection><Group id=\"0\" resource-type=\"Group\"><Group_Id><![CDATA[]]></Group_Id><Group_Name><![CDATA[{!group}]]></Group_Name><Secondary_Member_List/></Group></Group_Collection></xs:add>"},
    {Request::CreateNASUser,
     L"<xs:transaction id=\"qjt_id_801\"><xs:add id=\"qjt_id_800\" resource-type=\"User\" c-resource-id=\"Users\" c-resource-type=\"User_Collection\"><User_Collection><User id=\"0\" resource-type=\"User\"><User_Id><![CDATA[]]></User_Id><User_Name><![CDATA[{!user}]]></User_Name><Password><![CDATA[{!password}]]></Password><Group_Name><![CDATA[{!group}]]></Group_Name><Email_Address><![CDATA[{!email}]]></Email_Address></User></User_Collection></xs:add>"},
    {Request::DeleteNASUser,
     L"<xs:transaction id=\"qjt_id_1826\"><xs:delete id=\"qjt_id_1825\" resource-id=\"0\" resource-type=\"User\" c-resource-id=\"Users\" c-resource-type=\"User_Collection\"><User_Name>{user}</User_Name></xs:delete>"},
    {Request::EnumerateNASUsers,
     L"<xs:transaction id=\"qjt_id_3770\"><xs:query id=\"qjt_id_3769\" resource-id=\"Users\" resource-type=\"User_Collection\"><xs:qualifier><xs:page start-index=\"{start}\" count=\"{count}\"/></xs:qualifier><xs:criterion/></xs:query>"},
    {Request::GrantGroupAccess,
     L"<xs:transaction id=\"qjt_id_6299\"><xs:custom id=\"qjt_id_6298\" name=\"setGrantWinApi\" resource-id=\"{group}\" resource-type=\"Group\"><Grant/></xs:custom>"},
    {Request::ProhibitGroupAccess,
     L"<xs:transaction id=\"qjt_id_6299\"><xs:custom id=\"qjt_id_6298\" name=\"setGrantWinApi\" resource-id=\"{group}\" resource-type=\"Group\"><Prohibit/></xs:custom>"},
    {Request::GrantPermissions,
     L"<xs:transaction id=\"qjt_id_11556\"><xs:command id=\"qjt_id_11555\" resource-id=\"{volume}/{share}\" resource-type=\"Share\"><xs:command_name>AddProtocolAcl</xs:command_name><xs:args><xs:arg><Acl type=\"user\" name=\"{user}\" protocol=\"cifs\" access=\"{access}\"/></xs:arg></xs:args></xs:command>"},
    {Request::SetKeepAliveCounter,
     L"<xs:transaction id=\"qjt_id_11556\"><xs:command id=\"qjt_id_11555\" resource-id=\"{volume}/{share}\" resource-type=\"Share\"><xs:command_name>UpdateUseList</xs:command_name><xs:args><xs:arg><Use_List app_name=\"{app}\" app_data=\"{flag}\"/></xs:arg></xs:args></xs:command>"},
    {Request::CreateDefaultVolume,
     L"<xs:transaction id=\"qjt_id_11556\"><xs:command id=\"qjt_id_11555\" resource-id=\"{volume}\" resource-type=\"Volume\"><xs:command_name>Create_Default_Volume</xs:command_name></xs:command>"},
    {Request::EnumerateVolumes,
     L"<xs:transaction id=\"qjt_id_3770\"><xs:get id=\"qjt_id_3769\" resource-id=\"Volumes\" resource-type=\"Volume_Collection\"/>"},
    {Request::CreateShare,
     L"<xs:transaction id=\"qjt_id_6299\"><xs:add id=\"qjt_id_6298\" resource-type=\"Share\" c-resource-id=\"Shares\" c-resource-type=\"Share_Collection\"><Share_Collection><Share id=\"0\" resource-type=\"Share\"><Protocol_List><cifs id=\"0\" resource-type=\"cifs\"><Property_List><Not_Available>0</Not_Available><Allow_Guest_Access>0</Allow_Guest_Access><Default_Access>Disabled</Default_Access></Property_List></cifs></Protocol_List><Property_List><Share_Name>{share}</Share_Name><Comment></Comment><Path>{volume}/{share}</Path><Volume_Id>{volume}</Volume_Id><Logbias>throughput</Logbias><Snapshot_Schedule id=\"0\" resource-id=\"0\" resource-type=\"snapshot-schedule\" enabled=\"0\" minute=\"0\" hour=\"0\" day-of-month=\"*\" day-of-week=\"*\" month=\"*\" purge-manual-snapshot=\"0\" smart-snapshot=\"0\"/><Snapshot_Clones/></Property_List></Share></Share_Collection></xs:add>"},
    {Request::DeleteShare,
     L"<xs:transaction id=\"qjt_id_5214\"><xs:delete id=\"qjt_id_5213\" resource-id=\"{volume}/{share}\" resource-type=\"Share\" c-resource-id=\"Shares\" c-resource-type=\"Share_Collection\"/>"},
    {Request::GetShareAttribute,
     L"<xs:transaction id=\"qjt_id_2902\"><xs:get id=\"qjt_id_2901\" resource-id=\"{volume}/{share}\" resource-type=\"Share\"/>"},
    {Request::RenameShare,
     L"<xs:transaction id=\"qjt_id_2902\"><xs:set id=\"qjt_id_2901\" resource-id=\"Shares\" resource-type=\"Share_Collection\"><Share_Collection><Share id=\"{volume}/{share}\" resource-id=\"{volume}/{share}\" resource-type=\"Share\"><Property_List><Share_Name>{newShare}</Share_Name><Comment></Comment><Path>{volume}/{share}</Path><Volume_Id>{volume}</Volume_Id><VisibleSnapshot>{VisibleSnapshot}</VisibleSnapshot><VisibleSnapFolder>{VisibleSnapFolder}</VisibleSnapFolder><Compression>{Compression}</Compression><Dedup>{Dedup}</Dedup></Property_List></Share></Share_Collection></xs:set>"},
    {Request::SetShareAttribute,
     L"<xs:transaction id=\"qjt_id_2902\"><xs:set id=\"qjt_id_2901\" resource-id=\"Shares\" resource-type=\"Share_Collection\"><Share_Collection><Share id=\"{volume}/{share}\" resource-id=\"{volume}/{share}\" resource-type=\"Share\"><Property_List><Share_Name>{share}</Share_Name><Path>{volume}/{share}</Path><Volume_Id>{volume}</Volume_Id>{=attributes}</Property_List></Share></Share_Collection></xs:set>"},
    {Request::CreateSnapshot,
     L"<xs:transaction id=\"qjt_id_6299\"><xs:add id=\"qjt_id_6298\" resource-id=\"{volume}/{share}\" resource-type=\"Snapshot\"><Snapshot><Volume_Name>{volume}</Volume_Name><Share_Name>{share}</Share_Name><Snapshot_Name>{snapshot}</Snapshot_Name><Snapshot_Type>{type}</Snapshot_Type></Snapshot></xs:add>"},
    {Request::DeleteSnapshot,
     L"<xs:transaction id=\"qjt_id_6299\"><xs:delete id=\"qjt_id_6298\" resource-id=\"{volume}/{share}\" resource-type=\"Snapshot\"><Snapshot><Volume_Name>{volume}</Volume_Name><Share_Name>{share}</Share_Name><Snapshot_Name>{snapshot}</Snapshot_Name><Snapshot_Type>{type}</Snapshot_Type></Snapshot></xs:delete>"},
    {Request::EnumerateSnapshots,
     L"<xs:transaction id=\"qjt_id_3770\"><xs:query id=\"qjt_id_3769\" resource-id=\"{volume}/{share}\"\tresource-type=\"Snapshot\"><xs:criterion><xs:and><xs:equal property=\"Volume_Name\" value=\"{volume}\"/><xs:equal property=\"Share_Name\" value=\"{share}\"/><xs:equal property=\"Snapshot_Type\" value=\"{type}\"/></xs:and></xs:criterion><xs:qualifier><xs:page start-index=\"{start}\" count=\"{count}\"/></xs:qualifier></xs:query>"},
    {Request::SendEmail,
     L"<xs:transaction id=\"qjt_id_6299\"><xs:add id=\"qjt_id_6298\" resource-type=\"Email\"><Email><Subject>{subject}</Subject><Body>{body}</Body><Priority>{priority}</Priority></Email></xs:add>"},
    {Request::SendLogMessage,
     L"<xs:transaction id=\"qjt_id_6299\"><xs:add id=\"qjt_id_6298\" resource-id=\"Logs\" resource-type=\"Log_Collection\"><Log_Collection><Log severity=\"{severity}\" category=\"backup\" message-tag=\"LOGMSG_SKARROW\"><args LogMsg=\"{message}\"/></Log></Log_Collection></xs:add>"},
    {Request::GetSystemInformation,
     L"<xs:transaction id=\"qjt_id_3770\"><xs:get id=\"qjt_id_3769\" resource-id=\"SystemInfo\" resource-type=\"SystemInfo\"/>"},
    {Request::GetJobs,
     L"<xs:transaction id=\"qjt_id_805\"><xs:command id=\"qjt_id_718\" resource-id=\"vxctl\" resource-type=\"System\"><xs:command_name>vxctl</xs:command_name><xs:args><xs:arg><request method=\"getSourceJobs\" guid=\"\"><body type=\"void\"/></request></xs:arg></xs:args></xs:command>"},
};
// clang-format on

const wchar_t* TemplateOf(Request kind)
{
    for (const Template& t : kTemplates)
        if (t.kind == kind) return t.text;
    return L"";
}

std::wstring ValueOf(const RequestValues& values, const std::wstring& name)
{
    auto found = values.find(name);
    return found == values.end() ? std::wstring() : found->second;
}

}  // namespace

std::wstring EscapeText(const std::wstring& value)
{
    std::wstring out;
    out.reserve(value.size());
    for (wchar_t c : value) {
        switch (c) {
            case L'&':
                out += L"&amp;";
                break;
            case L'<':
                out += L"&lt;";
                break;
            case L'>':
                out += L"&gt;";
                break;
            case L'"':
                out += L"&quot;";
                break;
            case L'\'':
                out += L"&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::wstring EscapeCdata(const std::wstring& value)
{
    std::wstring out = value;
    for (size_t at = 0; (at = out.find(L"]]>", at)) != std::wstring::npos; at += 15)
        out.replace(at, 3, L"]]]]><![CDATA[>");
    return out;
}

std::wstring BuildRequest(Request kind, const RequestValues& values)
{
    std::wstring text = kEnvelopeHead;
    const std::wstring body = TemplateOf(kind);
    size_t at = 0;
    while (at < body.size()) {
        size_t open = body.find(L'{', at);
        size_t close = open == std::wstring::npos ? open : body.find(L'}', open);
        if (close == std::wstring::npos) {
            text.append(body, at, std::wstring::npos);
            break;
        }
        text.append(body, at, open - at);
        std::wstring name = body.substr(open + 1, close - open - 1);
        if (!name.empty() && name[0] == L'!')
            text += EscapeCdata(ValueOf(values, name.substr(1)));
        else if (!name.empty() && name[0] == L'=')
            text += ValueOf(values, name.substr(1));
        else
            text += EscapeText(ValueOf(values, name));
        at = close + 1;
    }
    return text + kEnvelopeEnd;
}

}  // namespace nimbrel
