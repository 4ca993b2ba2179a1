// How long a test waits for work before it gives up. Limits are chosen where 32-bit programs run
// natively; TARNWELL_TIME_SCALE, which scripts/test measures, says how many times as long they take
// on this machine (where they are emulated), and every limit grows by it.
#pragma once

#include <windows.h>

#include <cwchar>

namespace tarnwell::testing {

// The limit of `milliseconds` on this machine.
inline DWORD ScaledLimit(DWORD milliseconds)
{
    wchar_t text[32] = L"";
    const DWORD length = GetEnvironmentVariableW(L"TARNWELL_TIME_SCALE", text, 32);
    double scale = length > 0 && length < 32 ? std::wcstod(text, nullptr) : 1.0;
    if (!(scale >= 1.0)) scale = 1.0;
    const double scaled = milliseconds * scale;
    return scaled < double(INFINITE - 1) ? DWORD(scaled) : INFINITE - 1;
}

namespace detail {

// Asks `ready` until it holds or the limit of `milliseconds` on this machine is over, calling `pause`
// between two questions; `pause` returns false to give up at once. Whether `ready` held.
template <typename Ready, typename Pause>
bool Poll(Ready ready, DWORD milliseconds, Pause pause)
{
    const DWORD start = GetTickCount();
    const DWORD limit = ScaledLimit(milliseconds);
    for (;;) {
        if (ready()) return true;
        if (GetTickCount() - start >= limit || !pause()) return false;
    }
}

}  // namespace detail

// Asks `ready` every `pollMilliseconds` until it holds or the limit of `milliseconds` on this
// machine is over; whether it held.
template <typename Ready>
bool PollUntil(Ready ready, DWORD milliseconds, DWORD pollMilliseconds)
{
    return detail::Poll(ready, milliseconds, [=] {
        Sleep(pollMilliseconds);
        return true;
    });
}

// Like PollUntil, but gives up as soon as `process` has ended.
template <typename Ready>
bool PollWhileRunning(HANDLE process, Ready ready, DWORD milliseconds, DWORD pollMilliseconds)
{
    return detail::Poll(ready, milliseconds,
                        [=] { return WaitForSingleObject(process, pollMilliseconds) != WAIT_OBJECT_0; });
}

}  // namespace tarnwell::testing
