// Volume and share operations.
#include "frame.h"

using namespace nimbrel;

namespace {

constexpr wchar_t kRecoveryApp[] = L"Skarrow";

// The set request names all four attributes; each row gives their order when one of them is set.
struct AttributeRow {
    const wchar_t* name;
    const wchar_t* others[3];
};
constexpr AttributeRow kAttributeRows[] = {
    {L"VisibleSnapFolder", {L"Compression", L"Dedup", nullptr}},
    {L"Compression", {L"VisibleSnapshot", L"VisibleSnapFolder", L"Dedup"}},
    {L"Dedup", {L"VisibleSnapshot", L"VisibleSnapFolder", L"Compression"}},
    {L"VisibleSnapshot", {L"Dedup", L"VisibleSnapFolder", L"Compression"}},
};

const wchar_t* CurrentValue(const NASShare& share, const std::wstring& name)
{
    if (name == L"VisibleSnapshot") return share.VisibleSnapshot;
    if (name == L"VisibleSnapFolder") return share.VisibleSnapFolder;
    if (name == L"Compression") return share.Compression;
    return share.Dedup;
}

std::wstring Element(const std::wstring& name, const std::wstring& escapedValue)
{
    return L"<" + name + L">" + escapedValue + L"</" + name + L">";
}

// The attribute elements of a set of `name` to `value`, or an empty text for an unknown name.
std::wstring AttributeElements(const NASShare& current, const std::wstring& name, const std::wstring& value,
                               const std::wstring& volume, const std::wstring& share)
{
    for (const AttributeRow& row : kAttributeRows) {
        if (name != row.name) continue;
        std::wstring text;
        if (name == L"VisibleSnapFolder")
            text = Element(L"VisibleSnapshot", L"1") +
                   Element(name, EscapeText(L"/" + volume + L"/" + share + L"/" + value));
        else
            text = Element(name, EscapeText(value));
        for (const wchar_t* other : row.others)
            if (other) text += Element(other, EscapeText(Text(CurrentValue(current, other))));
        return text;
    }
    return {};
}

// The share's record freed on every path out of the caller.
struct CurrentShare {
    NASShare* record = nullptr;
    ~CurrentShare() { FreeShare(record); }
};

}  // namespace

extern "C" {

int64_t __cdecl CreateDefaultVolume(NASSession session, const wchar_t* volume)
{
    if (!session || !volume) return kInvalidArg;
    return Frame(
        session,
        {L"CreateDefaultVolume error, session: [0x%p] result: [%lld] <----",
         L"CreateDefaultVolume, Unhandled Exception session: [0x%p] <----"},
        [&](int64_t& result) {
            LogPrintf(L"CreateDefaultVolume(0x%p, %s) ---->", session, volume);
            Volumes record;
            result = Transact(session, BuildRequest(Request::CreateDefaultVolume, {{L"volume", volume}}), record);
            LogPrintf(L"CreateDefaultVolume(0x%p, %s) result[%lld] <----", session, volume, result);
        });
}

int64_t __cdecl EnumerateVolumes(NASSession session, NASVolume*** volumes, int32_t* volumeCount)
{
    if (!session || !volumes || !volumeCount) return kInvalidArg;
    return Frame(session,
                 {L"EnumerateVolumes error, session: [0x%p] result: [%lld] <----",
                  L"EnumerateVolumes, Unhandled Exception session: [0x%p] <----"},
                 [&](int64_t& result) {
                     LogPrintf(L"EnumerateVolumes(0x%p) ---->", session);
                     Volumes record;
                     result = Transact(session, BuildRequest(Request::EnumerateVolumes, {}), record);
                     if (result == 0 && record.list.count() > 0) {
                         *volumeCount = record.list.count();
                         *volumes = record.list.take();
                     }
                     LogPrintf(L"EnumerateVolumes(0x%p) result[%lld] <----", session, result);
                 });
}

int64_t __cdecl GetShareAttribute(NASSession session, const wchar_t* share, const wchar_t* volume, NASShare** out)
{
    if (!session || !share || !volume || !out) return kInvalidArg;
    return Frame(session,
                 {L"GetShareAttribute error, session: [0x%p] result: [%lld] <----",
                  L"GetShareAttribute, Unhandled Exception session: [0x%p] <----"},
                 [&](int64_t& result) {
                     LogPrintf(L"GetShareAttribute(0x%p, %s, %s) ---->", session, share, volume);
                     Shares record;
                     result = Transact(
                         session, BuildRequest(Request::GetShareAttribute, {{L"share", share}, {L"volume", volume}}),
                         record);
                     if (result == 0 && record.records()) *out = record.take();
                     LogPrintf(L"GetShareAttribute(0x%p, %s, %s) result[%lld] <----", session, share, volume, result);
                 });
}

int64_t __cdecl CreateShare(NASSession session, const wchar_t* share, const wchar_t* volume, const wchar_t* app)
{
    if (!session || !share || !volume || !app) return kInvalidArg;
    return Frame(
        session,
        {L"CreateShare error, session: [0x%p] result: [%lld] <----",
         L"CreateShare, Unhandled Exception session: [0x%p] <----"},
        [&](int64_t& result) {
            LogPrintf(L"CreateShare(0x%p, %s, %s, %s) ---->", session, share, volume, app);
            Shares record;
            result =
                Transact(session, BuildRequest(Request::CreateShare, {{L"share", share}, {L"volume", volume}}), record);
            if (result == 0) result = NimbrelSetKeepAliveCounter(session, share, volume, app, 0);
            LogPrintf(L"CreateShare(0x%p, %s, %s, %s) result[%lld] <----", session, share, volume, app, result);
        });
}

int64_t __cdecl DeleteShare(NASSession session, const wchar_t* share, const wchar_t* volume)
{
    if (!session || !share || !volume) return kInvalidArg;
    return Frame(session,
                 {L"DeleteShare error, session: [0x%p] result: [%lld] <----",
                  L"DeleteShare, Unhandled Exception session: [0x%p] <----"},
                 [&](int64_t& result) {
                     LogPrintf(L"DeleteShare(0x%p, %s, %s) ---->", session, share, volume);
                     Shares record;
                     result = Transact(
                         session, BuildRequest(Request::DeleteShare, {{L"share", share}, {L"volume", volume}}), record);
                     LogPrintf(L"DeleteShare(0x%p, %s, %s) result[%lld] <----", session, share, volume, result);
                 });
}

int64_t __cdecl SetShareAttribute(NASSession session, const wchar_t* share, const wchar_t* volume,
                                  const wchar_t* attribute, const wchar_t* value)
{
    if (!session || !share || !volume || !attribute) return kInvalidArg;
    CurrentShare current;
    return Frame(
        session,
        {L"SetShareAttribute error, session: [0x%p] result: [%lld] <----",
         L"SetShareAttribute, Unhandled Exception session: [0x%p] <----"},
        [&](int64_t& result) {
            LogPrintf(L"SetShareAttribute(0x%p, %s, %s, %s, %s) ---->", session, share, volume, attribute, value);
            if (GetShareAttribute(session, share, volume, &current.record) != 0 || !current.record) {
                result = kFail;
                return;
            }
            std::wstring elements = AttributeElements(*current.record, attribute, Text(value), volume, share);
            if (elements.empty()) {
                result = kInvalidArg;
                return;
            }
            Shares record;
            result = Transact(session,
                              BuildRequest(Request::SetShareAttribute,
                                           {{L"share", share}, {L"volume", volume}, {L"attributes", elements}}),
                              record);
            if (result == 0) result = NimbrelSetKeepAliveCounter(session, share, volume, kRecoveryApp, 1);
            LogPrintf(L"SetShareAttribute(0x%p, %s, %s, %s, %s) result[%lld] <----", session, share, volume, attribute,
                      value, result);
        });
}

int64_t __cdecl RenameShare(NASSession session, const wchar_t* share, const wchar_t* volume, const wchar_t* newShare)
{
    if (!session || !share || !volume || !newShare) return kInvalidArg;
    CurrentShare current;
    return Frame(
        session,
        {L"RenameShare error, session: [0x%p] result: [%lld] <----",
         L"RenameShare, Unhandled Exception session: [0x%p] <----"},
        [&](int64_t& result) {
            LogPrintf(L"RenameShare(0x%p, %s, %s, %s) ---->", session, share, volume, newShare);
            if (GetShareAttribute(session, share, volume, &current.record) != 0 || !current.record) {
                result = kFail;
                return;
            }
            const NASShare& c = *current.record;
            Shares record;
            result = Transact(session,
                              BuildRequest(Request::RenameShare, {{L"share", share},
                                                                  {L"volume", volume},
                                                                  {L"newShare", newShare},
                                                                  {L"VisibleSnapshot", Text(c.VisibleSnapshot)},
                                                                  {L"VisibleSnapFolder", Text(c.VisibleSnapFolder)},
                                                                  {L"Compression", Text(c.Compression)},
                                                                  {L"Dedup", Text(c.Dedup)}}),
                              record);
            if (result == 0) result = NimbrelSetKeepAliveCounter(session, newShare, volume, kRecoveryApp, 1);
            LogPrintf(L"RenameShare(0x%p, %s, %s, %s) result[%lld] <----", session, share, volume, newShare, result);
        });
}

}  // extern "C"
