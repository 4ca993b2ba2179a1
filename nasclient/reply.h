// Reply records: each operation loads the NAS's reply into one record of its class, which reads the
// error element and the result it accepts as success, and collects the caller records. Records that
// were not handed out are freed with the reply record.
#pragma once

#include <msxml2.h>

#include <exception>
#include <string>
#include <vector>

#include "bstr.h"
#include "com_ref.h"
#include "nimbrel.h"
#include "owner.h"
#include "records.h"

namespace nimbrel {

using tarnwell::ComRef;

// A failure inside the XML reader: the document cannot be made, or a required element is missing.
// It is not an hr_error, so an operation reports it as an unhandled exception.
class ReaderError : public std::exception {
public:
    explicit ReaderError(HRESULT code) : code_(code) {}
    HRESULT code() const { return code_; }
    const char* what() const noexcept override { return "XML reader failure"; }

private:
    HRESULT code_;
};

class Base {
public:
    virtual ~Base() = default;
    // Reads the response element; 0 means the NAS accepted the transaction.
    virtual HRESULT parse(IXMLDOMNode* response);
    const std::wstring& errorCode() const { return errorCode_; }
    const std::wstring& errorCause() const { return errorCause_; }
    const std::wstring& errorDetails() const { return errorDetails_; }

protected:
    // 0 when the response's status is "success", E_FAIL for another status, 1 without one.
    static HRESULT StatusCheck(IXMLDOMNode* response);
    // The status check when one of `paths` is found below the response, otherwise `fallback`.
    static HRESULT AcceptResult(IXMLDOMNode* response, std::initializer_list<const wchar_t*> paths, HRESULT fallback,
                                bool& found);

private:
    std::wstring errorCode_ = L"0", errorCause_, errorDetails_;
};

// The replies that carry no data differ only in the result elements they accept.
class Email : public Base {
public:
    HRESULT parse(IXMLDOMNode* response) override;
};
using LogMsg = Email;
class Group : public Base {
public:
    HRESULT parse(IXMLDOMNode* response) override;
};

// A caller record that is freed as the caller would free it, unless it was handed out.
template <typename T, void (*Free)(T*)>
struct RecordRule {
    using Value = T*;
    static Value None() noexcept { return nullptr; }
    static bool Valid(Value value) noexcept { return value != nullptr; }
    static void Close(Value value) noexcept { Free(value); }
};
template <typename T, void (*Free)(T*)>
using Owned = tarnwell::Owner<RecordRule<T, Free>>;

// A list of caller records in reply order; `take` hands them out as an array of pointers.
template <typename T, void (*Free)(T*)>
class RecordList {
public:
    RecordList() = default;
    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;
    ~RecordList()
    {
        for (T* r : items_) Free(r);
    }
    std::vector<T*>& items() { return items_; }
    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    T** take()
    {
        T** array = NewArray<T>(items_.size());
        for (size_t i = 0; i < items_.size(); ++i) array[i] = items_[i];
        items_.clear();
        return array;
    }

private:
    std::vector<T*> items_;
};

class Shares : public Base {
public:
    HRESULT parse(IXMLDOMNode* response) override;
    NASShare* records() const { return share_.get(); }
    NASShare* take() { return share_.release(); }

private:
    Owned<NASShare, FreeShareRecord> share_;
};

class SysInfo : public Base {
public:
    HRESULT parse(IXMLDOMNode* response) override;
    NASSystemInfo* records() const { return info_.get(); }
    NASSystemInfo* take() { return info_.release(); }

private:
    Owned<NASSystemInfo, FreeSystemInfoRecord> info_;
};

class Snapshots : public Base {
public:
    HRESULT parse(IXMLDOMNode* response) override;
    RecordList<NASSnapshot, FreeSnapshot> list;
};

class Users : public Base {
public:
    HRESULT parse(IXMLDOMNode* response) override;
    RecordList<NASUser, FreeUser> list;
};

class Volumes : public Base {
public:
    HRESULT parse(IXMLDOMNode* response) override;
    RecordList<NASVolume, FreeVolume> list;
};

void FreeJob(NASJob* job);

class Jobs : public Base {
public:
    HRESULT parse(IXMLDOMNode* response) override;
    RecordList<NASJob, FreeJob> list;
    // The jobs as one block of records laid out one after another; null for none.
    NASJob* takeBlock();
};

// Loads `reply` into an XML document and lets `record` read its response element. A document that
// cannot be made, or a required element that is missing, raises ReaderError(E_POINTER).
HRESULT LoadReply(const std::wstring& reply, Base& record);

}  // namespace nimbrel
