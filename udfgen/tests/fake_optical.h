// A stand-in for the optical layer behind the context, written from what the context expects of
// it: each operation does what the script says and is recorded. The image that a write-once disc
// would receive is reassembled from the writes and from the zeros that the skips covered.
#pragma once

#include "optical_output.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fake_optical {

struct Script {
    zr::Status open = 0;
    zr::Status limits = 0;
    std::uint32_t maximumTransfer = 65536;
    zr::Status init = 0;
    std::wstring writerName = L"VENDOR   PRODUCT 1.00";
    std::uint32_t freeBlocks = 0;
    // Of each skip, the drive covers at most this many bytes itself.
    std::uint64_t skipCovers = 0;
    zr::Status finish = 0;
};

struct Record {
    std::vector<std::string> calls;
    std::uint32_t options = 0;
    std::uint64_t plannedSize = 0;
    std::vector<std::uint32_t> writes;
    std::vector<std::uint8_t> image;
    int openDrives = 0;
    bool ownerSlotSet = false;
};

Script& script();
Record& record();
void Reset();

}  // namespace fake_optical
