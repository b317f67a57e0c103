#pragma once

#include "OverlayFigures.h"
#include "OverlayIds.h"

#include <windows.h>

// Control ids of the overlay dialog, as the program's template gives them.
enum OverlayControl : int {
    IdActionTable = IDC_ACTION_TABLE,
    IdUpperTable = IDC_UPPER_DAMAGE_TABLE,
    IdLowerTable = IDC_LOWER_DAMAGE_TABLE,
    IdAttackLabel = IDC_ATTACK_LABEL,
    IdGuardLabel = IDC_GUARD_LABEL,
};

// The figures in the overlay's real controls, read from this process. The
// tables' data columns sit behind a zero-width leading list column.
OverlayFigures ReadOverlayFigures(HWND hOverlay);
