// The shell calls of the overlay's tray notices, behind one seam so that
// tests can stand in for the notification area and the player's focus state.
#pragma once

#include <windows.h>
#include <shellapi.h>

class CTrayShell
{
public:
    virtual ~CTrayShell() = default;
    // False while the player cannot receive notifications: a full-screen
    // program, presentation settings, a focus mode, the quiet first hour, a
    // locked session.
    virtual bool CanPlayerReceiveNotifications() = 0;
    // A warning balloon on the icon nid describes. False when the shell refused it.
    virtual bool ShowBalloon(const NOTIFYICONDATAW& nid, const wchar_t* pszTitle, const wchar_t* pszText) = 0;
    // The icon's tip, kept in nid too: an icon added again (a new taskbar) shows it.
    virtual void SetTip(NOTIFYICONDATAW& nid, const wchar_t* pszTip) = 0;
};

// The platform's shell.
CTrayShell& SystemTrayShell();
