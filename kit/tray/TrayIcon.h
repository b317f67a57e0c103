// A window's notification-area (tray) icon: its record with the defaults,
// adding it, adding it again until the shell takes it and whenever the
// taskbar is created anew, and removing it with the window. Its tip and a
// balloon on it go through the shell seam (CTrayShell) with its record.
#pragma once

#include "TrayShell.h"

#include <windows.h>
#include <shellapi.h>

// Callback message of the icon; lParam is the mouse message on it.
constexpr UINT WM_TRAYICON = WM_USER + 255;

// Registered message the shell broadcasts when the taskbar is created again
// (Explorer restarted): every icon must be added anew.
UINT TaskbarCreatedMessage();

class CTrayIcon
{
public:
    // An add the shell did not take is tried again after FirstRetryMs, then
    // after twice as long each time, up to LongestRetryMs: each try may hold
    // the window's thread for the shell's own time-out (some seconds).
    static constexpr UINT FirstRetryMs = 5000;
    static constexpr UINT LongestRetryMs = 60000;
    // The window's timer for those tries: far from the small ids dialogs
    // number their own timers with.
    static constexpr UINT_PTR RetryTimerId = 0x7A41;

    // The information icon, id 1, a callback and an empty tip; no window yet.
    explicit CTrayIcon(CTrayShell& shell = SystemTrayShell());

    // The record the shell calls take.
    const NOTIFYICONDATAW& Record() const { return m_nid; }
    NOTIFYICONDATAW& Record() { return m_nid; }

    // Adds the icon for hWnd with the tip. From then on it is added again
    // until the shell holds it, and for every new taskbar, and removed when
    // the window is destroyed. Run elevated, the window still takes the
    // shell's messages: the new taskbar's and the presses on the icon.
    void Add(HWND hWnd, const wchar_t* pszTip);
    // Every message of the window the icon was added for.
    void OnWindowMessage(UINT message, WPARAM wParam);
    // Whether the shell holds the icon, as far as this one knows.
    bool IsHeld() const { return m_bHeld; }
    // The wait before the next try to add it; 0 while none is due.
    UINT RetryDelayMs() const { return m_uRetryMs; }
    // A left press on the icon.
    static bool IsLeftPress(UINT message, LPARAM lParam) { return message == WM_TRAYICON && lParam == WM_LBUTTONDOWN; }

private:
    void TryAdd();
    void StopRetrying();

    CTrayShell& m_Shell;
    NOTIFYICONDATAW m_nid;
    bool m_bWanted = false;  // added by the window, not yet removed
    bool m_bHeld = false;
    UINT m_uRetryMs = 0;
};
