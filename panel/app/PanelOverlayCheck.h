#pragma once

#include "Handle.h"

#include <windows.h>

// True when hWnd is a window of the process that started this one. The
// panel takes the overlay's window only from the overlay that started it,
// so no other program can make the panel send its requests elsewhere.
bool IsWindowOfParentProcess(HWND hWnd);

// The process that started this one, opened to wait for its end; null when
// it cannot be told apart: none is known, it may not be opened, or its id
// now belongs to a process younger than this one.
CHandle OpenParentProcess();
