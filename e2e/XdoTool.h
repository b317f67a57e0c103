#pragma once

#include <windows.h>

#include <string>

// Real input through the X server: the host's xdotool, started from this Wine
// process. Each call returns once xdotool has ended; its exit code is not
// readable through Wine, so callers check the input's effect instead.
// False when it did not end within its deadline.
bool RunXdotool(const std::wstring& strArgs);

void MoveMouse(POINT pt);
// A single left click at pt. The overlay counts two presses within the
// double-click time anywhere on the desktop as a double click, so a single
// click first lets that time pass since the previous press.
void ClickAt(POINT pt);
void DoubleClickAt(POINT pt);
// The next left press waits out the double-click time from now, as if one
// happened now: an overlay starts counting from its construction.
void DelayNextLeftPress();
void WheelTowardUser();    // button 5
void WheelAwayFromUser();  // button 4
void HoldRightButton(DWORD dwMilliseconds);
// X key names, e.g. "Tab", "Escape", "Return", "Down".
void KeyDown(const std::wstring& strKey);
void KeyUp(const std::wstring& strKey);
void PressKey(const std::wstring& strKey);

POINT CenterOf(const RECT& rc);
