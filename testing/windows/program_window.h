// Finding a program's window by its title, for the tests that drive or close a shipped program's
// windows from outside.
#pragma once

#include <windows.h>

#include <string>

namespace tarnwell::testing {

namespace detail {

struct WindowSearch {
    DWORD processId;
    const std::wstring& title;
    HWND found;
};

inline BOOL CALLBACK MatchProgramWindow(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<WindowSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t text[512] = L"";
    GetWindowTextW(window, text, 512);
    if (owner != search.processId || !IsWindowVisible(window) || search.title != text) return TRUE;
    search.found = window;
    return FALSE;
}

}  // namespace detail

// The first visible top-level window of the process `processId` whose title is `title`, or null.
inline HWND FindProgramWindow(DWORD processId, const std::wstring& title)
{
    detail::WindowSearch search{processId, title, nullptr};
    EnumWindows(detail::MatchProgramWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace tarnwell::testing
