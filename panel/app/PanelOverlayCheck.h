#pragma once

#include <windows.h>

// True when hWnd is a window of the process that started this one. The
// panel takes the overlay's window only from the overlay that started it,
// so no other program can make the panel send its requests elsewhere.
bool IsWindowOfParentProcess(HWND hWnd);
