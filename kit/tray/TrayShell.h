// Every shell call on a notification-area icon (adding, probing, removing,
// its tip, a balloon) and the question whether the player can receive a
// notification: the programs' one way to the shell, behind one seam so that
// tests can stand in for the notification area and the player's focus state.
#pragma once

#include <windows.h>
#include <shellapi.h>

class CTrayShell
{
public:
    virtual ~CTrayShell() = default;
    // Adds the icon nid describes. False when the shell did not take it: not
    // up yet (at sign-in), or too busy to answer in time, in which case the
    // icon may reach it all the same.
    virtual bool AddIcon(const NOTIFYICONDATAW& nid) = 0;
    // Whether the shell holds the icon nid describes.
    virtual bool HoldsIcon(const NOTIFYICONDATAW& nid) = 0;
    virtual void DeleteIcon(const NOTIFYICONDATAW& nid) = 0;
    // False while the player cannot receive notifications: a full-screen
    // program, presentation settings, a focus mode, the quiet first hour, a
    // locked session.
    virtual bool CanPlayerReceiveNotifications() = 0;
    // A warning balloon on the icon nid describes. False when the shell
    // refused it (also when it does not hold the icon).
    virtual bool ShowBalloon(const NOTIFYICONDATAW& nid, const wchar_t* pszTitle, const wchar_t* pszText) = 0;
    // The icon's tip, kept in nid too: an icon added again (a new taskbar) shows it.
    virtual void SetTip(NOTIFYICONDATAW& nid, const wchar_t* pszTip) = 0;
};

// The platform's shell.
CTrayShell& SystemTrayShell();
