// What the overlay's tray icon tells the player: its usual tip, and why
// nothing shows when the game cannot be read.
#pragma once

// The icon's usual tip.
extern const wchar_t* const OverlayTrayTip;
// What the player reads when the game's window is found but its process
// cannot be opened for reading; the title is the icon's tip meanwhile.
extern const wchar_t* const GameAccessDeniedTitle;
extern const wchar_t* const GameAccessDeniedText;
