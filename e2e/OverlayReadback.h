#pragma once

#include "OverlayFigures.h"

#include <windows.h>

// Control ids of the overlay dialog.
enum OverlayControl : int {
    IdActionTable = 1000,
    IdUpperTable = 1001,
    IdLowerTable = 1002,
    IdAttackLabel = 1003,
    IdGuardLabel = 1004,
};

// The figures in the overlay's real controls, read from this process. The
// tables' data columns sit behind a zero-width leading list column.
OverlayFigures ReadOverlayFigures(HWND hOverlay);
