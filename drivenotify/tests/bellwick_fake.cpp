// Loaded into Bellwick.exe by its test: the drive mask comes from the test, broadcasts are recorded
// instead of sent, and the poll timer is recorded but not started, so that the test sends the
// timer messages itself.
#include "bellwick_shared.h"
#include "fake/fake_import.h"

#include <cstring>

namespace {

BellwickFakeState* state;

DWORD WINAPI FakeGetLogicalDrives()
{
    InterlockedIncrement(&state->driveReads);
    return state->driveMask;
}

long WINAPI FakeBroadcast(DWORD flags, LPDWORD recipients, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LONG n = state->broadcasts;
    if (n < static_cast<LONG>(sizeof state->calls / sizeof state->calls[0])) {
        BroadcastCall& call = state->calls[n];
        call.flags = flags;
        call.recipients = *recipients;
        call.message = message;
        call.event = wParam;
        std::memcpy(call.record, reinterpret_cast<const void*>(lParam), sizeof call.record);
        // Windows may write back the recipients that were reached.
        *recipients = 0xFFFFFFFF;
    }
    InterlockedIncrement(&state->broadcasts);
    return 1;
}

UINT_PTR WINAPI FakeSetTimer(HWND, UINT_PTR id, UINT period, TIMERPROC proc)
{
    state->timerId = static_cast<LONG>(id);
    state->timerHasProc = proc != nullptr;
    InterlockedExchange(&state->timerPeriod, static_cast<LONG>(period));
    return id;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    HANDLE mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, kBellwickFakeMapping);
    if (!mapping) return FALSE;
    state = static_cast<BellwickFakeState*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof *state));
    if (!state) return FALSE;
    using tarnwell::testing::ReplaceImport;
    HMODULE program = GetModuleHandleW(nullptr);
    return ReplaceImport(program, "kernel32.dll", "GetLogicalDrives", &FakeGetLogicalDrives) &&
           ReplaceImport(program, "user32.dll", "BroadcastSystemMessageW", &FakeBroadcast) &&
           ReplaceImport(program, "user32.dll", "SetTimer", &FakeSetTimer);
}
