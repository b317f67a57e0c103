// What the overlay's tray icon tells the player: its usual tip, and why
// nothing shows when the game cannot be read.
#pragma once

// The icon's usual tip.
extern const wchar_t* const OverlayTrayTip;
// The usual tip while the platform refuses the keyboard's key events: TAB is
// then only read on the refresh ticks and while it is held, so a quick tap
// may be missed.
extern const wchar_t* const TabTapsMissedTip;
// What the player reads when the game's window is found but its process
// cannot be opened for reading; the title is the icon's tip meanwhile.
extern const wchar_t* const GameAccessDeniedTitle;
extern const wchar_t* const GameAccessDeniedText;
