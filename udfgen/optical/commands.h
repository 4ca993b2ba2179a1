// The MMC and SPC commands that the writer sends, the parsers of their answers, and the one judge of
// a command's outcome. Commands build a request and hand it to the transport; they never report.
#pragma once

#include "device.h"

#include <cstdint>
#include <vector>

namespace tarnwell::optical {

using OpticalEventHandler = void (*)(void* user, int32_t code, uintptr_t detail);

struct EventChannel {
    OpticalEventHandler handler = nullptr;
    void* user = nullptr;
    void Send(int32_t code, intptr_t detail) const
    {
        if (handler) handler(user, code, uintptr_t(detail));
    }
};

struct ProfileList {
    uint32_t currentProfile = 0;
    std::vector<uint32_t> profiles;
};

struct OpcEntry {
    uint32_t writeSpeed = 0;
    uint8_t values[6] = {};
};

struct DiscInfo {
    uint32_t discStatus = 0;  // 0 empty, 1 incomplete, 2 complete, 3 other
    uint32_t lastTrackInLastSession = 0;
    uint32_t backgroundFormatStatus = 0;
    std::vector<OpcEntry> opcEntries;
};

namespace track_flag {
constexpr uint32_t kDamage = 1 << 0;
constexpr uint32_t kFixedPacket = 1 << 1;
constexpr uint32_t kPacket = 1 << 2;
constexpr uint32_t kBlank = 1 << 3;
constexpr uint32_t kReserved = 1 << 4;
constexpr uint32_t kNwaValid = 1 << 5;
}  // namespace track_flag

struct TrackInfo {
    uint32_t trackNumber = 0;
    uint32_t sessionNumber = 0;
    uint32_t flags = 0;
    uint32_t startAddress = 0;
    uint32_t nextWritableAddress = 0;
    uint32_t freeBlocks = 0;
    uint32_t fixedPacketSize = 0;
};

struct FormatDescriptor {
    uint32_t blocks = 0;
    uint32_t type = 0;
    uint32_t subType = 0;
    uint32_t parameter = 0;
};

namespace descriptor_type {
constexpr uint32_t kUnformatted = 1;
constexpr uint32_t kFormatted = 2;
constexpr uint32_t kNoMedium = 3;
}  // namespace descriptor_type

struct FormatCapacities {
    uint32_t currentBlocks = 0;
    uint32_t currentType = 0;
    std::vector<FormatDescriptor> descriptors;
};

struct WriteSpeed {
    uint32_t speed = 0;  // kB/s
    uint32_t endLba = 0;
    uint32_t rotationControl = 0;
    bool exact = false;
};

struct ModePageBuffer {
    std::vector<uint8_t> data;
    size_t pageOffset = 0;
    size_t pageLength = 0;
    uint8_t* page() { return data.data() + pageOffset; }
};

struct BufferCapacity {
    uint32_t length = 0;
    uint32_t blankLength = 0;
};

enum class Readiness { kReady, kNoMedium, kInProgress, kFailed };
struct ReadyState {
    Readiness state = Readiness::kFailed;
    uint32_t progress = 0;
};

namespace capability {
constexpr uint32_t kCanEject = 1 << 0;
constexpr uint32_t kNotTray = 1 << 1;
}  // namespace capability

// The drive as the command layer needs it: the device, and the channel that hears its failures.
struct CommandTarget {
    const DriveDevice& device;
    const EventChannel& errors;
};

Status TestUnitReadyCommand(const DriveDevice& d, ScsiResult& r);
Status RezeroUnit(const DriveDevice& d, ScsiResult& r);
Status RequestSense(const DriveDevice& d, ScsiResult& r);
Status Inquiry(const DriveDevice& d, uint8_t (&answer)[96], ScsiResult& r);
Status StartUnit(const DriveDevice& d, bool immediate, ScsiResult& r);
Status StopUnit(const DriveDevice& d, bool immediate, ScsiResult& r);
Status EjectMedium(const DriveDevice& d, bool immediate, ScsiResult& r);
Status LoadMedium(const DriveDevice& d, bool immediate, ScsiResult& r);
Status FormatUnit(const DriveDevice& d, uint32_t kind, bool immediate, const FormatDescriptor& f, ScsiResult& r);
Status Read10(const DriveDevice& d, uint32_t lba, void* data, uint32_t bytes, ScsiResult& r);
Status Write10(const DriveDevice& d, uint32_t lba, const void* data, uint32_t bytes, ScsiResult& r);
Status SynchronizeCache(const DriveDevice& d, bool immediate, ScsiResult& r);
Status ReserveTrack(const DriveDevice& d, uint32_t blocks, ScsiResult& r);
Status SendOpcInformation(const DriveDevice& d, const OpcEntry* entry, ScsiResult& r);
Status ModeSelect(const DriveDevice& d, ModePageBuffer& page, ScsiResult& r);
Status CloseTrackSession(const DriveDevice& d, bool immediate, uint32_t function, uint32_t number, ScsiResult& r);
Status Blank(const DriveDevice& d, bool immediate, bool minimal, ScsiResult& r);
Status SetCdSpeed(const DriveDevice& d, uint32_t rotationControl, uint32_t writeSpeed, ScsiResult& r);

Status ModeSense(const DriveDevice& d, uint8_t page, ModePageBuffer* out, ScsiResult& r);
Status ReadBufferCapacity(const DriveDevice& d, BufferCapacity* out, ScsiResult& r);
Status ReadTrackInfo(const DriveDevice& d, uint32_t track, TrackInfo* out, ScsiResult& r);
Status ReadDiscInfo(const DriveDevice& d, DiscInfo* out, ScsiResult& r);
Status ReadFormatCapacities(const DriveDevice& d, FormatCapacities* out, ScsiResult& r);
Status ReadWriteSpeeds(const DriveDevice& d, std::vector<WriteSpeed>* out, ScsiResult& r);
Status ReadProfileList(const DriveDevice& d, bool currentOnly, ProfileList* out, ScsiResult& r);
Status GetFeatureCurrent(const DriveDevice& d, uint16_t feature, bool* current, ScsiResult& r);

uint32_t ProbeDriveCapabilities(const DriveDevice& d);

struct WriteParameters {
    bool incremental = false;
    bool discAtOnce = false;
    bool underrunProtection = false;
    bool nextSession = false;
    uint32_t packetBlocks = 0;
};
void FillWriteParametersPage(ModePageBuffer& page, const WriteParameters& p);

// True when the command succeeded (sense keys NO SENSE and RECOVERED ERROR count as success). A
// failure is reported as error event 8, 9 or 10 when `report` is set.
bool CheckScsiResult(ScsiResult& result, const CommandTarget& target, Status status, bool report);

ReadyState ReadyStateOf(const DriveDevice& d, ScsiResult& result);
Status TestUnitReady(const DriveDevice& d, ReadyState* state, ScsiResult& r);

inline uint8_t SenseKey(const ScsiResult& r)
{
    return r.sense[2] & 0x0F;
}
inline uint8_t SenseAsc(const ScsiResult& r)
{
    return r.sense[12];
}
inline uint8_t SenseAscq(const ScsiResult& r)
{
    return r.sense[13];
}
inline bool HasValidSense(const ScsiResult& r)
{
    return (r.sense[0] & 0x70) != 0;
}
bool SenseIs(const ScsiResult& r, uint8_t key, uint8_t asc);
bool SenseIs(const ScsiResult& r, uint8_t key, uint8_t asc, uint8_t ascq);
// Progress from the sense-key specific bytes, when the drive marked them valid.
bool SenseProgress(const ScsiResult& r, uint32_t* progress);

}  // namespace tarnwell::optical
