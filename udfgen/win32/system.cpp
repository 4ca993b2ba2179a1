/*
 * Reads the allocation granularity and time-zone bias from Windows.
 */
#include "zr_win32.h"

namespace zr {

DWORD AllocationGranularity()
{
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwAllocationGranularity;
}

bool ReadTimeZoneBias(long* bias, long* daylightBias)
{
    TIME_ZONE_INFORMATION zone;
    const DWORD which = GetTimeZoneInformation(&zone);
    // TIME_ZONE_ID_UNKNOWN is no failure: zones without daylight time give it.
    if (which == TIME_ZONE_ID_INVALID) return false;
    *bias = zone.Bias;
    *daylightBias = which == TIME_ZONE_ID_DAYLIGHT ? zone.DaylightBias : 0;
    return true;
}

}  // namespace zr
