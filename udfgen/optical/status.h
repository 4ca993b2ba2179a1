// Status numbers of the optical layer, which shares the library's Win32 error map and routines.
#pragma once

#include "zr_win32.h"

#include <cstdint>

namespace tarnwell::optical {

using Status = zr::Status;
using zr::AnsiToWideCopy;
using zr::IsWindowsVistaOrLater;
using zr::LastErrorToStatus;
using zr::LoadLibraryByName;
using zr::Win32ErrorToStatus;

constexpr Status kOk = 0;
constexpr Status kOutOfMemory = -8;
constexpr Status kReported = -23;  // the failure was already reported through an error event
constexpr Status kGeneralFailure = -31;
constexpr Status kInvalidParameter = -87;
constexpr Status kBadAnswer = -1392;

}  // namespace tarnwell::optical
