#include "reply.h"

#include <cwchar>

namespace nimbrel {
namespace {

// The DOM document of the system's XML parser, by its fixed identifiers.
const CLSID kDomDocument = {0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
const IID kDomDocumentInterface = {0x2933BF81, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

bool Select(IXMLDOMNode* node, const wchar_t* path, ComRef<IXMLDOMNode>& found)
{
    Bstr query(SysAllocString(path));
    return node->selectSingleNode(query.get(), found.receive()) == S_OK && found;
}

ComRef<IXMLDOMNode>* SelectRequired(IXMLDOMNode* node, const wchar_t* path, ComRef<IXMLDOMNode>& found)
{
    if (!Select(node, path, found)) throw ReaderError(E_POINTER);
    return &found;
}

std::wstring TextOf(IXMLDOMNode* node)
{
    Bstr text;
    node->get_text(text.receive());
    return text.text();
}

// The attribute's text; `present` tells whether the node has it.
HRESULT AttributeOf(IXMLDOMNode* node, const wchar_t* name, std::wstring& value, bool& present)
{
    present = false;
    ComRef<IXMLDOMNamedNodeMap> attributes;
    HRESULT hr = node->get_attributes(attributes.receive());
    if (hr != S_OK || !attributes) return FAILED(hr) ? hr : E_FAIL;
    ComRef<IXMLDOMNode> attribute;
    Bstr attributeName(SysAllocString(name));
    if (attributes->getNamedItem(attributeName.get(), attribute.receive()) == S_OK && attribute) {
        present = true;
        value = TextOf(attribute.get());
    }
    return S_OK;
}

// storeText: a non-empty text is copied into the field; an empty one leaves it null.
void StoreChild(IXMLDOMNode* item, const wchar_t* path, wchar_t*& field)
{
    ComRef<IXMLDOMNode> child;
    if (!Select(item, path, child)) return;
    std::wstring text = TextOf(child.get());
    if (!text.empty()) field = NewText(text);
}

void StoreAttribute(IXMLDOMNode* item, const wchar_t* name, wchar_t*& field)
{
    std::wstring text;
    bool present = false;
    AttributeOf(item, name, text, present);
    if (present && !text.empty()) field = NewText(text);
}

// Calls `read` for each node that `path` selects, with its index; false when the selection fails.
template <typename Read>
bool ForEachNode(IXMLDOMNode* node, const wchar_t* path, Read read)
{
    ComRef<IXMLDOMNodeList> nodes;
    Bstr query(SysAllocString(path));
    if (FAILED(node->selectNodes(query.get(), nodes.receive())) || !nodes) return false;
    long length = 0;
    nodes->get_length(&length);
    for (long i = 0; i < length; ++i) {
        ComRef<IXMLDOMNode> item;
        read(nodes->get_item(i, item.receive()) == S_OK ? item.get() : nullptr);
    }
    return true;
}

// A list of records of type T, one per selected node, each filled by `fill`; an item that cannot be
// fetched leaves its entry null.
template <typename List, typename Fill>
bool ReadList(IXMLDOMNode* node, const wchar_t* path, List& list, Fill fill)
{
    using Record = std::remove_pointer_t<typename std::remove_reference_t<decltype(list.items())>::value_type>;
    return ForEachNode(node, path, [&](IXMLDOMNode* item) {
        if (!item) {
            list.items().push_back(nullptr);
            return;
        }
        Record* record = NewRecord<Record>();
        if (!record) throw std::bad_alloc();
        list.items().push_back(record);
        fill(item, *record);
    });
}

}  // namespace

HRESULT Base::StatusCheck(IXMLDOMNode* response)
{
    std::wstring status;
    bool present = false;
    HRESULT hr = AttributeOf(response, L"status", status, present);
    if (FAILED(hr)) return hr;
    if (!present) return 1;
    return status == L"success" ? S_OK : E_FAIL;
}

HRESULT Base::AcceptResult(IXMLDOMNode* response, std::initializer_list<const wchar_t*> paths, HRESULT fallback,
                           bool& found)
{
    found = false;
    for (const wchar_t* path : paths) {
        ComRef<IXMLDOMNode> result;
        if (Select(response, path, result)) {
            found = true;
            return StatusCheck(response);
        }
    }
    return fallback;
}

HRESULT Base::parse(IXMLDOMNode* response)
{
    ComRef<IXMLDOMNode> error;
    if (Select(response, L"xs:error", error)) {
        ComRef<IXMLDOMNode> code, cause, details;
        errorCode_ = TextOf(SelectRequired(error.get(), L"xs:error-code", code)->get());
        errorCause_ = TextOf(SelectRequired(error.get(), L"xs:error-cause", cause)->get());
        errorDetails_ = TextOf(SelectRequired(error.get(), L"xs:error-details", details)->get());
        return 1;
    }
    // A status other than success is a refusal whatever else the reply holds.
    std::wstring status;
    bool present = false;
    if (SUCCEEDED(AttributeOf(response, L"status", status, present)) && present && status != L"success") return E_FAIL;
    return S_OK;
}

HRESULT Email::parse(IXMLDOMNode* response)
{
    HRESULT hr = Base::parse(response);
    if (hr != S_OK) return hr;
    bool found = false;
    return AcceptResult(response, {L"xs:result/xs:add-s", L"xs:result/xs:delete-s", L"xs:result/xs:set-s"}, E_FAIL,
                        found);
}

HRESULT Group::parse(IXMLDOMNode* response)
{
    HRESULT hr = Base::parse(response);
    if (hr != S_OK) return hr;
    bool found = false;
    return AcceptResult(response, {L"xs:result/xs:add-s", L"xs:result/xs:custom-s"}, E_FAIL, found);
}

HRESULT Shares::parse(IXMLDOMNode* response)
{
    HRESULT hr = Base::parse(response);
    if (hr != S_OK) return hr;
    bool found = false;
    hr = AcceptResult(
        response, {L"xs:result/xs:add-s", L"xs:result/xs:delete-s", L"xs:result/xs:set-s", L"xs:result/xs:command-s"},
        E_FAIL, found);
    if (found) return hr;
    ComRef<IXMLDOMNode> share;
    if (!Select(response, L"xs:result/xs:get-s/Share", share)) return E_FAIL;
    share_.reset(NewRecord<NASShare>());
    if (!share_.get()) throw std::bad_alloc();
    NASShare& s = *share_.get();
    StoreChild(share.get(), L"Property_List/Volume_Id", s.Volume_Id);
    StoreChild(share.get(), L"Property_List/Share_Name", s.Share_Name);
    StoreChild(share.get(), L"Property_List/Dedup", s.Dedup);
    StoreChild(share.get(), L"Property_List/Compression", s.Compression);
    StoreChild(share.get(), L"Property_List/VisibleSnapshot", s.VisibleSnapshot);
    StoreChild(share.get(), L"Property_List/VisibleSnapFolder", s.VisibleSnapFolder);
    for (const wchar_t* path : {L"Property_List/NrContinuousSnapshots", L"Property_List/NrManualSnapshots",
                                L"Property_List/NrReplicateSnapshots", L"Property_List/NrCustomSnapshots"}) {
        ComRef<IXMLDOMNode> counter;
        if (Select(share.get(), path, counter)) s.TotalSnapshotCount += _wtoi(TextOf(counter.get()).c_str());
    }
    return S_OK;
}

HRESULT SysInfo::parse(IXMLDOMNode* response)
{
    HRESULT hr = Base::parse(response);
    if (hr != S_OK) return hr;
    ComRef<IXMLDOMNode> node;
    if (!Select(response, L"xs:result/xs:get-s/SystemInfo", node)) return E_FAIL;
    info_.reset(NewRecord<NASSystemInfo>());
    if (!info_.get()) throw std::bad_alloc();
    StoreChild(node.get(), L"Model", info_.get()->Model);
    StoreChild(node.get(), L"Firmware_Name", info_.get()->Firmware_Name);
    StoreChild(node.get(), L"Firmware_Version", info_.get()->Firmware_Version);
    StoreChild(node.get(), L"Hostname", info_.get()->Hostname);
    return S_OK;
}

HRESULT Snapshots::parse(IXMLDOMNode* response)
{
    HRESULT hr = Base::parse(response);
    if (hr != S_OK) return hr;
    bool found = false;
    hr = AcceptResult(response, {L"xs:result/xs:add-s", L"xs:result/xs:delete-s", L"xs:result/xs:set-s"}, S_OK, found);
    if (found) return hr;
    bool selected = ReadList(response, L"xs:result/xs:query-s/Snapshot_Collection/Snapshot", list,
                             [](IXMLDOMNode* item, NASSnapshot& s) {
                                 StoreChild(item, L"Volume_Name", s.Volume_Name);
                                 StoreChild(item, L"Share_Name", s.Share_Name);
                                 StoreChild(item, L"Snapshot_Name", s.Snapshot_Name);
                                 StoreChild(item, L"Snapshot_Type", s.Snapshot_Type);
                                 StoreChild(item, L"Snapshot_CreatedOn", s.Snapshot_CreatedOn);
                             });
    return selected ? S_OK : E_FAIL;
}

HRESULT Users::parse(IXMLDOMNode* response)
{
    HRESULT hr = Base::parse(response);
    if (hr != S_OK) return hr;
    bool found = false;
    hr = AcceptResult(response, {L"xs:result/xs:add-s"}, S_OK, found);
    if (found) return hr;
    ReadList(response, L"xs:result/xs:query-s/User_Collection/User", list, [](IXMLDOMNode* item, NASUser& u) {
        StoreChild(item, L"User_Name", u.User_Name);
        StoreChild(item, L"Group_Name", u.Group_Name);
        StoreChild(item, L"User_Id", u.User_Id);
    });
    return S_OK;
}

namespace {

void ReadDisks(IXMLDOMNode* group, NASRaidGroup& g)
{
    std::vector<NASDisk*> disks;
    ForEachNode(group, L"Disk", [&](IXMLDOMNode* item) {
        NASDisk* disk = item ? NewRecord<NASDisk>() : nullptr;
        disks.push_back(disk);
        if (!disk) return;
        StoreAttribute(item, L"VID", disk->VID);
        StoreAttribute(item, L"Status", disk->Status);
        StoreAttribute(item, L"Read", disk->Read);
        StoreAttribute(item, L"Write", disk->Write);
        StoreAttribute(item, L"Checksum", disk->Checksum);
    });
    g.disks = NewArray<NASDisk>(disks.size());
    for (size_t i = 0; i < disks.size(); ++i) g.disks[i] = disks[i];
    g.diskCount = static_cast<int32_t>(disks.size());
}

void ReadVolume(IXMLDOMNode* item, NASVolume& v)
{
    static const wchar_t* const kPaths[] = {
        L"Property_List/Volume_Name", L"Property_List/AltRoot",       L"Property_List/DeDup",
        L"Property_List/AutoExpand",  L"Property_List/AutoReplace",   L"Property_List/CacheFile",
        L"Property_List/Delegation",  L"Property_List/ListSnapshots", L"Property_List/Version",
        L"Property_List/Allocated",   L"Property_List/Capacity",      L"Property_List/Free",
        L"Property_List/Available",   L"Property_List/GUID",          L"Property_List/Health",
        L"Property_List/Size"};
    wchar_t** texts = &v.Volume_Name;  // the 16 texts lead the record in this order
    for (size_t i = 0; i < 16; ++i) StoreChild(item, kPaths[i], texts[i]);
    std::vector<NASRaidGroup*> groups;
    ForEachNode(item, L"vdev_list/RAID", [&](IXMLDOMNode* node) {
        NASRaidGroup* group = node ? NewRecord<NASRaidGroup>() : nullptr;
        groups.push_back(group);
        if (!group) return;
        StoreAttribute(node, L"LEVEL", group->LEVEL);
        ReadDisks(node, *group);
    });
    v.raidGroups = NewArray<NASRaidGroup>(groups.size());
    for (size_t i = 0; i < groups.size(); ++i) v.raidGroups[i] = groups[i];
    v.raidGroupCount = static_cast<int32_t>(groups.size());
}

}  // namespace

HRESULT Volumes::parse(IXMLDOMNode* response)
{
    HRESULT hr = Base::parse(response);
    if (hr != S_OK) return hr;
    bool found = false;
    hr = AcceptResult(response, {L"xs:result/xs:command-s"}, S_OK, found);
    if (found) return hr;
    // An empty list is no refusal: the operation hands out nothing and succeeds.
    ReadList(response, L"xs:result/xs:get-s/Volume_Collection/Volume", list, ReadVolume);
    return S_OK;
}

void FreeJob(NASJob* job)
{
    if (!job) return;
    FreeJobTexts(*job);
    std::free(job);
}

HRESULT Jobs::parse(IXMLDOMNode* response)
{
    HRESULT hr = Base::parse(response);
    if (hr != S_OK) return hr;
    ComRef<IXMLDOMNode> commandError;
    if (Select(response, L"xs:result/xs:command-s/xs:command-error", commandError) &&
        !TextOf(commandError.get()).empty())
        return E_FAIL;
    ComRef<IXMLDOMNode> message;
    SelectRequired(response, L"xs:result/xs:command-s/message", message);
    std::wstring method;
    bool present = false;
    AttributeOf(message.get(), L"method", method, present);
    if (!present || method != L"getSourceJobs") return S_OK;
    static const wchar_t* const kFields[] = {
        L"id",      L"name",        L"type",         L"inistate",      L"datasettype", L"p2psrc",
        L"p2pdst",  L"p2pnet",      L"srcdataset",   L"dstdataset",    L"srcaddress",  L"dstaddress",
        L"dstfqdn", L"p2pfallback", L"compress",     L"compressratio", L"encrypt",     L"encryptkey",
        L"dedup",   L"schedule",    L"seedsnapshot", L"estimate",      L"scope"};
    static_assert(sizeof(kFields) / sizeof(kFields[0]) == kJobFieldCount, "one element a job field");
    ReadList(message.get(), L"body/Job", list, [](IXMLDOMNode* item, NASJob& job) {
        wchar_t** fields = JobFields(job);
        for (size_t i = 0; i < kJobFieldCount; ++i) StoreChild(item, kFields[i], fields[i]);
    });
    return S_OK;
}

NASJob* Jobs::takeBlock()
{
    auto& items = list.items();
    if (items.empty()) return nullptr;
    auto* block = static_cast<NASJob*>(std::calloc(items.size(), sizeof(NASJob)));
    if (!block) throw std::bad_alloc();
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        block[i] = *items[i];  // the texts move into the block
        std::free(items[i]);
    }
    items.clear();
    return block;
}

HRESULT LoadReply(const std::wstring& reply, Base& record)
{
    ComRef<IXMLDOMDocument> document;
    if (FAILED(CoCreateInstance(kDomDocument, nullptr, CLSCTX_INPROC_SERVER, kDomDocumentInterface,
                                reinterpret_cast<void**>(document.receive()))) ||
        !document)
        throw ReaderError(E_POINTER);
    document->put_validateOnParse(VARIANT_FALSE);
    document->put_resolveExternals(VARIANT_FALSE);
    document->put_resolveExternals(VARIANT_FALSE);
    document->put_preserveWhiteSpace(VARIANT_FALSE);
    Bstr text(SysAllocStringLen(reply.data(), static_cast<UINT>(reply.size())));
    VARIANT_BOOL loaded = VARIANT_FALSE;
    HRESULT hr = document->loadXML(text.get(), &loaded);
    if (hr != S_OK) return hr;
    ComRef<IXMLDOMNode> response;
    Bstr path(SysAllocString(L"xs:hxm/xs:transaction/xs:response"));
    hr = document->selectSingleNode(path.get(), response.receive());
    if (hr != S_OK || !response) return hr == S_OK ? S_FALSE : hr;
    return record.parse(response.get());
}

}  // namespace nimbrel
