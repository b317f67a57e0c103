// A one-shot watch for the TAB key while the overlay sleeps: a low-level
// keyboard hook that posts one message to a window when TAB goes down. It is
// installed only while the overlay's timer is stopped, so the game's keys
// pass no hook of ours while the overlay is shown.
#pragma once

#include <windows.h>

// Installs the watch; the next TAB press posts uMessage to hWnd once. False
// when the hook could not be installed.
bool ArmTabKeyWatch(HWND hWnd, UINT uMessage);
// Removes the watch; harmless when none is armed.
void DisarmTabKeyWatch();
