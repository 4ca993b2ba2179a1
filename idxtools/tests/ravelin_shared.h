// What the Ravelin test and the fake loaded into Ravelin share through a named mapping: the volumes
// the program is to find, and what it did with the enumeration.
#pragma once

#include <windows.h>

constexpr wchar_t kRavelinFakeMapping[] = L"TarnwellRavelinFake";
constexpr int kRavelinMaxVolumes = 16;

struct RavelinVolume {
    wchar_t path[MAX_PATH];
    UINT driveType;
    // Attributes that the index file of this volume shows instead of its real ones, for those that
    // the test's file system cannot carry; 0 shows the real ones.
    DWORD shownAttributes;
};

struct RavelinFakeState {
    LONG volumeCount;
    LONG enumerationFails;
    RavelinVolume volumes[kRavelinMaxVolumes];
    volatile LONG starts;
    volatile LONG closes;
};
