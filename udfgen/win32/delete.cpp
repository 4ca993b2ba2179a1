/*
 * Deletes one file and turns a refusal into the shared status.
 */
#include "zr_win32.h"

namespace zr {

Status DeleteFileByPath(const wchar_t* path)
{
    return DeleteFileW(path) ? 0 : LastErrorToStatus();
}

}  // namespace zr
