/*
 * Stands in for an optical drive below the Windows API, so that drive code runs without hardware.
 * Install redirects a module's kernel32 imports to the fakes here; opening a simulated path yields
 * a fake handle, and DeviceIoControl on it leads through PassThrough to Execute, which picks a
 * handler by opcode. Handlers read and change the medium in g_recorder and the drive state in
 * g_state, and return an Answer that PassThrough copies back to the caller. Both are plain globals
 * without locking, and Install must run before each test to reset them.
 */
#include "sim_recorder.h"

#include "fake/fake_import.h"

#include <ntddscsi.h>
#include <setupapi.h>
#include <winioctl.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <set>

namespace sim {

namespace {

Recorder g_recorder;
uint32_t g_windowsMajor = 6;
std::map<HANDLE, uint32_t> g_handles;  // fake handle -> device number
uintptr_t g_nextHandle = 0x51A00000;
const HMODULE kSetupApi = reinterpret_cast<HMODULE>(0x5E7A0000);
const HDEVINFO kDeviceSet = reinterpret_cast<HDEVINFO>(0x5E7B0000);
const std::vector<uint32_t> kInterfaceNumbers = {7, 3};  // another CD-ROM first, then the drive
// The control code known as IOCTL_CDROM_EXCLUSIVE_ACCESS, built here from its parts.
constexpr DWORD kExclusiveAccess = CTL_CODE(FILE_DEVICE_CD_ROM, 0x0017, METHOD_BUFFERED, FILE_READ_ACCESS);

// Profiles that must be written in order from the next writable address; Write treats the others
// as random access within the formatted size.
bool IsSequential(uint32_t p)
{
    return p == 0x09 || p == 0x0A || p == 0x11 || p == 0x14 || p == 0x15 || p == 0x1B || p == 0x2B || p == 0x41 ||
           p == 0x51;
}
bool IsRewritable(uint32_t p)
{
    return p == 0x0A || p == 0x13 || p == 0x14;
}
// On random-access media a write must start at, and span, a multiple of this many blocks: with 32,
// a write of 32 blocks at 64 passes and one at 16 is refused.
uint32_t EccBlocks(uint32_t p)
{
    return p == 0x43 || p == 0x52 || p == 0x41 ? 32 : 16;
}
// In this mode nothing can be written until opcode 0x53 has reserved a track size, and that size
// then limits the track.
bool IsDao(const Medium& m)
{
    return m.profile == 0x14 && !m.incrementalStreaming;
}

// Keeps the low 16 bits only, which PutBe32 relies on for its second half: 0x12345678 becomes 12
// 34 56 78.
void PutBe16(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}
void PutBe32(uint8_t* p, uint32_t v)
{
    PutBe16(p, v >> 16);
    PutBe16(p + 2, v);
}
uint32_t Be16(const uint8_t* p)
{
    return uint32_t(p[0]) << 8 | p[1];
}
uint32_t Be32(const uint8_t* p)
{
    return Be16(p) << 16 | Be16(p + 2);
}

// The drive's state between commands that a medium does not carry.
struct DriveState {
    // Counts the answers still to be refused as busy, not time; each refused command takes one
    // off.
    int busy = 0;
    bool trackClosed = false;
    // Next writable address; it moves only when a sequential write is accepted.
    uint32_t nwa = 0;
    uint32_t reserved = 0;
    // Counts new writes for longWriteEvery; a repeat of a refused write is not counted.
    int writes = 0;
    bool longWritePending = false;
    // Sense of the latest failed command, kept until opcode 0x03 fetches it; a zero first byte
    // means there is none.
    std::array<uint8_t, 18> pendingSense{};
} g_state;

// Status 0 is success and 2 is a check condition, the one case in which the sense bytes are used.
// Handlers may return more data than was asked for, as PassThrough cuts it to the request.
struct Answer {
    uint8_t status = 0;
    std::array<uint8_t, 18> sense{};
    std::vector<uint8_t> data;  // data-in
};

// Builds fixed-format sense. A progress of 0 or more also sets the marker bit in byte 15 and is a
// fraction of 65,536, so the 0x4000 in Busy means a quarter done; -1 leaves it out.
Answer Check(uint8_t key, uint8_t asc, uint8_t ascq, int progress = -1)
{
    Answer a;
    a.status = 2;
    a.sense[0] = 0x70;
    a.sense[2] = key;
    a.sense[7] = 10;
    a.sense[12] = asc;
    a.sense[13] = ascq;
    if (progress >= 0) {
        a.sense[15] = 0x80;
        PutBe16(&a.sense[16], uint32_t(progress));
    }
    return a;
}

Answer Busy()
{
    return Check(2, 0x04, 0x07, 0x4000);
}
Answer IllegalField()
{
    return Check(5, 0x24, 0x00);
}

// The track ends at the reserved size if there is one, else at the capacity. With 1024 blocks, 300
// reserved and 100 written, 200 are free; a position past the end gives 0 and does not wrap.
uint32_t TrackFree(const Recorder& r)
{
    uint32_t end = IsDao(r.medium) && g_state.reserved ? g_state.reserved : r.medium.capacity;
    return end > g_state.nwa ? end - g_state.nwa : 0;
}

Answer Inquiry(const Recorder& r)
{
    Answer a;
    a.data.assign(96, ' ');
    a.data[0] = r.deviceType;
    a.data[1] = 0x80;
    a.data[2] = 5;
    a.data[3] = 2;
    // Counts the bytes after this one: 96 - 5.
    a.data[4] = 91;
    // Vendor, product and revision take 8, 16 and 4 bytes, so the padding spaces in the text
    // matter.
    std::memcpy(&a.data[8], "SIMREC  DVDRW SIM 1     1.0 ", 28);
    return a;
}

// The features a drive reports, in feature order; RT 00b asks for all of them from the starting
// feature on, 01b for the current ones among those, 10b for the starting feature alone.
Answer Configuration(const Recorder& r, const uint8_t* cdb)
{
    Answer a;
    uint32_t rt = cdb[1] & 3, start = Be16(cdb + 2);
    a.data.assign(8, 0);
    // Without a disc the current profile is 0, which also turns off the media-dependent features
    // below.
    uint32_t current = r.present ? r.medium.profile : 0;
    PutBe16(&a.data[6], current);
    auto feature = [&](uint32_t code, bool isCurrent, std::vector<uint8_t> body) {
        // Asking for one feature alone returns it even when it is not current, so the caller has
        // to check the current bit.
        bool wanted = rt == 2 ? code == start : code >= start && (rt == 0 || isCurrent);
        if (!wanted) return;
        std::vector<uint8_t> f = {uint8_t(code >> 8), uint8_t(code), uint8_t(isCurrent ? 1 : 0), uint8_t(body.size())};
        f.insert(f.end(), body.begin(), body.end());
        a.data.insert(a.data.end(), f.begin(), f.end());
    };
    std::vector<uint8_t> profiles;
    std::vector<uint32_t> known = {0x52, 0x51, 0x50, 0x43, 0x41, 0x40, 0x2B, 0x2A, 0x1B, 0x1A,
                                   0x15, 0x14, 0x13, 0x12, 0x11, 0x10, 0x0A, 0x09, 0x08};
    // Ensures that the current profile is in the list even when a test sets one that is not in the
    // table.
    if (r.present && std::find(known.begin(), known.end(), current) == known.end())
        known.insert(known.begin(), current);
    for (uint32_t p : known) {
        // After Blank has turned profile 0x13 into 0x14, both are shown as current.
        bool isCurrent = r.present && (p == current || (p == 0x13 && current == 0x14 && r.medium.restrictedAvailable));
        profiles.insert(profiles.end(), {uint8_t(p >> 8), uint8_t(p), uint8_t(isCurrent ? 1 : 0), 0});
    }
    feature(0x00, true, profiles);
    feature(0x01, true, {0, 0, 0, 2, 0, 0, 0, 0});  // core: ATAPI
    feature(0x02, true, {0, 0, 0, 0});              // morphing
    // The loading mechanism fills the top three bits: mechanism 1 with eject gives 0x20 | 0x08 | 1
    // = 0x29. ModeSense builds the same byte for page 0x2A, so the two agree.
    feature(0x03, true, {uint8_t(r.loadingMechanism << 5 | (r.canEject ? 0x08 : 0) | 1), 0, 0, 0});
    feature(0x21, r.medium.incrementalStreaming && IsSequential(current) && current != 0x41, {0, 0, 0, 0});
    feature(0x38, r.medium.pseudoOverwrite && current == 0x41, {0, 0, 0, 0});
    // Has to come last, when all features are in; the length leaves out its own four bytes.
    PutBe32(&a.data[0], uint32_t(a.data.size() - 4));
    return a;
}

// Knows two pages and refuses the rest. Page 0x05 is built from fixed values, so a page stored
// through opcode 0x55 does not show up here.
Answer ModeSense(const Recorder& r, const uint8_t* cdb)
{
    Answer a;
    uint8_t page = cdb[2] & 0x3F;
    if (page == 0x05) {
        a.data.assign(8 + 52, 0);
        a.data[8] = 0x05;
        a.data[9] = 50;
        a.data[10] = 0x01;
        a.data[11] = 0x04;
        a.data[12] = 0x08;
    } else if (page == 0x2A) {
        a.data.assign(8 + 22, 0);
        a.data[8] = 0x2A;
        a.data[9] = 20;
        a.data[8 + 6] = uint8_t(r.loadingMechanism << 5 | (r.canEject ? 0x08 : 0) | 1);
    } else {
        return IllegalField();
    }
    // The length leaves out its own two bytes: 60 bytes for page 0x05 are reported as 58.
    PutBe16(&a.data[0], uint32_t(a.data.size() - 2));
    return a;
}

Answer DiscInformation(const Recorder& r)
{
    Answer a;
    size_t entries = r.writeSpeeds.empty() ? 0 : 1;
    a.data.assign(34 + 8 * entries, 0);
    PutBe16(&a.data[0], uint32_t(a.data.size() - 2));
    const Medium& m = r.medium;
    // Random-access media always report themselves as complete, whatever discStatus says.
    uint32_t status = IsSequential(m.profile) ? m.discStatus : 2;
    // Status, last-session state and the erasable bit share a byte: profile 0x13 gives 2 | 0x0C |
    // 0x10 = 0x1E, a blank 0x1B gives 0.
    a.data[2] = uint8_t(status | (status == 2 ? 0x0C : 0) | (IsRewritable(m.profile) ? 0x10 : 0));
    a.data[3] = a.data[4] = a.data[5] = a.data[6] = 1;
    if (m.profile == 0x1A || m.profile == 0x2A) a.data[7] = m.formatted ? 3 : 0;
    a.data[33] = uint8_t(entries);
    // Only the first speed fits here; Performance lists them all.
    if (entries) PutBe16(&a.data[34], r.writeSpeeds.front());
    return a;
}

Answer TrackInformation(const Recorder& r, const uint8_t* cdb)
{
    // There is a single track, and it can be asked for only by track number, not by address.
    if ((cdb[1] & 3) != 1 || Be32(cdb + 2) != 1) return IllegalField();
    Answer a;
    a.data.assign(48, 0);
    PutBe16(&a.data[0], 46);
    a.data[2] = a.data[3] = 1;
    a.data[5] = 0x04;
    bool sequential = IsSequential(r.medium.profile);
    // Closing the track or completing the disc ends the open state, and with it the valid mark on
    // the next writable address.
    bool open = sequential && !g_state.trackClosed && r.medium.discStatus != 2;
    bool cd = r.medium.profile == 0x09 || r.medium.profile == 0x0A;
    // 0x40 marks an open track with nothing written yet. An untouched 0x1B gives 0x40 | 0x30 | 1 =
    // 0x71 and 0x31 after the first write; an untouched 0x09 gives 0x41.
    a.data[6] = uint8_t((g_state.nwa == 0 && open ? 0x40 : 0) | (sequential && !cd ? 0x30 : 0) | 1);
    a.data[7] = open ? 1 : 0;
    PutBe32(&a.data[12], g_state.nwa);
    PutBe32(&a.data[16], sequential ? TrackFree(r) : r.medium.capacity);
    PutBe32(&a.data[20], sequential && !cd ? 16 : 0);
    PutBe32(&a.data[24], r.medium.capacity);
    return a;
}

Answer FormatCapacities(const Recorder& r)
{
    const Medium& m = r.medium;
    std::vector<std::pair<uint32_t, uint32_t>> list;  // blocks, type
    uint32_t p = m.profile;
    if (p == 0x1A || p == 0x2A) list = {{m.capacity, 0x26}};
    if (p == 0x13) {
        list = {{m.capacity, 0x10}};
        // Offers the part not yet formatted: with 1024 blocks of which 256 are formatted, 768.
        if (m.formatted && m.formatted < m.capacity) list.push_back({m.capacity - m.formatted, 0x13});
    }
    if (p == 0x14) list = {{m.capacity, 0x10}, {m.capacity, 0x15}};
    if (p == 0x12 || p == 0x52) list = {{m.capacity, 0x00}};
    if (p == 0x43) list = {{m.capacity, 0x30}};
    if (p == 0x41 && !m.formatted) list = {{m.capacity, 0x32}};
    Answer a;
    a.data.assign(12 + 8 * list.size(), 0);
    a.data[3] = uint8_t(8 + 8 * list.size());
    // The first descriptor gives the formatted size, marked 2, or for an unformatted medium the
    // capacity, marked 1.
    PutBe32(&a.data[4], m.formatted ? m.formatted : m.capacity);
    a.data[8] = m.formatted ? 2 : 1;
    for (size_t i = 0; i < list.size(); ++i) {
        PutBe32(&a.data[12 + 8 * i], list[i].first);
        // The type sits in the upper six bits, so 0x26 is stored as 0x98; Format shifts it back.
        a.data[16 + 8 * i] = uint8_t(list[i].second << 2);
        PutBe16(&a.data[18 + 8 * i], 2048);
    }
    return a;
}

Answer Performance(const Recorder& r)
{
    Answer a;
    a.data.assign(8 + 16 * r.writeSpeeds.size(), 0);
    // Leaves out its own four bytes: two speeds make 40 bytes, reported as 36.
    PutBe32(&a.data[0], uint32_t(a.data.size() - 4));
    for (size_t i = 0; i < r.writeSpeeds.size(); ++i) {
        uint8_t* d = &a.data[8 + 16 * i];
        PutBe32(d + 4, r.medium.capacity);
        PutBe32(d + 8, r.writeSpeeds[i]);
        PutBe32(d + 12, r.writeSpeeds[i]);
    }
    return a;
}

// Takes a four-byte header and one eight-byte descriptor. The size check comes first, so a command
// without outgoing data, passed in as length 0, never has its list read.
Answer Format(Recorder& r, const uint8_t* list, uint32_t length)
{
    if (length != 12 || Be16(list + 2) != 8) return Check(5, 0x26, 0x00);
    Medium& m = r.medium;
    uint32_t type = list[8] >> 2;
    // Each type fits certain profiles only, and 0x13 and 0x32 also depend on whether the medium is
    // formatted already.
    bool allowed = (type == 0x26 && (m.profile == 0x1A || m.profile == 0x2A)) || (type == 0x15 && m.profile == 0x14) ||
                   (type == 0x13 && m.profile == 0x13 && m.formatted) ||
                   (type == 0x00 && (m.profile == 0x12 || m.profile == 0x52)) || (type == 0x30 && m.profile == 0x43) ||
                   (type == 0x32 && m.profile == 0x41 && !m.formatted);
    if (!allowed) return Check(5, 0x26, 0x00);
    // Turns sequential profile 0x14 into random-access 0x13 with a quarter formatted: 256 of 1024
    // blocks. Type 0x13 can then extend that to the full 1024 and keeps the blocks already
    // written.
    if (type == 0x15) {
        m.profile = 0x13;
        m.formatted = m.capacity / 4;
        m.blocks.clear();
    } else if (type == 0x32) {
        m.formatted = m.capacity;
        m.discStatus = 1;
    } else {
        m.formatted = m.capacity;
    }
    // With the immediate bit set the command succeeds at once and the following ones find the
    // drive busy.
    if (list[1] & 0x02) g_state.busy = r.busyPolls;
    return {};
}

Answer Write(Recorder& r, const uint8_t* cdb, const uint8_t* data, uint32_t length)
{
    Medium& m = r.medium;
    uint32_t lba = Be32(cdb + 2), count = Be16(cdb + 7);
    // The length in the command must match the buffer exactly, which keeps the block loop below
    // inside the data.
    if (count * kBlock != length || length > r.maxTransfer) return IllegalField();
    if (IsSequential(m.profile)) {
        if (m.discStatus == 2 || g_state.trackClosed) return Check(5, 0x2C, 0x00);
        if (IsDao(m) && !g_state.reserved) return Check(5, 0x2C, 0x00);
        // A sequential write must begin exactly where the last accepted one ended; a gap or a
        // repeat is refused.
        if (lba != g_state.nwa) return Check(5, 0x21, 0x02);
        if (count > TrackFree(r)) return Check(5, 0x21, 0x00);
    } else {
        // The sum is made in 64 bits, so an address near the top of the range cannot wrap around
        // and pass.
        if (lba + uint64_t(count) > m.formatted) return Check(5, 0x30, 0x10);
        uint32_t ecc = EccBlocks(m.profile);
        if (lba % ecc || count % ecc) return Check(5, 0x24, 0x00);
    }
    // Refuses every Nth new write once, before anything is stored, so the caller has to send it
    // again. With N = 3 the third write is refused, its repeat passes uncounted because the
    // pending flag is set, and the sixth is refused next.
    if (r.longWriteEvery && !g_state.longWritePending && ++g_state.writes % r.longWriteEvery == 0) {
        g_state.longWritePending = true;
        return Check(2, 0x04, 0x08, 0x8000);
    }
    g_state.longWritePending = false;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* block = data + size_t(i) * kBlock;
        // Zero blocks are not stored, and an older block at that address is dropped. Image and
        // Read fill gaps with zeros, so the contents read back the same.
        if (std::all_of(block, block + kBlock, [](uint8_t b) { return b == 0; })) {
            m.blocks.erase(lba + i);
        } else {
            std::memcpy(m.blocks[lba + i].data(), block, kBlock);
        }
    }
    if (IsSequential(m.profile)) {
        g_state.nwa += count;
        m.discStatus = 1;
    }
    return {};
}

// A block that is not in the map, be it unwritten or written as zeros, reads as zeros.
Answer Read(Recorder& r, const uint8_t* cdb, uint32_t length)
{
    uint32_t lba = Be32(cdb + 2), count = Be16(cdb + 7);
    if (count * kBlock != length) return IllegalField();
    Answer a;
    a.data.assign(length, 0);
    for (uint32_t i = 0; i < count; ++i) {
        auto block = r.medium.blocks.find(lba + i);
        if (block != r.medium.blocks.end()) std::memcpy(&a.data[size_t(i) * kBlock], block->second.data(), kBlock);
    }
    return a;
}

// Without the load/eject bit the command succeeds and changes nothing. A refused eject leaves the
// disc in place and is not counted.
Answer StartStop(Recorder& r, const uint8_t* cdb)
{
    bool loej = cdb[4] & 2, start = cdb[4] & 1;
    if (!loej) return {};
    if (!start) {
        if (!r.canEject) return Check(5, 0x53, 0x02);
        r.present = false;
        ++r.ejects;
        return {};
    }
    ++r.loads;
    if (!r.tray) return Check(2, 0x3A, 0x00);  // a slot gives the disc to the user: nothing comes back
    r.present = true;
    return {};
}

Answer Close(Recorder& r, const uint8_t* cdb)
{
    uint32_t function = cdb[2] & 7;
    Medium& m = r.medium;
    if (function == 1) {
        if (Be16(cdb + 4) != 1 || !IsSequential(m.profile)) return IllegalField();
        // From here on Write refuses sequential data, while the disc stays incomplete until a
        // later close function completes it.
        g_state.trackClosed = true;
    } else if (function == 2 || function == 3 || function == 5 || function == 6) {
        // On random-access media this succeeds without any change.
        if (IsSequential(m.profile)) m.discStatus = 2;
    } else {
        return IllegalField();
    }
    if (cdb[1] & 1) g_state.busy = r.busyPolls;
    return {};
}

Answer Blank(Recorder& r, const uint8_t* cdb)
{
    Medium& m = r.medium;
    if (!IsRewritable(m.profile)) return Check(5, 0x30, 0x05);
    m.blocks.clear();
    m.discStatus = 0;
    m.formatted = 0;
    // Blanking undoes the conversion made by format type 0x15: the medium is sequential again.
    if (m.profile == 0x13) {
        m.profile = 0x14;
        m.restrictedAvailable = true;
    }
    // Puts the write position back to 0 and drops the closed track and the reservation. It must
    // come before the busy count is set, or it would wipe it.
    g_state = DriveState{};
    if (cdb[1] & 0x10) g_state.busy = r.busyPolls;
    return {};
}

// Commands that a drive still answers while it works on its own.
bool AnsweredWhileBusy(uint8_t opcode)
{
    return opcode == 0x00 || opcode == 0x03 || opcode == 0x12 || opcode == 0x46;
}

// The order of the checks matters: inquiry and sense work even while busy, configuration and
// load/eject work without a disc, and everything after the presence check needs one.
Answer Execute(Recorder& r, const uint8_t* cdb, uint8_t* data, uint32_t length, int direction)
{
    uint8_t opcode = cdb[0];
    if (opcode == 0x12) return Inquiry(r);
    if (opcode == 0x03) {
        Answer a;
        a.data.assign(g_state.pendingSense.begin(), g_state.pendingSense.end());
        // With nothing pending, the answer is valid sense with key 0.
        if (!a.data[0]) a.data = {0x70, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        g_state.pendingSense = {};
        return a;
    }
    // With busyPolls at 3, three commands are refused as busy and the fourth runs, so the wait
    // ends by polling and not by time.
    if (g_state.busy > 0 && !(opcode == 0x46)) {
        if (opcode == 0x00 || !AnsweredWhileBusy(opcode)) {
            --g_state.busy;
            return Busy();
        }
    }
    if (opcode == 0x46) return Configuration(r, cdb);
    if (opcode == 0x1B) return StartStop(r, cdb);
    if (!r.present) return Check(2, 0x3A, 0x00);
    switch (opcode) {
        case 0x00:
        case 0x01:
        case 0x35:
            if (opcode == 0x35 && (cdb[1] & 2)) g_state.busy = r.busyPolls;
            return {};
        case 0x04:
            return Format(r, data, direction == SCSI_IOCTL_DATA_OUT ? length : 0);
        case 0x23:
            return FormatCapacities(r);
        case 0x28:
            return Read(r, cdb, length);
        case 0x2A:
            return Write(r, cdb, data, direction == SCSI_IOCTL_DATA_OUT ? length : 0);
        case 0x51:
            return DiscInformation(r);
        case 0x52:
            return TrackInformation(r, cdb);
        case 0x53:
            // A reservation is accepted only before the first write and only up to the capacity.
            if (!IsDao(r.medium) || r.medium.discStatus != 0 || Be32(cdb + 5) > r.medium.capacity)
                return IllegalField();
            g_state.reserved = Be32(cdb + 5);
            return {};
        case 0x54:
            return {};
        case 0x55:
            if (length < 8 + 16 || data[8] != 0x05) return Check(5, 0x26, 0x00);
            // Lets a test refuse a page that has bit 0x40 set; the same page without it is
            // accepted.
            if (r.refuseUnderrunProtection && (data[8 + 2] & 0x40)) return Check(5, 0x26, 0x02);
            // Keeps the page without its eight-byte header; a refused page leaves the stored one
            // as it was.
            r.modePage.assign(data + 8, data + length);
            return {};
        case 0x5A:
            return ModeSense(r, cdb);
        case 0x5B:
            return Close(r, cdb);
        case 0x5C: {
            Answer a;
            a.data.assign(12, 0);
            PutBe16(&a.data[0], 10);
            PutBe32(&a.data[4], 4u << 20);
            // Reports 3 of 4 MiB free while a refused long write waits for its repeat, and an
            // empty buffer otherwise.
            PutBe32(&a.data[8], g_state.longWritePending ? 3u << 20 : 4u << 20);
            return a;
        }
        case 0xA1:
            return Blank(r, cdb);
        case 0xAC:
            return Performance(r);
        case 0xBB:
            return {};
        default:
            return Check(5, 0x20, 0x00);
    }
}

// Returns FALSE only when the request never reaches the drive. A command that the drive refuses
// still returns TRUE, with the reason in ScsiStatus and the sense bytes.
BOOL PassThrough(Recorder& r, void* buffer, DWORD size)
{
    if (size < sizeof(SCSI_PASS_THROUGH_DIRECT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto* spt = static_cast<SCSI_PASS_THROUGH_DIRECT*>(buffer);
    int index = int(r.commands.size());
    // Recorded before any failure is injected, so the command that failAt picks is in the list
    // too, at that index.
    r.commands.push_back({std::vector<uint8_t>(spt->Cdb, spt->Cdb + spt->CdbLength), spt->DataTransferLength,
                          reinterpret_cast<uintptr_t>(spt->DataBuffer), spt->DataIn});
    if (index == r.failAt && r.failTransport) {
        SetLastError(ERROR_IO_DEVICE);
        return FALSE;
    }
    auto* data = static_cast<uint8_t*>(spt->DataBuffer);
    // An injected failure replaces the command, so the medium and drive state stay untouched apart
    // from the pending sense.
    Answer a =
        index == r.failAt ? Check(4, 0x44, 0x00) : Execute(r, spt->Cdb, data, spt->DataTransferLength, spt->DataIn);
    uint32_t transferred = 0;
    if (a.status == 0 && spt->DataIn == SCSI_IOCTL_DATA_IN) {
        transferred = std::min<uint32_t>(uint32_t(a.data.size()), spt->DataTransferLength);
        // The hook can change the bytes, the size of the data and the reported length, but it sees
        // only successful data-in commands.
        if (r.mutate) r.mutate(spt->Cdb[0], a.data, transferred);
        // Clamped again after the hook, so that the copy stays within both the answer and the
        // caller's buffer.
        transferred =
            std::min<uint32_t>(std::min<uint32_t>(transferred, uint32_t(a.data.size())), spt->DataTransferLength);
        std::memcpy(data, a.data.data(), transferred);
    } else if (a.status == 0 && spt->DataIn == SCSI_IOCTL_DATA_OUT) {
        transferred = spt->DataTransferLength;
    }
    // The caller gets the count actually moved, which is 0 after a check condition.
    spt->DataTransferLength = transferred;
    spt->ScsiStatus = a.status;
    if (a.status == 2) {
        g_state.pendingSense = a.sense;
        // The sense area lies in the caller's own buffer; an offset at or past its end leaves no
        // room, and nothing is copied.
        uint32_t room = size > spt->SenseInfoOffset ? size - spt->SenseInfoOffset : 0;
        uint32_t n = std::min<uint32_t>({18, spt->SenseInfoLength, room});
        std::memcpy(static_cast<uint8_t*>(buffer) + spt->SenseInfoOffset, a.sense.data(), n);
        spt->SenseInfoLength = UCHAR(n);
    }
    return TRUE;
}

// Serves fake handles only; a real one fails as invalid. A request with the wrong size or device
// leaves the switch by break and ends in ERROR_INVALID_PARAMETER.
BOOL WINAPI FakeDeviceIoControl(HANDLE handle, DWORD code, void* in, DWORD inSize, void* out, DWORD outSize,
                                DWORD* returned, OVERLAPPED*)
{
    auto found = g_handles.find(handle);
    if (found == g_handles.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    Recorder& r = g_recorder;
    *returned = 0;
    switch (code) {
        case IOCTL_SCSI_PASS_THROUGH_DIRECT:
            // The request block is updated in place, so input and output must be the same buffer,
            // and only the simulated drive takes commands, not the other CD-ROM.
            if (found->second != r.deviceNumber || in != out) break;
            *returned = inSize;
            return PassThrough(r, in, inSize);
        case IOCTL_STORAGE_GET_DEVICE_NUMBER:
            if (outSize < sizeof(STORAGE_DEVICE_NUMBER)) break;
            *static_cast<STORAGE_DEVICE_NUMBER*>(out) = {FILE_DEVICE_CD_ROM, found->second, 0xFFFFFFFF};
            *returned = sizeof(STORAGE_DEVICE_NUMBER);
            return TRUE;
        case IOCTL_STORAGE_QUERY_PROPERTY: {
            // The query itself is not looked at: any property request of this size gets the
            // adapter descriptor.
            if (inSize < 12 || outSize < 32) break;
            STORAGE_ADAPTER_DESCRIPTOR d{};
            d.Version = d.Size = 32;
            d.MaximumTransferLength = r.maxTransfer;
            d.AlignmentMask = 1;
            std::memcpy(out, &d, 32);
            *returned = 32;
            return TRUE;
        }
        case kExclusiveAccess: {
            uint32_t type = inSize >= 4 ? *static_cast<uint32_t*>(in) : 0;
            // Locking takes 72 bytes, an 8-byte header and a 64-byte name that must match. Locking
            // twice, or unlocking what is not locked, is denied, so unbalanced calls show up as
            // errors.
            if (type == 1 && inSize == 72 && !r.exclusive && std::strcmp(static_cast<char*>(in) + 8, "Orvenda") == 0) {
                r.exclusive = true;
                return TRUE;
            }
            if (type == 2 && inSize == 8 && r.exclusive) {
                r.exclusive = false;
                return TRUE;
            }
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        case IOCTL_STORAGE_EJECTION_CONTROL:
        case IOCTL_STORAGE_MCN_CONTROL:
            if (inSize != 1) break;
            // Only counted; the tray state does not change.
            ++r.legacyPrevent;
            return TRUE;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

// Every open gets its own handle, even for the same path, and raises openHandles until
// FakeCloseHandle lowers it.
HANDLE NewHandle(uint32_t number)
{
    HANDLE h = reinterpret_cast<HANDLE>(g_nextHandle += 4);
    g_handles[h] = number;
    ++g_recorder.openHandles;
    return h;
}

// The index is the position in kInterfaceNumbers; enumeration, detail and CreateFileW all use it,
// which ties a path to its device number.
std::wstring InterfacePath(size_t index)
{
    return L"\\\\?\\sim#cdrom#" + std::to_wstring(index);
}

// Filled by Install before the imports are replaced; the fakes pass on through them whatever does
// not concern the simulation.
decltype(&CreateFileW) g_realCreateFile;
decltype(&CloseHandle) g_realCloseHandle;
decltype(&LoadLibraryW) g_realLoadLibrary;
decltype(&FreeLibrary) g_realFreeLibrary;
FARPROC(WINAPI* g_realGetProcAddress)(HMODULE, LPCSTR);

HANDLE WINAPI FakeCreateFileW(LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD creation,
                              DWORD flags, HANDLE templ)
{
    if (std::wcscmp(path, kDrivePath) == 0) return NewHandle(g_recorder.deviceNumber);
    for (size_t i = 0; i < kInterfaceNumbers.size(); ++i)
        if (InterfacePath(i) == path) return NewHandle(kInterfaceNumbers[i]);
    return g_realCreateFile(path, access, share, security, creation, flags, templ);
}

BOOL WINAPI FakeCloseHandle(HANDLE handle)
{
    // erase returns 0 for a handle that is not ours, and that one goes to the real function.
    if (g_handles.erase(handle)) {
        --g_recorder.openHandles;
        return TRUE;
    }
    return g_realCloseHandle(handle);
}

BOOL WINAPI FakeGetVersionExW(OSVERSIONINFOW* info)
{
    // Major version 0 stands for a failing version query.
    if (g_windowsMajor == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    info->dwMajorVersion = g_windowsMajor;
    info->dwMinorVersion = 1;
    return TRUE;
}

// Returns at once and moves the simulated clock, which counts in 100 ns units: 5 ms adds 50,000.
// Time stands still otherwise, so timeouts come out the same on each run.
void WINAPI FakeSleep(DWORD ms)
{
    g_recorder.slept += ms;
    g_recorder.clock += uint64_t(ms) * 10000;
}

void WINAPI FakeGetSystemTimeAsFileTime(FILETIME* time)
{
    uint64_t t = 0x01D0000000000000ull + g_recorder.clock;
    time->dwLowDateTime = DWORD(t);
    time->dwHighDateTime = DWORD(t >> 32);
}

HDEVINFO WINAPI FakeGetClassDevs(const GUID*, PCWSTR, HWND, DWORD flags)
{
    return flags == (DIGCF_PRESENT | DIGCF_DEVICEINTERFACE) ? kDeviceSet : INVALID_HANDLE_VALUE;
}

BOOL WINAPI FakeEnumInterfaces(HDEVINFO, SP_DEVINFO_DATA*, const GUID*, DWORD index, SP_DEVICE_INTERFACE_DATA* data)
{
    if (index >= kInterfaceNumbers.size()) {
        SetLastError(ERROR_NO_MORE_ITEMS);
        return FALSE;
    }
    // Carries the index over to FakeInterfaceDetail, which has no other way to know which
    // interface is meant.
    data->Reserved = index;
    return TRUE;
}

BOOL WINAPI FakeInterfaceDetail(HDEVINFO, SP_DEVICE_INTERFACE_DATA* data, SP_DEVICE_INTERFACE_DETAIL_DATA_W* detail,
                                DWORD size, DWORD* required, SP_DEVINFO_DATA*)
{
    std::wstring path = InterfacePath(data->Reserved);
    DWORD need = DWORD(sizeof(DWORD) + (path.size() + 1) * sizeof(wchar_t));
    // Set before the size check, so a first call without a buffer fails but tells the size: 36
    // bytes for a path of 15 characters.
    if (required) *required = need;
    if (!detail || size < need) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    // cbSize must hold the size of the fixed structure, not of the whole buffer.
    if (detail->cbSize != sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) {
        SetLastError(ERROR_INVALID_USER_BUFFER);
        return FALSE;
    }
    std::memcpy(detail->DevicePath, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
    return TRUE;
}

BOOL WINAPI FakeDestroyList(HDEVINFO set)
{
    return set == kDeviceSet;
}

// Always fails, so callers have to manage without registry properties.
BOOL WINAPI FakeRegistryProperty(HDEVINFO, SP_DEVINFO_DATA*, DWORD, DWORD*, BYTE*, DWORD, DWORD*)
{
    SetLastError(ERROR_INVALID_DATA);
    return FALSE;
}

HMODULE WINAPI FakeLoadLibraryW(LPCWSTR name)
{
    // The module handle is made up, so FreeLibrary and GetProcAddress need fakes as well: the real
    // ones must not receive it.
    return _wcsicmp(name, L"setupapi.dll") == 0 ? kSetupApi : g_realLoadLibrary(name);
}

BOOL WINAPI FakeFreeLibrary(HMODULE module)
{
    return module == kSetupApi ? TRUE : g_realFreeLibrary(module);
}

FARPROC WINAPI FakeGetProcAddress(HMODULE module, LPCSTR name)
{
    if (module != kSetupApi) return g_realGetProcAddress(module, name);
    const std::pair<const char*, void*> table[] = {
        {"SetupDiGetClassDevsW", reinterpret_cast<void*>(FakeGetClassDevs)},
        {"SetupDiEnumDeviceInterfaces", reinterpret_cast<void*>(FakeEnumInterfaces)},
        {"SetupDiGetDeviceInterfaceDetailW", reinterpret_cast<void*>(FakeInterfaceDetail)},
        {"SetupDiDestroyDeviceInfoList", reinterpret_cast<void*>(FakeDestroyList)},
        {"SetupDiGetDeviceRegistryPropertyW", reinterpret_cast<void*>(FakeRegistryProperty)},
    };
    for (const auto& [n, f] : table)
        if (std::strcmp(n, name) == 0) return reinterpret_cast<FARPROC>(f);
    // A setupapi function outside the table looks as if the system lacked it.
    return nullptr;
}

template <typename F>
void Real(const char* name, F* function)
{
    *function = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

}  // namespace

std::vector<uint8_t> Recorder::Opcodes() const
{
    std::vector<uint8_t> ops;
    // A command without bytes becomes 0xFF, so positions still match the command list.
    for (const Command& c : commands) ops.push_back(c.cdb.empty() ? 0xFF : c.cdb[0]);
    return ops;
}

int Recorder::Count(uint8_t opcode) const
{
    auto ops = Opcodes();
    return int(std::count(ops.begin(), ops.end(), opcode));
}

// Blocks that are not stored stay zero and those at or past the count are left out, so the result
// compares directly with TestImage::Padded.
std::vector<uint8_t> Recorder::Image(uint32_t count) const
{
    std::vector<uint8_t> image(size_t(count) * kBlock, 0);
    for (const auto& [lba, block] : medium.blocks)
        if (lba < count) std::memcpy(&image[size_t(lba) * kBlock], block.data(), kBlock);
    return image;
}

void SetWindowsMajor(uint32_t major)
{
    g_windowsMajor = major;
}

// The fakes belong together: a handle from one must come back to the others. Install has to run
// first, because the pass-through pointers are null until then.
void PatchModule(HMODULE module)
{
    using tarnwell::testing::ReplaceImport;
    ReplaceImport(module, "kernel32.dll", "CreateFileW", &FakeCreateFileW);
    ReplaceImport(module, "kernel32.dll", "CloseHandle", &FakeCloseHandle);
    ReplaceImport(module, "kernel32.dll", "DeviceIoControl", &FakeDeviceIoControl);
    ReplaceImport(module, "kernel32.dll", "GetVersionExW", &FakeGetVersionExW);
    ReplaceImport(module, "kernel32.dll", "Sleep", &FakeSleep);
    ReplaceImport(module, "kernel32.dll", "GetSystemTimeAsFileTime", &FakeGetSystemTimeAsFileTime);
    ReplaceImport(module, "kernel32.dll", "LoadLibraryW", &FakeLoadLibraryW);
    ReplaceImport(module, "kernel32.dll", "FreeLibrary", &FakeFreeLibrary);
    ReplaceImport(module, "kernel32.dll", "GetProcAddress", &FakeGetProcAddress);
}

Recorder& Install(uint32_t windowsMajor)
{
    static bool installed = false;
    // Imports are replaced once per process, and the real addresses are fetched first, since the
    // fakes call through them.
    if (!installed) {
        Real("CreateFileW", &g_realCreateFile);
        Real("CloseHandle", &g_realCloseHandle);
        Real("LoadLibraryW", &g_realLoadLibrary);
        Real("FreeLibrary", &g_realFreeLibrary);
        Real("GetProcAddress", &g_realGetProcAddress);
        PatchModule(GetModuleHandleW(nullptr));
        installed = true;
    }
    // Reset in place, so a reference from an earlier Install sees the new state; values needed
    // from the old run must be copied before.
    g_recorder = Recorder{};
    g_state = DriveState{};
    g_windowsMajor = windowsMajor;
    return g_recorder;
}

}  // namespace sim
