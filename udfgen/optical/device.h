// The drive as a device: opening it exclusively, the adapter's limits, and the one pass-through call
// that carries every command to the drive.
#pragma once

#include "owner.h"
#include "status.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tarnwell::optical {

enum class Direction : uint32_t { kNone = 0, kIn = 1, kOut = 2, kInAlso = 3 };

struct ScsiRequest {
    void* data = nullptr;  // handed to the drive as it is, never copied
    uint32_t dataLength = 0;
    Direction direction = Direction::kNone;
    uint32_t cdbLength = 0;
    uint8_t cdb[16] = {};
};

struct ScsiResult {
    uint32_t bytesTransferred = 0;
    uint8_t sense[18] = {};
    uint8_t opcode = 0;
    uint8_t scsiStatus = 0;
};

struct DriveDevice {
    KernelHandle handle;
    uint32_t deviceType = 0;
    bool exclusive = false;

    ~DriveDevice();
};

using DevicePtr = std::unique_ptr<DriveDevice>;

Status DeviceOpen(const wchar_t* path, DevicePtr* device);
Status InquiryDeviceType(HANDLE handle, uint32_t* type);
inline bool IsCdDvdDevice(const DriveDevice& device)
{
    return device.deviceType == 5;
}
Status QueryAdapterLimits(const DriveDevice& device, uint32_t* maxTransfer, uint32_t* alignmentMask);
Status ScsiExecute(HANDLE handle, const ScsiRequest& request, ScsiResult& result);
inline Status ScsiExecute(const DriveDevice& device, const ScsiRequest& request, ScsiResult& result)
{
    return ScsiExecute(device.handle.get(), request, result);
}

// Before Windows 6 a second handle on the drive keeps the medium in; later the exclusive lock does.
Status LockMediaLegacy(const wchar_t* path, KernelHandle* handle);
void ReleaseMediaLegacy(KernelHandle& handle);

Status GetDeviceNumber(HANDLE handle, uint32_t* number);
Status LockExclusive(HANDLE handle);
Status UnlockExclusive(HANDLE handle);

struct InterfaceRecord {
    void* context;
    const wchar_t* devicePath;
    const wchar_t* displayText;  // null unless asked for
};
using InterfaceCallback = bool (*)(const InterfaceRecord& record);
constexpr uint32_t kWantDisplayText = 1;

Status EnumerateDeviceInterfaces(const GUID& interfaceClass, InterfaceCallback callback, void* context, uint32_t flags);

}  // namespace tarnwell::optical
