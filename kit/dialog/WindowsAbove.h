// What lies above a window in the z-order, for a window that must stay in
// front without asking the system for the top place on every tick.
#pragma once

#include <windows.h>

// True when a visible window above hWnd in the z-order covers part of it on
// the screen. A window shown with an empty window region covers nothing; one
// with a region covers its region's bounds.
bool IsCoveredFromAbove(HWND hWnd);
