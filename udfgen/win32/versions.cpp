/*
 * Answers from the version numbers that GetVersionExW reports.
 */
#include "zr_win32.h"

namespace zr {

namespace {

bool ReadVersion(OSVERSIONINFOW* version)
{
    *version = {};
    // The call fails unless the structure's size is set first.
    version->dwOSVersionInfoSize = sizeof *version;
    return GetVersionExW(version) != FALSE;
}

}  // namespace

bool IsWindowsXpOrLater()
{
    OSVERSIONINFOW version;
    if (!ReadVersion(&version)) return false;
    // XP is 5.1, so 5.0 gives false while 5.2 and 6.0 give true.
    return version.dwMajorVersion > 5 || (version.dwMajorVersion == 5 && version.dwMinorVersion >= 1);
}

bool IsWindowsVistaOrLater()
{
    OSVERSIONINFOW version;
    return ReadVersion(&version) && version.dwMajorVersion >= 6;
}

}  // namespace zr
