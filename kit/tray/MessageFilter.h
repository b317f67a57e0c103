// Messages a window takes from programs of a lower integrity level.
#pragma once

#include <windows.h>

// Lets hWnd receive message from programs of a lower integrity level, when
// this program runs elevated. False when the filter could not be set.
bool AllowMessageFromLowerIntegrity(HWND hWnd, UINT message);
