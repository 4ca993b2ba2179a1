// The request texts of the NAS's transaction language, one template a kind. A template holds fixed
// text and named places: {name} takes a value escaped for element text or an attribute, {!name} one
// escaped for a CDATA section, {=name} a fragment that is already escaped.
#pragma once

#include <map>
#include <string>

namespace nimbrel {

enum class Request {
    AddGroup,
    CreateNASUser,
    DeleteNASUser,
    EnumerateNASUsers,
    GrantGroupAccess,
    ProhibitGroupAccess,
    GrantPermissions,
    SetKeepAliveCounter,
    CreateDefaultVolume,
    EnumerateVolumes,
    CreateShare,
    DeleteShare,
    GetShareAttribute,
    RenameShare,
    SetShareAttribute,
    CreateSnapshot,
    DeleteSnapshot,
    EnumerateSnapshots,
    SendEmail,
    SendLogMessage,
    GetSystemInformation,
    GetJobs,
};

using RequestValues = std::map<std::wstring, std::wstring>;

// The whole request text, envelope included. A place without a value is left empty.
std::wstring BuildRequest(Request kind, const RequestValues& values);

std::wstring EscapeText(const std::wstring& value);
std::wstring EscapeCdata(const std::wstring& value);

}  // namespace nimbrel
