// The owner of a file or device handle.
#pragma once

#include "owner.h"

namespace zr {

using FileHandle = tarnwell::KernelHandle;

}  // namespace zr
