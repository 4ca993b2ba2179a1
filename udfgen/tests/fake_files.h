// Stands in for the file calls of the shipped library inside a test: the test program patches the
// library's imports, so that every open, read and write of image and source files passes through
// here. Real files pass through to the system; paths that start with "virtual:" are files that exist
// only here (an image that counts and keeps its tail, a source of any size). Every read and write on
// a handle opened without buffering is checked for alignment.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fake_files {

struct State {
    // Unbuffered reads and writes whose address or size was not a multiple of 2048.
    int misaligned = 0;
    int unbufferedOpens = 0;
    // Image writes (real or virtual) fail with this error once they would pass `writeLimit` bytes.
    DWORD writeError = ERROR_DISK_FULL;
    std::uint64_t writeLimit = UINT64_MAX;
    // Source reads fail with this error when set.
    DWORD readError = 0;
    // Bytes written to the image so far.
    std::uint64_t imageBytes = 0;
    // The size of "virtual:source".
    std::uint64_t virtualSourceSize = 0;
    // "virtual:image" keeps what is written from this offset on.
    std::uint64_t keepFrom = UINT64_MAX;
    std::vector<std::uint8_t> kept;
};

State& state();
// Patches the library's imports; false when one of them is missing.
bool Install(HMODULE library);
void Reset();

}  // namespace fake_files
