#pragma once

#include <windows.h>

// Control ids of the panel dialog.
enum PanelControl : int {
    IdBrightnessCombo = 1000,
    IdAttackRankCombo = 1001,
    IdGuardRankCombo = 1002,
    IdAttackModifierCombo = 1003,
    IdGuardModifierCombo = 1004,
    IdNameGrid = 1005,
    IdEndButton = 1007,
    IdTechniqueButton = 1008,
    IdSwapButton = 1009,
};

// Picks an item of another process's drop-down combo box the way a person
// does: a click opens its list, a click on the item chooses it. False when the
// list did not open or the selection did not follow.
bool ChooseComboItem(HWND hCombo, int nItem);

// The screen point at the middle of a cell of the panel's name grid (caller
// column: the data column behind the zero-width leading one).
POINT NameGridCellCenter(HWND hGrid, int nRow, int nColumn);
