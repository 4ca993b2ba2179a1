// Bellwick: tells Explorer and other programs of every drive letter that comes into use or goes out
// of use. Drive letters that a service assigns to mounted images announce themselves to no desktop,
// so the drive mask is polled and every change is broadcast as a volume device change.
#include <windows.h>

#include <dbt.h>

#include <initializer_list>
#include <memory>

namespace {

constexpr wchar_t kWindowClass[] = L"ORVBellwickMessageClass";
constexpr UINT_PTR kTimerId = 1;
constexpr UINT kPollMilliseconds = 5000;
constexpr DWORD kBroadcastFlags = BSF_IGNORECURRENTTASK | BSF_POSTMESSAGE | BSF_FORCEIFHUNG;
constexpr int kDriveLetters = 26;

static_assert(sizeof(DEV_BROADCAST_VOLUME) == 20, "receivers read a 20-byte record");

DWORD lastDriveMask = 0;
bool initialMaskRead = false;
std::unique_ptr<DEV_BROADCAST_VOLUME> broadcastRecord;

void Broadcast(WPARAM event)
{
    // Each call may overwrite the recipients value, so it is set afresh every time.
    for (DWORD recipients : {BSM_ALLDESKTOPS, BSM_ALLCOMPONENTS}) {
        BroadcastSystemMessageW(kBroadcastFlags, &recipients, WM_DEVICECHANGE, event,
                                reinterpret_cast<LPARAM>(broadcastRecord.get()));
    }
}

void BroadcastChanges(DWORD oldMask, DWORD newMask)
{
    if (!broadcastRecord) {
        broadcastRecord.reset(new (std::nothrow) DEV_BROADCAST_VOLUME{});
        if (!broadcastRecord) return;
    }
    DEV_BROADCAST_VOLUME& record = *broadcastRecord;
    record.dbcv_size = sizeof record;
    record.dbcv_devicetype = DBT_DEVTYP_VOLUME;
    record.dbcv_reserved = 0;
    record.dbcv_flags = DBTF_NET;
    const DWORD changed = oldMask ^ newMask;
    for (int letter = 0; letter < kDriveLetters; ++letter) {
        const DWORD bit = 1u << letter;
        if (!(changed & bit)) continue;
        record.dbcv_unitmask = bit;
        if (newMask & bit) {
            Broadcast(DBT_DEVICEARRIVAL);
        } else {
            Broadcast(DBT_DEVICEREMOVECOMPLETE);
            Broadcast(DBT_DEVICEREMOVECOMPLETE);
        }
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!initialMaskRead) {
        initialMaskRead = true;
        lastDriveMask = GetLogicalDrives();
    }
    switch (message) {
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_TIMER:
            if (wParam == kTimerId) {
                const DWORD mask = GetLogicalDrives();
                if (mask != lastDriveMask) BroadcastChanges(lastDriveMask, mask);
                lastDriveMask = mask;
            }
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&windowClass)) return 0;

    HWND window = CreateWindowExW(0, kWindowClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (!window) {
        UnregisterClassW(kWindowClass, instance);
        return 0;
    }
    ShowWindow(window, show);
    SetTimer(window, kTimerId, kPollMilliseconds, nullptr);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    KillTimer(window, kTimerId);
    return static_cast<int>(message.wParam);
}
