// Messages, system information, jobs and the share use list.
#include "frame.h"

using namespace nimbrel;

extern "C" {

int64_t __cdecl NimbrelSetKeepAliveCounter(void* session, const wchar_t* share, const wchar_t* volume,
                                           const wchar_t* app, int flag)
{
    if (!session || !share || !volume) return kInvalidArg;
    return Frame(
        session,
        {L"SetKeepAliveCounter error, session: [0x%p] result: [%lld] <----",
         L"SetKeepAliveCounter, Unhandled Exception session: [0x%p] <----"},
        [&](int64_t& result) {
            LogPrintf(L"SetKeepAliveCounter(0x%p, %s, %s, %s, %d) ---->", session, share, volume, app, flag);
            Shares record;
            result = Transact(
                session,
                BuildRequest(Request::SetKeepAliveCounter,
                             {{L"share", share}, {L"volume", volume}, {L"app", Text(app)}, {L"flag", Flag(flag)}}),
                record);
            LogPrintf(L"SetKeepAliveCounter(0x%p, %s, %s, %s, %d) result[%lld] <----", session, share, volume, app,
                      flag, result);
        });
}

int64_t __cdecl ResetCountDown(NASSession session, const wchar_t* share, const wchar_t* volume)
{
    if (!session || !share || !volume) return kInvalidArg;
    try {
        LogPrintf(L"ResetCountDown(0x%p, %s, %s) ---->", session, share, volume);
    } catch (...) {
    }
    int64_t result = NimbrelSetKeepAliveCounter(session, share, volume, L"Skarrow", 1);
    try {
        LogPrintf(L"ResetCountDown(0x%p, %s, %s) result[%lld] <----", session, share, volume, result);
    } catch (...) {
    }
    return result;
}

int64_t __cdecl SendEmail(NASSession session, const wchar_t* subject, const wchar_t* body, const wchar_t* priority)
{
    if (!session) return kInvalidArg;
    return Frame(
        session,
        {L"SendEmail error, session: [0x%p] result: [%lld] <----",
         L"SendEmail, Unhandled Exception session: [0x%p] <----"},
        [&](int64_t& result) {
            LogPrintf(L"SendEmail(0x%p, %s, %s, %s) ---->", session, subject, body, priority);
            Email record;
            result = Transact(
                session,
                BuildRequest(Request::SendEmail,
                             {{L"subject", Text(subject)}, {L"body", Text(body)}, {L"priority", Text(priority)}}),
                record);
            LogPrintf(L"SendEmail(0x%p, %s, %s, %s) result[%lld] <----", session, subject, body, priority, result);
        });
}

int64_t __cdecl SendLogMessage(NASSession session, const wchar_t* severity, const wchar_t* message)
{
    if (!session || !message) return kInvalidArg;
    return Frame(session,
                 {L"SendLogMessage error, session: [0x%p] result: [%lld] <----",
                  L"SendLogMessage, Unhandled Exception session: [0x%p] <----"},
                 [&](int64_t& result) {
                     LogPrintf(L"SendLogMessage(0x%p, %s, %s) ---->", session, severity, message);
                     LogMsg record;
                     result = Transact(
                         session,
                         BuildRequest(Request::SendLogMessage, {{L"severity", Text(severity)}, {L"message", message}}),
                         record);
                     LogPrintf(L"SendLogMessage(0x%p, %s, %s) result[%lld] <----", session, severity, message, result);
                 });
}

int64_t __cdecl GetSystemInformation(NASSession session, NASSystemInfo** info)
{
    if (!session || !info) return kInvalidArg;
    return Frame(session,
                 {L"GetSystemInfo error, session: [0x%p] result: [%lld] <----",
                  L"GetSystemInfo, Unhandled Exception session: [0x%p] <----"},
                 [&](int64_t& result) {
                     LogPrintf(L"GetSystemInformation(0x%p) ---->", session);
                     SysInfo record;
                     result = Transact(session, BuildRequest(Request::GetSystemInformation, {}), record);
                     if (result == 0) *info = record.take();
                     LogPrintf(L"GetSystemInformation(0x%p) result[%lld] <----", session, result);
                 });
}

int64_t __cdecl GetJobs(NASSession session, NASJob** jobs, int32_t* jobCount)
{
    if (!session || !jobs || !jobCount) return kInvalidArg;
    return Frame(session, {L"GetJobs error, result: %lld <----", L"GetJobs, Unhandled Exception <----", false},
                 [&](int64_t& result) {
                     LogPrintf(L"GetJobs() ---->");
                     Jobs record;
                     result = Transact(session, BuildRequest(Request::GetJobs, {}), record);
                     if (result == 0) {
                         *jobCount = record.list.count();
                         *jobs = record.takeBlock();
                     }
                     LogPrintf(L"GetJobs() result[%lld] <----", result);
                 });
}

}  // extern "C"
