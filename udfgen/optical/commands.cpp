#include "commands.h"

#include "byte_view.h"
#include "events.h"
#include "scsi_codes.h"

#include <cstring>

namespace tarnwell::optical {

namespace {

constexpr uint32_t kMaxAllocation16 = 0xFFFF;
constexpr int kMaxProfileReads = 4;  // a list that keeps growing is not believed

ScsiRequest Cdb(uint8_t opcode, uint32_t length)
{
    ScsiRequest request;
    request.cdbLength = length;
    request.cdb[0] = opcode;
    return request;
}

ScsiRequest CdbIn(uint8_t opcode, uint32_t length, void* data, uint32_t bytes)
{
    ScsiRequest request = Cdb(opcode, length);
    request.data = data;
    request.dataLength = bytes;
    request.direction = Direction::kIn;
    return request;
}

ScsiRequest CdbOut(uint8_t opcode, uint32_t length, const void* data, uint32_t bytes)
{
    ScsiRequest request = Cdb(opcode, length);
    request.data = const_cast<void*>(data);
    request.dataLength = bytes;
    request.direction = Direction::kOut;
    return request;
}

Status StartStop(const DriveDevice& d, bool immediate, uint8_t action, ScsiResult& r)
{
    ScsiRequest request = Cdb(op::kStartStopUnit, 6);
    request.cdb[1] = immediate ? 1 : 0;
    request.cdb[4] = action;
    return ScsiExecute(d, request, r);
}

bool Good(const ScsiResult& r)
{
    return r.scsiStatus == scsi_status::kGood;
}

// Reads a variable-length answer: a first read of `probe` bytes gives the total length, a second read
// fetches exactly that. `totalOf` returns 0 for a header it cannot believe.
template <typename Build, typename TotalOf>
Status ReadWhole(const DriveDevice& d, uint32_t probe, uint32_t minimum, Build build, TotalOf totalOf,
                 std::vector<uint8_t>* answer, ScsiResult& r)
{
    answer->assign(probe, 0);
    ScsiRequest request = build(answer->data(), probe);
    if (Status status = ScsiExecute(d, request, r); status != kOk) return status;
    if (!Good(r)) return kOk;
    if (r.bytesTransferred < minimum) return kBadAnswer;
    uint32_t total = totalOf(ByteView(answer->data(), r.bytesTransferred));
    if (total == 0) return kBadAnswer;
    answer->assign(total, 0);
    request = build(answer->data(), total);
    if (Status status = ScsiExecute(d, request, r); status != kOk) return status;
    if (!Good(r)) return kOk;
    if (r.bytesTransferred != total) return kBadAnswer;
    return kOk;
}

}  // namespace

Status TestUnitReadyCommand(const DriveDevice& d, ScsiResult& r)
{
    return ScsiExecute(d, Cdb(op::kTestUnitReady, 6), r);
}

Status RezeroUnit(const DriveDevice& d, ScsiResult& r)
{
    return ScsiExecute(d, Cdb(op::kRezeroUnit, 6), r);
}

Status RequestSense(const DriveDevice& d, ScsiResult& r)
{
    uint8_t sense[18] = {};
    ScsiRequest request = CdbIn(op::kRequestSense, 6, sense, sizeof sense);
    request.cdb[4] = sizeof sense;
    Status status = ScsiExecute(d, request, r);
    if (status == kOk && Good(r)) std::memcpy(r.sense, sense, sizeof sense);
    return status;
}

Status Inquiry(const DriveDevice& d, uint8_t (&answer)[96], ScsiResult& r)
{
    ScsiRequest request = CdbIn(op::kInquiry, 6, answer, sizeof answer);
    request.cdb[4] = sizeof answer;
    return ScsiExecute(d, request, r);
}

Status StartUnit(const DriveDevice& d, bool immediate, ScsiResult& r)
{
    return StartStop(d, immediate, 1, r);
}
Status StopUnit(const DriveDevice& d, bool immediate, ScsiResult& r)
{
    return StartStop(d, immediate, 0, r);
}
Status EjectMedium(const DriveDevice& d, bool immediate, ScsiResult& r)
{
    return StartStop(d, immediate, 2, r);
}
Status LoadMedium(const DriveDevice& d, bool immediate, ScsiResult& r)
{
    return StartStop(d, immediate, 3, r);
}

Status FormatUnit(const DriveDevice& d, uint32_t kind, bool immediate, const FormatDescriptor& f, ScsiResult& r)
{
    if (kind > 2) return kInvalidParameter;
    uint8_t list[12] = {};
    list[1] = uint8_t((immediate ? 0x02 : 0) | (kind == 1 ? 0xA0 : kind == 2 ? 0x80 : 0));
    PutBe16(list + 2, 8);
    PutBe32(list + 4, f.blocks);
    list[8] = uint8_t((f.type & 0x3F) << 2 | (f.subType & 0x03));
    list[9] = uint8_t(f.parameter >> 16);
    PutBe16(list + 10, f.parameter);
    ScsiRequest request = CdbOut(op::kFormatUnit, 6, list, sizeof list);
    request.cdb[1] = kind == 1 ? 0x19 : 0x11;
    return ScsiExecute(d, request, r);
}

Status Read10(const DriveDevice& d, uint32_t lba, void* data, uint32_t bytes, ScsiResult& r)
{
    ScsiRequest request = CdbIn(op::kRead10, 10, data, bytes);
    PutBe32(request.cdb + 2, lba);
    PutBe16(request.cdb + 7, bytes / kBlockSize);
    return ScsiExecute(d, request, r);
}

Status Write10(const DriveDevice& d, uint32_t lba, const void* data, uint32_t bytes, ScsiResult& r)
{
    ScsiRequest request = CdbOut(op::kWrite10, 10, data, bytes);
    PutBe32(request.cdb + 2, lba);
    PutBe16(request.cdb + 7, bytes / kBlockSize);
    return ScsiExecute(d, request, r);
}

Status SynchronizeCache(const DriveDevice& d, bool immediate, ScsiResult& r)
{
    ScsiRequest request = Cdb(op::kSynchronizeCache, 10);
    request.cdb[1] = immediate ? 0x02 : 0;
    return ScsiExecute(d, request, r);
}

Status ReserveTrack(const DriveDevice& d, uint32_t blocks, ScsiResult& r)
{
    ScsiRequest request = Cdb(op::kReserveTrack, 10);
    PutBe32(request.cdb + 5, blocks);
    return ScsiExecute(d, request, r);
}

Status SendOpcInformation(const DriveDevice& d, const OpcEntry* entry, ScsiResult& r)
{
    uint8_t list[8] = {};
    ScsiRequest request = Cdb(op::kSendOpcInformation, 10);
    if (entry) {
        PutBe16(list, entry->writeSpeed);
        std::memcpy(list + 2, entry->values, 6);
        request = CdbOut(op::kSendOpcInformation, 10, list, sizeof list);
        PutBe16(request.cdb + 7, sizeof list);
    } else {
        request.cdb[1] = 0x01;
    }
    return ScsiExecute(d, request, r);
}

Status ModeSelect(const DriveDevice& d, ModePageBuffer& page, ScsiResult& r)
{
    std::memset(page.data.data(), 0, 6);
    page.page()[0] &= 0x7F;
    uint32_t length = 8 + ByteView(page.data.data(), page.data.size()).Be16(6) + uint32_t(page.pageLength);
    ScsiRequest request = CdbOut(op::kModeSelect10, 10, page.data.data(), length);
    request.cdb[1] = 0x10;
    PutBe16(request.cdb + 7, length);
    return ScsiExecute(d, request, r);
}

Status CloseTrackSession(const DriveDevice& d, bool immediate, uint32_t function, uint32_t number, ScsiResult& r)
{
    ScsiRequest request = Cdb(op::kCloseTrackSession, 10);
    request.cdb[1] = immediate ? 1 : 0;
    request.cdb[2] = uint8_t(function & 0x07);
    PutBe16(request.cdb + 4, number);
    return ScsiExecute(d, request, r);
}

Status Blank(const DriveDevice& d, bool immediate, bool minimal, ScsiResult& r)
{
    ScsiRequest request = Cdb(op::kBlank, 12);
    request.cdb[1] = uint8_t((minimal ? 1 : 0) | (immediate ? 0x10 : 0));
    return ScsiExecute(d, request, r);
}

Status SetCdSpeed(const DriveDevice& d, uint32_t rotationControl, uint32_t writeSpeed, ScsiResult& r)
{
    ScsiRequest request = Cdb(op::kSetCdSpeed, 12);
    request.cdb[1] = uint8_t(rotationControl & 0x03);
    PutBe16(request.cdb + 2, 0xFFFF);
    PutBe16(request.cdb + 4, writeSpeed);
    return ScsiExecute(d, request, r);
}

Status ModeSense(const DriveDevice& d, uint8_t pageCode, ModePageBuffer* out, ScsiResult& r)
{
    auto build = [pageCode](uint8_t* data, uint32_t bytes) {
        ScsiRequest request = CdbIn(op::kModeSense10, 10, data, bytes);
        request.cdb[2] = pageCode & 0x3F;
        PutBe16(request.cdb + 7, bytes);
        return request;
    };
    std::vector<uint8_t> probe(16, 0);
    ScsiRequest request = build(probe.data(), 16);
    if (Status status = ScsiExecute(d, request, r); status != kOk) return status;
    if (!Good(r)) return kOk;
    if (r.bytesTransferred < 2) return kBadAnswer;
    uint32_t allocation = ByteView(probe.data(), r.bytesTransferred).Be16(0) + 2;
    if (allocation > kMaxAllocation16) return kBadAnswer;
    ModePageBuffer page;
    page.data.assign(allocation, 0);
    request = build(page.data.data(), allocation);
    if (Status status = ScsiExecute(d, request, r); status != kOk) return status;
    if (!Good(r)) return kOk;
    ByteView answer(page.data.data(), r.bytesTransferred);
    if (answer.size() < 8) return kBadAnswer;
    size_t start = 8 + size_t(answer.Be16(6));
    if (!answer.Holds(start, 2)) return kBadAnswer;
    size_t pageLength = size_t(answer.U8(start + 1)) + 2;
    size_t modeLength = size_t(answer.Be16(0)) + 2;
    size_t end = start + pageLength;
    if (end > allocation || end > answer.size() || end > modeLength) return kBadAnswer;
    page.pageOffset = start;
    page.pageLength = pageLength;
    *out = std::move(page);
    return kOk;
}

Status ReadBufferCapacity(const DriveDevice& d, BufferCapacity* out, ScsiResult& r)
{
    uint8_t answer[16] = {};
    ScsiRequest request = CdbIn(op::kReadBufferCapacity, 10, answer, sizeof answer);
    PutBe16(request.cdb + 7, sizeof answer);
    if (Status status = ScsiExecute(d, request, r); status != kOk) return status;
    if (!Good(r)) return kOk;
    ByteView view(answer, r.bytesTransferred);
    if (view.size() < 2 || view.size() < view.Be16(0) + 2 || !view.Holds(8, 4)) return kBadAnswer;
    out->length = view.Be32(4);
    out->blankLength = view.Be32(8);
    return kOk;
}

Status ReadTrackInfo(const DriveDevice& d, uint32_t track, TrackInfo* out, ScsiResult& r)
{
    uint8_t answer[48] = {};
    ScsiRequest request = CdbIn(op::kReadTrackInformation, 10, answer, sizeof answer);
    request.cdb[1] = 0x01;
    PutBe32(request.cdb + 2, track);
    PutBe16(request.cdb + 7, sizeof answer);
    if (Status status = ScsiExecute(d, request, r); status != kOk) return status;
    if (!Good(r)) return kOk;
    ByteView view(answer, r.bytesTransferred);
    if (view.size() < 2) return kBadAnswer;
    uint32_t length = view.Be16(0);
    if (length < 34 || length > view.size()) return kBadAnswer;
    view = view.Sub(0, length + 2 <= view.size() ? length + 2 : view.size());
    TrackInfo info;
    info.trackNumber = view.U8(32) << 8 | view.U8(2);
    info.sessionNumber = view.U8(33) << 8 | view.U8(3);
    info.flags = (view.Bit(5, 5) ? track_flag::kDamage : 0) | (view.Bit(6, 4) ? track_flag::kFixedPacket : 0) |
                 (view.Bit(6, 5) ? track_flag::kPacket : 0) | (view.Bit(6, 6) ? track_flag::kBlank : 0) |
                 (view.Bit(6, 7) ? track_flag::kReserved : 0) | (view.Bit(7, 0) ? track_flag::kNwaValid : 0);
    info.startAddress = view.Be32(8);
    info.nextWritableAddress = view.Be32(12);
    info.freeBlocks = view.Be32(16);
    info.fixedPacketSize = view.Be32(20);
    *out = info;
    return kOk;
}

Status ReadDiscInfo(const DriveDevice& d, DiscInfo* out, ScsiResult& r)
{
    auto build = [](uint8_t* data, uint32_t bytes) {
        ScsiRequest request = CdbIn(op::kReadDiscInformation, 10, data, bytes);
        PutBe16(request.cdb + 7, bytes);
        return request;
    };
    auto total = [](ByteView v) {
        uint32_t size = v.Be16(0) + 2;
        return size >= 34 && size <= kMaxAllocation16 ? size : 0;
    };
    std::vector<uint8_t> answer;
    Status status = ReadWhole(d, 16, 2, build, total, &answer, r);
    if (status != kOk || !Good(r)) return status;
    ByteView view(answer.data(), answer.size());
    DiscInfo info;
    info.discStatus = view.U8(2) & 0x03;
    info.lastTrackInLastSession = view.U8(11) << 8 | view.U8(6);
    info.backgroundFormatStatus = view.U8(7) & 0x03;
    size_t count = (view.size() - 34) / 8;
    if (view.U8(33) < count) count = view.U8(33);
    for (size_t i = 0; i < count; ++i) {
        OpcEntry entry;
        entry.writeSpeed = view.Be16(34 + 8 * i);
        std::memcpy(entry.values, view.data() + 34 + 8 * i + 2, 6);
        info.opcEntries.push_back(entry);
    }
    *out = std::move(info);
    return kOk;
}

Status ReadFormatCapacities(const DriveDevice& d, FormatCapacities* out, ScsiResult& r)
{
    auto build = [](uint8_t* data, uint32_t bytes) {
        ScsiRequest request = CdbIn(op::kReadFormatCapacities, 10, data, bytes);
        PutBe16(request.cdb + 7, bytes);
        return request;
    };
    // The list holds the current descriptor and whole 8-byte format descriptors.
    auto total = [](ByteView v) {
        uint32_t listLength = v.U8(3);
        return listLength >= 8 && listLength % 8 == 0 ? listLength + 4 : 0;
    };
    std::vector<uint8_t> answer;
    Status status = ReadWhole(d, 16, 4, build, total, &answer, r);
    if (status != kOk || !Good(r)) return status;
    ByteView view(answer.data(), answer.size());
    FormatCapacities caps;
    caps.currentBlocks = view.Be32(4);
    caps.currentType = view.U8(8) & 0x03;
    size_t count = view.U8(3) / 8 - 1;
    for (size_t i = 0; i < count; ++i) {
        size_t at = 12 + 8 * i;
        caps.descriptors.push_back({view.Be32(at), uint32_t(view.U8(at + 4) >> 2), 0, view.Be24(at + 5)});
    }
    *out = std::move(caps);
    return kOk;
}

Status ReadWriteSpeeds(const DriveDevice& d, std::vector<WriteSpeed>* out, ScsiResult& r)
{
    auto build = [](uint8_t* data, uint32_t bytes) {
        ScsiRequest request = CdbIn(op::kGetPerformance, 12, data, bytes);
        PutBe16(request.cdb + 8, (bytes - 8) / 16);
        request.cdb[10] = 0x03;
        return request;
    };
    // At most as many descriptors as the CDB can ask for, and whole ones only.
    auto total = [](ByteView v) {
        uint32_t size = v.Be32(0) + 4;
        bool believable = v.Be32(0) >= 4 && size <= 8 + 16 * kMaxAllocation16 && (size - 8) % 16 == 0;
        return believable ? size : 0;
    };
    std::vector<uint8_t> answer;
    Status status = ReadWhole(d, 32, 8, build, total, &answer, r);
    if (status != kOk || !Good(r)) return status;
    ByteView view(answer.data(), answer.size());
    std::vector<WriteSpeed> speeds;
    for (size_t at = 8; view.Holds(at, 16); at += 16) {
        uint8_t flags = view.U8(at);
        speeds.push_back({view.Be32(at + 12), view.Be32(at + 4), uint32_t(flags >> 3 & 0x03), bool(flags & 0x02)});
    }
    *out = std::move(speeds);
    return kOk;
}

Status ReadProfileList(const DriveDevice& d, bool currentOnly, ProfileList* out, ScsiResult& r)
{
    std::vector<uint8_t> answer(20, 0);
    for (int read = 0;; ++read) {
        ScsiRequest request = CdbIn(op::kGetConfiguration, 10, answer.data(), uint32_t(answer.size()));
        request.cdb[1] = 0x02;  // the profile list feature alone, so no other feature is read as a profile
        PutBe16(request.cdb + 7, uint32_t(answer.size()));
        if (Status status = ScsiExecute(d, request, r); status != kOk) return status;
        if (!Good(r)) return kOk;
        if (r.bytesTransferred < 8) return kBadAnswer;
        uint64_t whole = uint64_t(ByteView(answer.data(), r.bytesTransferred).Be32(0)) + 4;
        if (whole <= r.bytesTransferred) break;
        if (whole > kMaxAllocation16 || read + 1 >= kMaxProfileReads) return kBadAnswer;
        answer.assign(size_t(whole), 0);
    }
    ByteView view(answer.data(), r.bytesTransferred);
    size_t end = size_t(view.Be32(0)) + 4;
    ProfileList list;
    list.currentProfile = view.Be16(6);
    // The profile-list feature's own header sits at bytes 8 to 11; its descriptors follow.
    for (size_t at = 12; at + 4 <= end && view.Holds(at, 4); at += 4) {
        if (!currentOnly || view.Bit(at + 2, 0)) list.profiles.push_back(view.Be16(at));
    }
    *out = std::move(list);
    return kOk;
}

Status GetFeatureCurrent(const DriveDevice& d, uint16_t feature, bool* current, ScsiResult& r)
{
    uint8_t answer[16] = {};
    ScsiRequest request = CdbIn(op::kGetConfiguration, 10, answer, sizeof answer);
    request.cdb[1] = 0x02;
    PutBe16(request.cdb + 2, feature);
    PutBe16(request.cdb + 7, sizeof answer);
    if (Status status = ScsiExecute(d, request, r); status != kOk) return status;
    if (!Good(r)) return kOk;
    ByteView view(answer, r.bytesTransferred);
    if (view.size() < 12 || uint64_t(view.Be32(0)) + 4 < 12) return kBadAnswer;
    *current = view.Bit(10, 0);
    return kOk;
}

uint32_t ProbeDriveCapabilities(const DriveDevice& d)
{
    auto fromMechanism = [](uint8_t byte) {
        return ((byte & 0x08) ? capability::kCanEject : 0) | ((byte >> 5) != 0x2 ? capability::kNotTray : 0);
    };
    uint8_t answer[16] = {};
    ScsiRequest request = CdbIn(op::kGetConfiguration, 10, answer, sizeof answer);
    request.cdb[1] = 0x02;
    PutBe16(request.cdb + 2, feature::kRemovableMedium);
    PutBe16(request.cdb + 7, sizeof answer);
    ScsiResult r;
    if (ScsiExecute(d, request, r) == kOk && Good(r)) {
        ByteView view(answer, r.bytesTransferred);
        if (view.Holds(12, 1) && uint64_t(view.Be32(0)) + 4 >= 16 && view.U8(11) == 4) return fromMechanism(answer[12]);
    }
    ModePageBuffer page;
    ScsiResult sense;
    if (ModeSense(d, mode_page::kCdCapabilities, &page, sense) == kOk && Good(sense) && !page.data.empty() &&
        page.pageLength >= 6 + 1)
        return fromMechanism(page.page()[6]);
    return 0;
}

void FillWriteParametersPage(ModePageBuffer& buffer, const WriteParameters& p)
{
    if (buffer.pageLength < 14) return;
    uint8_t* page = buffer.page();
    uint8_t writeType = !p.incremental ? 1 : p.discAtOnce ? 2 : 0;
    page[2] = uint8_t(writeType | (p.underrunProtection ? 0x40 : 0));
    page[3] = uint8_t((page[3] & 0xE0) | (p.incremental ? 5 : 4));
    uint32_t packet = p.packetBlocks ? p.packetBlocks : p.incremental ? 16 : 0;
    if (packet)
        page[3] |= 0x20;
    else
        page[3] &= ~0x20;
    PutBe32(page + 10, packet);
    page[4] = 8;
    page[3] = uint8_t((page[3] & 0x3F) | (p.nextSession ? 0xC0 : 0));
}

bool SenseIs(const ScsiResult& r, uint8_t key, uint8_t asc)
{
    return r.scsiStatus == scsi_status::kCheckCondition && SenseKey(r) == key && SenseAsc(r) == asc;
}

bool SenseIs(const ScsiResult& r, uint8_t key, uint8_t asc, uint8_t ascq)
{
    return SenseIs(r, key, asc) && SenseAscq(r) == ascq;
}

bool SenseProgress(const ScsiResult& r, uint32_t* progress)
{
    if (size_t(r.sense[7]) + 8 < 18 || !(r.sense[15] & 0x80)) return false;
    *progress = uint32_t(r.sense[16]) << 8 | r.sense[17];
    return true;
}

bool CheckScsiResult(ScsiResult& result, const CommandTarget& target, Status status, bool report)
{
    if (status == kOk && Good(result)) return true;
    bool haveSense = false;
    if (status == kOk && result.scsiStatus == scsi_status::kCheckCondition) {
        haveSense = HasValidSense(result);
        if (!haveSense) {
            ScsiResult fresh;
            haveSense = RequestSense(target.device, fresh) == kOk && Good(fresh) && HasValidSense(fresh);
            if (haveSense) std::memcpy(result.sense, fresh.sense, sizeof result.sense);
        }
        if (haveSense && (SenseKey(result) == sense_key::kNoSense || SenseKey(result) == sense_key::kRecoveredError)) {
            result.scsiStatus = scsi_status::kGood;
            result.sense[2] &= 0xF0;
            return true;
        }
    }
    if (!report) return false;
    if (status != kOk) {
        target.errors.Send(ODE_TRANSPORT, status);
    } else if (!haveSense) {
        target.errors.Send(ODE_SCSI_STATUS, result.scsiStatus);
    } else {
        SenseEventRecord record{result.opcode,
                                SenseKey(result),
                                SenseAsc(result),
                                SenseAscq(result),
                                {result.sense[15], result.sense[16], result.sense[17]}};
        target.errors.Send(ODE_SENSE, reinterpret_cast<intptr_t>(&record));
    }
    return false;
}

ReadyState ReadyStateOf(const DriveDevice& d, ScsiResult& result)
{
    if (Good(result)) return {Readiness::kReady, 0};
    if (result.scsiStatus != scsi_status::kCheckCondition || !HasValidSense(result)) return {Readiness::kFailed, 0};
    uint8_t key = SenseKey(result);
    if (key == sense_key::kNotReady && SenseAsc(result) == asc::kMediumNotPresent) return {Readiness::kNoMedium, 0};
    if (key != sense_key::kNoSense && key != sense_key::kNotReady) return {Readiness::kFailed, 0};
    ReadyState state{Readiness::kInProgress, 0};
    if (SenseProgress(result, &state.progress)) return state;
    ScsiResult fresh;
    if (RequestSense(d, fresh) != kOk || !Good(fresh)) return {Readiness::kFailed, 0};
    std::memcpy(result.sense, fresh.sense, sizeof result.sense);
    SenseProgress(result, &state.progress);
    return state;
}

Status TestUnitReady(const DriveDevice& d, ReadyState* state, ScsiResult& r)
{
    Status status = TestUnitReadyCommand(d, r);
    if (status == kOk) *state = ReadyStateOf(d, r);
    return status;
}

}  // namespace tarnwell::optical
