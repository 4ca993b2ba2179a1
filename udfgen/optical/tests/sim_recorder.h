// A simulated recorder behind the Win32 calls of this program: it answers the pass-through and
// storage controls as a drive does, holds a medium of a given profile and state, stores the blocks
// written, is busy after long operations, and refuses illegal commands with sense data. Sleeping
// and the clock are simulated too, so waiting costs no real time.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sim {

constexpr uint32_t kBlock = 2048;

struct Medium {
    uint32_t profile = 0x09;
    uint32_t capacity = 1000;  // blocks
    uint32_t discStatus = 0;   // 0 empty, 1 incomplete, 2 complete
    uint32_t formatted = 0;    // blocks of an overwritable medium already formatted
    bool incrementalStreaming = true;
    bool pseudoOverwrite = false;
    bool restrictedAvailable = false;  // a sequential DVD-RW that may be quick-formatted
    std::map<uint32_t, std::array<uint8_t, kBlock>> blocks;
};

struct Command {
    std::vector<uint8_t> cdb;
    uint32_t length;
    uintptr_t data;
    int direction;
};

struct Recorder {
    // Drive.
    bool present = true;
    bool canEject = true;
    bool tray = true;              // a load brings the disc back
    uint8_t loadingMechanism = 1;  // as GET CONFIGURATION reports it: 000b caddy, 001b tray, 010b pop-up
    uint8_t deviceType = 5;
    uint32_t maxTransfer = 65536;
    uint32_t deviceNumber = 3;
    bool refuseUnderrunProtection = false;
    std::vector<uint32_t> writeSpeeds = {11080, 5540};
    int longWriteEvery = 0;  // every n-th WRITE(10) first meets a full buffer
    int busyPolls = 3;       // TEST UNIT READY answers busy this often after an immediate operation
    Medium medium;

    // Faults: the command with this index (0-based pass-through count) fails.
    int failAt = -1;
    bool failTransport = false;
    // Changes a data-in answer after the drive gave it: (opcode, bytes, transferred length).
    std::function<void(uint8_t, std::vector<uint8_t>&, uint32_t&)> mutate;

    // What the product did.
    std::vector<Command> commands;
    std::vector<uint8_t> modePage;  // the last page that MODE SELECT set
    int openHandles = 0;
    bool exclusive = false;
    int legacyPrevent = 0;
    int ejects = 0;
    int loads = 0;
    uint64_t clock = 0;  // 100 ns units
    uint64_t slept = 0;  // ms

    std::vector<uint8_t> Opcodes() const;
    int Count(uint8_t opcode) const;
    std::vector<uint8_t> Image(uint32_t blocks) const;  // the first blocks of the disc, zeros where unwritten
};

// Installs the fakes into this program's imports once and resets the recorder.
Recorder& Install(uint32_t windowsMajor = 6);
void SetWindowsMajor(uint32_t major);
// Puts the same fakes behind a loaded module's own imports (a DLL that carries the writer).
void PatchModule(HMODULE module);

constexpr const wchar_t* kDrivePath = L"\\\\.\\R:";

}  // namespace sim
