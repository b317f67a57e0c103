#pragma once

#include "MatchText.h"

#include <windows.h>

#include <functional>

// One search of the desktop's top-level windows, built on the caller's stack.
struct WindowQuery {
    DWORD processId = 0;                 // non-zero: match by owning process only, all else ignored
    const wchar_t* caption = nullptr;    // pattern for the window text, or absent
    const wchar_t* className = nullptr;  // pattern for the class name, or absent
    int mode = MATCH_EXACT;              // MatchMode applied to both patterns
    bool visibleOnly = false;            // the window must have WS_VISIBLE
    HWND result = nullptr;               // the first matching window (the one taken)
    int standIns = 0;                    // stand-ins passed over whose caption matched
};

// Class of the window the system shows in place of a program's window that
// has stopped answering: the same caption with " (Not Responding)" (in
// Japanese " (応答なし)") appended, owned by another process (the desktop
// window manager) while the program's own window is hidden.
constexpr const wchar_t* StandInWindowClass = L"Ghost";

// The caption compared is the one the system keeps for the window (no
// message is sent, so a slow or hung program costs the search nothing). A
// window of the calling process never matches a caption pattern; a hidden
// one never matches under visibleOnly. Unless the query names a class, a
// caption pattern never matches a stand-in: its caption is a copy of another
// program's, and its process is not that program. A query with neither
// pattern nor process id matches nothing.
bool WindowMatches(const WindowQuery& query, HWND hWnd);

// Stops at the first match in the platform's enumeration order.
bool FindTopLevelWindow(WindowQuery& query);

// Offers each match in enumeration order to take until it takes one (returns
// true); that one is the result. False when none was taken.
bool FindTopLevelWindow(WindowQuery& query, const std::function<bool(HWND hWnd)>& take);

// The first top-level window of the process, visible or not.
bool FindWindowByProcessId(DWORD dwProcessId, HWND& hWnd);

// Window class of the platform's dialogs.
constexpr const wchar_t* DialogClassName = L"#32770";

// The first top-level dialog window of the process, visible or not. Other
// top-level windows of the process (a combo box's drop-down list, input
// method windows) may come first in the enumeration and are passed over.
bool FindDialogByProcessId(DWORD dwProcessId, HWND& hWnd);
