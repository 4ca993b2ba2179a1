// What the Bellwick test and the fake loaded into Bellwick share through a named mapping: the drive
// mask the program is to see, and every call it made to the faked functions.
#pragma once

#include <windows.h>

constexpr wchar_t kBellwickFakeMapping[] = L"TarnwellBellwickFake";

struct BroadcastCall {
    DWORD flags;
    DWORD recipients;
    UINT message;
    WPARAM event;
    BYTE record[20];
};

struct BellwickFakeState {
    volatile DWORD driveMask;
    volatile LONG driveReads;
    volatile LONG timerPeriod;
    volatile LONG timerId;
    volatile LONG timerHasProc;
    volatile LONG broadcasts;
    BroadcastCall calls[256];
};
