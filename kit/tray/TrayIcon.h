// A window's notification-area (tray) icon: its record with the defaults,
// adding it, adding it again when the taskbar is created anew, its tip, a
// balloon on it, and removing it with the window. Every shell call on the
// icon is here.
#pragma once

#include <windows.h>
#include <shellapi.h>

// Callback message of the icon; lParam is the mouse message on it.
constexpr UINT WM_TRAYICON = WM_USER + 255;

// Registered message the shell broadcasts when the taskbar is created again
// (Explorer restarted): every icon must be added anew.
UINT TaskbarCreatedMessage();

// Shows a warning balloon on the icon nid describes; the icon itself is left
// as it is. False when the shell refused it.
bool ShowTrayBalloon(const NOTIFYICONDATAW& nid, const wchar_t* pszTitle, const wchar_t* pszText);
// Gives the icon nid describes a new tip, kept in nid too: an icon added
// again shows it.
void SetTrayTip(NOTIFYICONDATAW& nid, const wchar_t* pszTip);
// False while the player cannot receive notifications: a full-screen
// program, presentation settings, a focus mode, the quiet first hour, a
// locked session.
bool CanPlayerReceiveNotifications();

class CTrayIcon
{
public:
    // The information icon, id 1, a callback and an empty tip; no window yet.
    CTrayIcon();

    // The record the shell calls take.
    const NOTIFYICONDATAW& Record() const { return m_nid; }
    NOTIFYICONDATAW& Record() { return m_nid; }

    // Adds the icon for hWnd with the tip. From then on it is added again
    // for every new taskbar (also one announced by the shell of a lower
    // integrity level) and removed when the window is destroyed.
    void Add(HWND hWnd, const wchar_t* pszTip);
    // Every message of the window the icon was added for.
    void OnWindowMessage(UINT message);
    // A left press on the icon.
    static bool IsLeftPress(UINT message, LPARAM lParam) { return message == WM_TRAYICON && lParam == WM_LBUTTONDOWN; }

private:
    NOTIFYICONDATAW m_nid;
    bool m_bAdded = false;
};
