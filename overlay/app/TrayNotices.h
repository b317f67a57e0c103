// The overlay's tray icon beyond adding and removing it: added again when the
// taskbar is created anew, and a balloon that tells the player why nothing
// shows when the game cannot be read.
#pragma once

#include <windows.h>
#include <shellapi.h>

// Registered message the shell broadcasts when the taskbar is created again
// (Explorer restarted): every icon must be added anew.
UINT TaskbarCreatedMessage();

// Lets this window receive the message from programs of a lower integrity
// level, when this program runs elevated. False when the filter could not be set.
bool AllowMessageFromLowerIntegrity(HWND hWnd, UINT message);

// Shows a warning balloon on the icon nid describes; the icon itself is left
// as it is. False when the shell refused it.
bool ShowTrayBalloon(const NOTIFYICONDATAW& nid, const wchar_t* pszTitle, const wchar_t* pszText);

// The icon's usual tip.
extern const wchar_t* const OverlayTrayTip;
// What the player reads when the game's window is found but its process
// cannot be opened for reading; the title is the icon's tip meanwhile.
extern const wchar_t* const GameAccessDeniedTitle;
extern const wchar_t* const GameAccessDeniedText;
