// TAB's key events through the platform's raw input: the keyboard's events
// come to the overlay's window, also while another program is in front,
// queued with the moment each happened. The window in front still gets every
// key as before (no hook, nothing taken from it). Every key but TAB, Alt and
// the Windows keys is dropped at once, unread beyond its key code.
#pragma once

#include "TabKeyEvent.h"

#include <windows.h>

// The keyboard's events go to hWnd as WM_INPUT; false when the platform
// refused. A process has one such window for the keyboard.
bool RegisterForTabKeys(HWND hWnd);
void UnregisterTabKeys();

// Whether a WM_INPUT's lParam is an event of TAB, Alt or a Windows key, and
// which.
bool ReadTabKeyEvent(LPARAM lParam, TabKeyEvent& event);
