// User and group operations.
#include "frame.h"

using namespace nimbrel;

namespace {

// A group operation: one request on the group name, accepted by a Group reply.
int64_t GroupOperation(NASSession session, const wchar_t* group, Request kind, const wchar_t* entry,
                       const wchar_t* exit, const HandlerLines& lines)
{
    if (!session || !group) return kInvalidArg;
    return Frame(session, lines, [&](int64_t& result) {
        LogPrintf(entry, session, group);
        Group record;
        result = Transact(session, BuildRequest(kind, {{L"group", group}}), record);
        LogPrintf(exit, session, group, result);
    });
}

// Pages are read until an empty or failed one; this many pages is far beyond any NAS's users.
constexpr uint32_t kMaxUserPages = 5000;
constexpr uint32_t kUsersPerPage = 20;

}  // namespace

extern "C" {

int64_t __cdecl AddGroup(NASSession session, const wchar_t* group)
{
    return GroupOperation(session, group, Request::AddGroup, L"AddGroup(0x%p, %s) ---->",
                          L"AddGroup(0x%p, %s) result[%lld] <----",
                          {L"AddGroup error, session [0x%p] result: [%lld] <----",
                           L"AddGroup, Unhandled Exception session: [0x%p] <----"});
}

int64_t __cdecl GrantGroupAccess(NASSession session, const wchar_t* group)
{
    return GroupOperation(session, group, Request::GrantGroupAccess, L"GrantGroupAccess(0x%p, %s) ---->",
                          L"GrantGroupAccess(0x%p, %s) result[%lld] <----",
                          {L"GrantGroupAccess error, session [0x%p] result: [%lld] <----",
                           L"GrantGroupAccess, Unhandled Exception session[0x%p] <----"});
}

int64_t __cdecl ProhibitGroupAccess(NASSession session, const wchar_t* group)
{
    return GroupOperation(session, group, Request::ProhibitGroupAccess, L"ProhibitGroupAccess(0x%p, %s) ---->",
                          L"ProhibitGroupAccess(0x%p, %s) result[%lld] <----",
                          {L"ProhibitGroupAccess error, session: [0x%p] result: [%lld] <----",
                           L"ProhibitGroupAccess, Unhandled Exception session: [0x%p] <----"});
}

int64_t __cdecl DeleteNASUser(NASSession session, const wchar_t* user)
{
    if (!session || !user) return kInvalidArg;
    return Frame(session,
                 {L"DeleteNASUser error, session: [0x%p] result: [%lld] <----",
                  L"DeleteNASUser, Unhandled Exception session: [0x%p] <----"},
                 [&](int64_t& result) {
                     LogPrintf(L"DeleteNASUser(0x%p, %s) ---->", session, user);
                     Users record;
                     result = Transact(session, BuildRequest(Request::DeleteNASUser, {{L"user", user}}), record);
                     LogPrintf(L"DeleteNASUser(0x%p, %s) result[%lld] <----", session, user, result);
                 });
}

int64_t __cdecl GrantPermissions(NASSession session, const wchar_t* share, const wchar_t* volume, const wchar_t* user,
                                 int32_t readOnly)
{
    if (!session || !share || !volume || !user || wcscmp(user, L"admin") == 0) return kInvalidArg;
    return Frame(session,
                 {L"GrantPermissions error, session: [0x%p] result: [%lld] <----",
                  L"GrantPermissions, Unhandled Exception session: [0x%p] <----"},
                 [&](int64_t& result) {
                     LogPrintf(L"GrantPermissions(0x%p, %s, %s, %s, %d) ---->", session, share, volume, user, readOnly);
                     Shares record;
                     result = Transact(session,
                                       BuildRequest(Request::GrantPermissions,
                                                    {{L"share", share},
                                                     {L"volume", volume},
                                                     {L"user", user},
                                                     {L"access", readOnly == 1 ? L"ReadOnly" : L"ReadWrite"}}),
                                       record);
                     LogPrintf(L"GrantPermissions(0x%p, %s, %s, %s, %d) result[%lld] <----", session, share, volume,
                               user, readOnly, result);
                 });
}

int64_t __cdecl EnumerateNASUsers(NASSession session, NASUser*** users, uint32_t offset, uint32_t count,
                                  int32_t* userCount)
{
    if (!session || !users || !userCount || count < 1 || count > 20) return kInvalidArg;
    *userCount = 0;
    return Frame(session,
                 {L"EnumerateNASUsers error, session: [0x%p] result: [%lld] <----",
                  L"EnumerateNASUsers, Unhandled Exception session: [0x%p] <----"},
                 [&](int64_t& result) {
                     LogPrintf(L"EnumerateNASUsers(0x%p, %lu, %lu) ---->", session, offset, count);
                     Users record;
                     result = Transact(
                         session,
                         BuildRequest(Request::EnumerateNASUsers, {{L"start", Number(static_cast<int32_t>(offset))},
                                                                   {L"count", Number(static_cast<int32_t>(count))}}),
                         record);
                     if (result == 0) {
                         *userCount = record.list.count();
                         *users = record.list.take();
                     }
                     LogPrintf(L"EnumerateNASUsers(0x%p) result[%lld] <----", session, result);
                 });
}

int64_t __cdecl CreateNASUser(NASSession session, const wchar_t* user, const wchar_t* password, const wchar_t* group,
                              const wchar_t* email, int32_t* existed)
{
    if (!existed) return kInvalidArg;
    *existed = 0;
    if (!session || !user || !password || !group) return kInvalidArg;
    try {
        LogPrintf(L"CreateNASUser(0x%p, %s, %s, %s, %s) ---->", session, user, L"********", group, email);
    } catch (...) {
    }
    for (uint32_t page = 0, offset = 0; page < kMaxUserPages; ++page, offset += kUsersPerPage) {
        NASUser** list = nullptr;
        int32_t count = 0;
        if (EnumerateNASUsers(session, &list, offset, kUsersPerPage, &count) == 0) {
            for (int32_t i = 0; i < count && !*existed; ++i)
                if (list[i] && list[i]->User_Name && list[i]->Group_Name && wcscmp(list[i]->User_Name, user) == 0 &&
                    wcscmp(list[i]->Group_Name, group) == 0)
                    *existed = 1;
            FreeUserStructs(list, count);
        }
        if (count == 0) break;
    }
    return Frame(
        session,
        {L"CreateNASUser error, session: [0x%p] result: [%lld] <----",
         L"CreateNASUser, Unhandled Exception session: [0x%p] <----"},
        [&](int64_t& result) {
            Users record;
            result = Transact(
                session,
                BuildRequest(Request::CreateNASUser,
                             {{L"user", user}, {L"password", password}, {L"group", group}, {L"email", Text(email)}}),
                record);
            LogPrintf(L"CreateNASUser(0x%p, %s, %s, %s, %s, %d) result[%lld] <----", session, user, L"********", group,
                      email, *existed, result);
        });
}

}  // extern "C"
