// The seven media families, one operations table each, chosen by the medium's profile.
#pragma once

#include "optical_drive.h"

namespace tarnwell::optical {

extern const MediaOpsTable SequentialOps;
extern const MediaOpsTable DaoOps;
extern const MediaOpsTable PlusROps;
extern const MediaOpsTable PlusRwOps;
extern const MediaOpsTable RestrictedOverwriteOps;
extern const MediaOpsTable RandomAccessOps;
extern const MediaOpsTable BdrOps;

}  // namespace tarnwell::optical
