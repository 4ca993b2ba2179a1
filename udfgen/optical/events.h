// The codes of the drive's two event channels; each channel numbers its codes on its own.
#pragma once

#include <cstdint>

namespace tarnwell::optical {

enum InfoEvent : int32_t {
    ODI_WRITER_NAME = 1,
    ODI_MEDIA_TYPE = 2,
    ODI_WRITE_PARAMS_BUFE = 3,
    ODI_WRITE_PARAMS_PLAIN = 4,
    ODI_FREE_BLOCKS = 5,
    ODI_WRITE_SPEED = 6,
    ODI_CALIBRATING = 7,
    ODI_READY = 8,
    ODI_CLOSING = 9,
    ODI_PROGRESS_END = 10,
    ODI_PROGRESS = 11,
    ODI_ERASING = 12,
    ODI_DAO_LEADIN = 13,
    ODI_FINISHING = 14,
    ODI_DAO_MODE = 15,
    ODI_FORMATTING = 16,
};

enum ErrorEvent : int32_t {
    ODE_OPEN_FAILED = 1,
    ODE_ADAPTER_QUERY = 2,
    ODE_NOT_OPTICAL = 3,
    ODE_NO_MEDIUM = 4,
    ODE_UNSUPPORTED_PROFILE = 5,
    ODE_UNUSABLE_MEDIUM = 6,
    ODE_NOT_BLANK = 7,
    ODE_TRANSPORT = 8,
    ODE_SCSI_STATUS = 9,
    ODE_SENSE = 10,
};

#pragma pack(push, 1)
// Detail of ODE_SENSE, valid during the call.
struct SenseEventRecord {
    uint8_t opcode;
    uint8_t senseKey;
    uint8_t asc;
    uint8_t ascq;
    uint8_t specific[3];
};
#pragma pack(pop)
static_assert(sizeof(SenseEventRecord) == 7);

}  // namespace tarnwell::optical
