// The message box about invalid technique data. It is owned by the overlay
// window and comes to the front, above the game and the topmost overlay:
// without an owner it could open behind the game, unseen, while the player
// waits for figures that never come.
#pragma once

#include <windows.h>

// The window the box belongs to (the overlay's); null: none.
void SetTableErrorOwner(HWND hOwner);

// Shows the box and waits until the player closes it. While it is open the
// overlay's timer keeps firing; one box at a time is enough.
void ShowTableErrorBox(const wchar_t* pszMessage);
