#include "device.h"

#include "scsi_codes.h"

#include <ntddscsi.h>
#include <setupapi.h>
#include <winioctl.h>

#include <cstring>
#include <vector>

namespace tarnwell::optical {

namespace {

constexpr uint32_t kSenseAreaLength = 52;
constexpr ULONG kTimeoutSeconds = 3600;  // covers format, blank and close session

struct PassThroughBuffer {
    SCSI_PASS_THROUGH_DIRECT header;
    uint8_t sense[kSenseAreaLength];
};
static_assert(sizeof(void*) != 4 || sizeof(SCSI_PASS_THROUGH_DIRECT) == 44);
static_assert(sizeof(void*) != 4 || sizeof(PassThroughBuffer) == 96);

constexpr DWORD kIoctlCdromExclusiveAccess = CTL_CODE(FILE_DEVICE_CD_ROM, 0x0017, METHOD_BUFFERED, FILE_READ_ACCESS);

struct ExclusiveAccess {
    uint32_t requestType;
    uint32_t flags;
};
struct ExclusiveLock {
    ExclusiveAccess access;
    char callerName[64];
};
static_assert(sizeof(ExclusiveLock) == 72);
constexpr uint32_t kExclusiveLockDevice = 1;
constexpr uint32_t kExclusiveUnlockDevice = 2;
constexpr uint32_t kLockIgnoreVolume = 1;

// {53F56308-B6BF-11D0-94F2-00A0C91EFB8B}
constexpr GUID kCdromInterfaceClass = {0x53f56308, 0xb6bf, 0x11d0, {0x94, 0xf2, 0x00, 0xa0, 0xc9, 0x1e, 0xfb, 0x8b}};

HANDLE OpenReadWrite(const wchar_t* path)
{
    return CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       0, nullptr);
}

struct NumberMatch {
    uint32_t wanted;
    HANDLE found = INVALID_HANDLE_VALUE;
    Status status = kGeneralFailure;
};

bool MatchInterfaceByNumber(const InterfaceRecord& record)
{
    auto& match = *static_cast<NumberMatch*>(record.context);
    KernelHandle handle(OpenReadWrite(record.devicePath));
    if (!handle.valid()) {
        match.status = LastErrorToStatus();
        return true;
    }
    uint32_t number = 0;
    if (Status status = GetDeviceNumber(handle.get(), &number); status != kOk) {
        match.status = status;
        return true;
    }
    if (number != match.wanted) return true;
    match.status = kOk;
    match.found = handle.release();
    return false;
}

struct SetupApi {
    decltype(&SetupDiGetClassDevsW) getClassDevs;
    decltype(&SetupDiEnumDeviceInterfaces) enumInterfaces;
    decltype(&SetupDiGetDeviceInterfaceDetailW) getInterfaceDetail;
    decltype(&SetupDiDestroyDeviceInfoList) destroyList;
    decltype(&SetupDiGetDeviceRegistryPropertyW) getRegistryProperty;
    Module module;
};

template <typename F>
bool Lookup(HMODULE module, const char* name, F* function)
{
    *function = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return *function != nullptr;
}

Status LoadSetupApi(SetupApi& api)
{
    if (Status status = LoadLibraryByName(L"setupapi.dll", api.module.receive()); status != kOk) return status;
    bool complete = Lookup(api.module.get(), "SetupDiGetClassDevsW", &api.getClassDevs) &&
                    Lookup(api.module.get(), "SetupDiEnumDeviceInterfaces", &api.enumInterfaces) &&
                    Lookup(api.module.get(), "SetupDiGetDeviceInterfaceDetailW", &api.getInterfaceDetail) &&
                    Lookup(api.module.get(), "SetupDiDestroyDeviceInfoList", &api.destroyList) &&
                    Lookup(api.module.get(), "SetupDiGetDeviceRegistryPropertyW", &api.getRegistryProperty);
    return complete ? kOk : kBadAnswer;
}

Status GetDeviceRegistryText(const SetupApi& api, HDEVINFO set, SP_DEVINFO_DATA* info, DWORD property,
                             std::wstring* text)
{
    DWORD type = 0, size = 0;
    if (!api.getRegistryProperty(set, info, property, &type, nullptr, 0, &size) &&
        GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        return LastErrorToStatus();
    if (type != REG_SZ) return kBadAnswer;
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    if (!api.getRegistryProperty(set, info, property, &type, reinterpret_cast<BYTE*>(buffer.data()), size, &size))
        return LastErrorToStatus();
    text->assign(buffer.data());
    return kOk;
}

// One interface of the walk: false when the callback asked to stop.
bool VisitInterface(const SetupApi& api, HDEVINFO set, SP_DEVICE_INTERFACE_DATA& data, InterfaceCallback callback,
                    void* context, uint32_t flags)
{
    DWORD required = 0;
    if (!api.getInterfaceDetail(set, &data, nullptr, 0, &required, nullptr) &&
        GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        return true;
    if (required < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) return true;
    std::vector<uint8_t> buffer(required + sizeof(wchar_t), 0);
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    SP_DEVINFO_DATA info{};
    info.cbSize = sizeof info;
    bool wantText = flags & kWantDisplayText;
    if (!api.getInterfaceDetail(set, &data, detail, required, nullptr, wantText ? &info : nullptr)) return true;
    std::wstring text;
    if (wantText && GetDeviceRegistryText(api, set, &info, SPDRP_FRIENDLYNAME, &text) != kOk &&
        GetDeviceRegistryText(api, set, &info, SPDRP_DEVICEDESC, &text) != kOk)
        return true;
    return callback({context, detail->DevicePath, wantText ? text.c_str() : nullptr});
}

}  // namespace

DriveDevice::~DriveDevice()
{
    if (exclusive && handle.valid()) UnlockExclusive(handle.get());
}

Status EnumerateDeviceInterfaces(const GUID& interfaceClass, InterfaceCallback callback, void* context, uint32_t flags)
{
    SetupApi api;
    if (Status status = LoadSetupApi(api); status != kOk) return status;
    HDEVINFO set = api.getClassDevs(&interfaceClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE) return LastErrorToStatus();
    Status status = kOk;
    for (DWORD index = 0;; ++index) {
        SP_DEVICE_INTERFACE_DATA data{};
        data.cbSize = sizeof data;
        if (!api.enumInterfaces(set, nullptr, &interfaceClass, index, &data)) {
            if (GetLastError() != ERROR_NO_MORE_ITEMS) status = LastErrorToStatus();
            break;
        }
        if (!VisitInterface(api, set, data, callback, context, flags)) break;
    }
    api.destroyList(set);
    return status;
}

Status ScsiExecute(HANDLE handle, const ScsiRequest& request, ScsiResult& result)
{
    bool hasData = request.data != nullptr && request.dataLength != 0;
    if (request.cdbLength > 16) return kInvalidParameter;
    if (hasData && (request.direction == Direction::kNone || uint32_t(request.direction) > 3)) return kInvalidParameter;

    PassThroughBuffer buffer{};
    SCSI_PASS_THROUGH_DIRECT& spt = buffer.header;
    spt.Length = sizeof spt;
    spt.CdbLength = UCHAR(request.cdbLength);
    spt.SenseInfoLength = kSenseAreaLength;
    spt.SenseInfoOffset = sizeof spt;
    spt.DataIn = !hasData                               ? SCSI_IOCTL_DATA_UNSPECIFIED
                 : request.direction == Direction::kOut ? SCSI_IOCTL_DATA_OUT
                                                        : SCSI_IOCTL_DATA_IN;
    spt.DataTransferLength = hasData ? request.dataLength : 0;
    spt.DataBuffer = hasData ? request.data : nullptr;
    spt.TimeOutValue = kTimeoutSeconds;
    std::memcpy(spt.Cdb, request.cdb, request.cdbLength);
    result.opcode = request.cdb[0];

    DWORD returned = 0;
    if (!DeviceIoControl(handle, IOCTL_SCSI_PASS_THROUGH_DIRECT, &buffer, sizeof buffer, &buffer, sizeof buffer,
                         &returned, nullptr))
        return LastErrorToStatus();
    // A pass-through that claims more than was asked for must not let a parser read beyond the data.
    result.bytesTransferred = spt.DataTransferLength <= request.dataLength ? spt.DataTransferLength : 0;
    result.scsiStatus = spt.ScsiStatus;
    if (spt.ScsiStatus == scsi_status::kCheckCondition) {
        size_t length = spt.SenseInfoLength < sizeof result.sense ? spt.SenseInfoLength : sizeof result.sense;
        std::memset(result.sense, 0, sizeof result.sense);
        std::memcpy(result.sense, buffer.sense, length);
    }
    return kOk;
}

Status InquiryDeviceType(HANDLE handle, uint32_t* type)
{
    uint8_t answer[96] = {};
    ScsiRequest request;
    request.data = answer;
    request.dataLength = sizeof answer;
    request.direction = Direction::kIn;
    request.cdbLength = 6;
    request.cdb[0] = op::kInquiry;
    request.cdb[4] = sizeof answer;
    ScsiResult result;
    if (Status status = ScsiExecute(handle, request, result); status != kOk) return status;
    if (result.scsiStatus != scsi_status::kGood) return kReported;
    if (result.bytesTransferred < 36) return kBadAnswer;
    if (answer[0] >> 5 != 0) return kReported;
    *type = answer[0] & 0x1F;
    return kOk;
}

Status GetDeviceNumber(HANDLE handle, uint32_t* number)
{
    STORAGE_DEVICE_NUMBER answer{};
    DWORD returned = 0;
    if (!DeviceIoControl(handle, IOCTL_STORAGE_GET_DEVICE_NUMBER, nullptr, 0, &answer, sizeof answer, &returned,
                         nullptr))
        return LastErrorToStatus();
    if (returned < sizeof answer) return kBadAnswer;
    *number = answer.DeviceNumber;
    return kOk;
}

Status LockExclusive(HANDLE handle)
{
    ExclusiveLock lock{};
    lock.access = {kExclusiveLockDevice, kLockIgnoreVolume};
    std::strcpy(lock.callerName, "Orvenda");
    DWORD returned = 0;
    if (!DeviceIoControl(handle, kIoctlCdromExclusiveAccess, &lock, sizeof lock, nullptr, 0, &returned, nullptr))
        return LastErrorToStatus();
    return kOk;
}

Status UnlockExclusive(HANDLE handle)
{
    ExclusiveAccess unlock{kExclusiveUnlockDevice, 0};
    DWORD returned = 0;
    if (!DeviceIoControl(handle, kIoctlCdromExclusiveAccess, &unlock, sizeof unlock, nullptr, 0, &returned, nullptr))
        return LastErrorToStatus();
    return kOk;
}

Status DeviceOpen(const wchar_t* path, DevicePtr* out)
{
    auto device = std::make_unique<DriveDevice>();
    device->handle.reset(OpenReadWrite(path));
    if (!device->handle.valid()) return LastErrorToStatus();
    if (Status status = InquiryDeviceType(device->handle.get(), &device->deviceType); status != kOk) return status;
    if (IsWindowsVistaOrLater() && IsCdDvdDevice(*device)) {
        uint32_t number = 0;
        Status status = GetDeviceNumber(device->handle.get(), &number);
        device->handle.reset();
        if (status != kOk) return status;
        NumberMatch match{number};
        if (status = EnumerateDeviceInterfaces(kCdromInterfaceClass, MatchInterfaceByNumber, &match, 0); status != kOk)
            return status;
        if (match.status != kOk) return match.status;
        device->handle.reset(match.found);
        device->exclusive = true;
        if (status = LockExclusive(device->handle.get()); status != kOk) {
            device->exclusive = false;
            return status;
        }
    }
    *out = std::move(device);
    return kOk;
}

Status QueryAdapterLimits(const DriveDevice& device, uint32_t* maxTransfer, uint32_t* alignmentMask)
{
    STORAGE_PROPERTY_QUERY query{};
    query.PropertyId = StorageAdapterProperty;
    query.QueryType = PropertyStandardQuery;
    STORAGE_ADAPTER_DESCRIPTOR answer{};
    DWORD returned = 0;
    if (!DeviceIoControl(device.handle.get(), IOCTL_STORAGE_QUERY_PROPERTY, &query, 12, &answer, 32, &returned,
                         nullptr))
        return LastErrorToStatus();
    if (returned != 32) return kBadAnswer;
    *maxTransfer = answer.MaximumTransferLength;
    *alignmentMask = answer.AlignmentMask;
    return kOk;
}

Status LockMediaLegacy(const wchar_t* path, KernelHandle* out)
{
    if (IsWindowsVistaOrLater()) return kOk;
    KernelHandle handle(CreateFileW(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
    if (!handle.valid()) return LastErrorToStatus();
    PREVENT_MEDIA_REMOVAL prevent{TRUE};
    DWORD returned = 0;
    for (DWORD control : {IOCTL_STORAGE_EJECTION_CONTROL, IOCTL_STORAGE_MCN_CONTROL}) {
        if (!DeviceIoControl(handle.get(), control, &prevent, sizeof prevent, nullptr, 0, &returned, nullptr))
            return LastErrorToStatus();
    }
    *out = std::move(handle);
    return kOk;
}

void ReleaseMediaLegacy(KernelHandle& handle)
{
    if (!IsWindowsVistaOrLater()) handle.reset();
}

}  // namespace tarnwell::optical
