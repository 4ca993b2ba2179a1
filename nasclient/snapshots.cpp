// Snapshot operations.
#include "frame.h"

using namespace nimbrel;

namespace {

bool ListableType(const wchar_t* type)
{
    for (const wchar_t* known : {L"0", L"1", L"2", L"3"})
        if (wcscmp(type, known) == 0) return true;
    return false;
}

int64_t ChangeSnapshot(Request kind, const wchar_t* name, NASSession session, const wchar_t* share,
                       const wchar_t* volume, const wchar_t* snapshot, const wchar_t* type, const HandlerLines& lines)
{
    if (!session || !share || !volume || !snapshot || !type || wcscmp(type, L"3") == 0) return kInvalidArg;
    return Frame(session, lines, [&](int64_t& result) {
        LogPrintf(L"%s(0x%p, %s, %s, %s, %s) ---->", name, session, share, volume, snapshot, type);
        Snapshots record;
        result = Transact(
            session,
            BuildRequest(kind, {{L"share", share}, {L"volume", volume}, {L"snapshot", snapshot}, {L"type", type}}),
            record);
        LogPrintf(L"%s(0x%p, %s, %s, %s, %s) result[%lld] <----", name, session, share, volume, snapshot, type, result);
    });
}

}  // namespace

extern "C" {

int64_t __cdecl CreateSnapshot(NASSession session, const wchar_t* share, const wchar_t* volume, const wchar_t* snapshot,
                               const wchar_t* type)
{
    return ChangeSnapshot(Request::CreateSnapshot, L"CreateSnapshot", session, share, volume, snapshot, type,
                          {L"CreateSnapshot error, session: [0x%p] result: [%lld] <----",
                           L"CreateSnapshot, Unhandled Exception session: [0x%p] <----"});
}

int64_t __cdecl DeleteSnapshot(NASSession session, const wchar_t* share, const wchar_t* volume, const wchar_t* snapshot,
                               const wchar_t* type)
{
    return ChangeSnapshot(Request::DeleteSnapshot, L"DeleteSnapshot", session, share, volume, snapshot, type,
                          {L"DeleteSnapshot error, session: [0x%p] result: %lld <----",
                           L"DeleteSnapshot, Unhandled Exception session: [0x%p] <----"});
}

int64_t __cdecl EnumerateSnapshots(NASSession session, const wchar_t* share, const wchar_t* volume, int32_t offset,
                                   uint32_t count, const wchar_t* type, NASSnapshot*** snapshots,
                                   int32_t* snapshotCount)
{
    if (!session || !share || !volume || !type || !snapshots || !snapshotCount || !ListableType(type) || count < 1 ||
        count > 25)
        return kInvalidArg;
    return Frame(session,
                 {L"EnumerateSnapshots error, session: [0x%p] result: [%lld] <----",
                  L"EnumerateSnapshots, Unhandled Exception session: [0x%p] <----"},
                 [&](int64_t& result) {
                     LogPrintf(L"EnumerateSnapshots(0x%p, %s, %s, %d, %d, %s) ---->", session, share, volume, offset,
                               count, type);
                     Snapshots record;
                     result = Transact(
                         session,
                         BuildRequest(Request::EnumerateSnapshots, {{L"share", share},
                                                                    {L"volume", volume},
                                                                    {L"type", type},
                                                                    {L"start", Number(offset)},
                                                                    {L"count", Number(static_cast<int32_t>(count))}}),
                         record);
                     if (result == 0) {
                         *snapshotCount = record.list.count();
                         *snapshots = record.list.take();
                     }
                     LogPrintf(L"EnumerateSnapshots(0x%p, %s, %s, %d, %d, %s) result[%lld] <----", session, share,
                               volume, offset, count, type, result);
                 });
}

}  // extern "C"
