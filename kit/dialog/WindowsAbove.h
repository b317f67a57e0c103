// What lies above a window in the z-order, for a window that must stay in
// front without asking the system for the top place on every tick.
#pragma once

#include <windows.h>

#include <initializer_list>

// Whether the desktop composition keeps hWnd off the screen though it is
// visible (cloaked: on another virtual desktop, a suspended app's window).
using CloakedQuery = bool (*)(HWND hWnd);
bool IsCloaked(HWND hWnd);

// True when a visible window above hWnd in the z-order covers part of it on
// the screen. A window shown with an empty window region covers nothing; one
// with a region covers its region's bounds. Cloaked windows and click-through
// layered windows (other overlays, the text-input host) cover nothing either:
// the player sees through them or not at all.
bool IsCoveredFromAbove(HWND hWnd, CloakedQuery isCloaked = IsCloaked);

// True when the foreground window belongs to the process of one of the given
// windows (null ones are passed over).
bool IsForegroundInProcessOf(std::initializer_list<HWND> windows);
// True when hWnd belongs to the process of one of the given windows.
bool IsWindowInProcessOf(HWND hWnd, std::initializer_list<HWND> windows);
