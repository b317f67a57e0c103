#pragma once

#include "PanelIds.h"

#include <windows.h>

// Control ids of the panel dialog, as the program's template gives them.
enum PanelControl : int {
    IdBrightnessCombo = IDC_BRIGHTNESS,
    IdAttackRankCombo = IDC_ATTACK_RANK,
    IdGuardRankCombo = IDC_GUARD_RANK,
    IdAttackModifierCombo = IDC_ATTACK_MODIFIER,
    IdGuardModifierCombo = IDC_GUARD_MODIFIER,
    IdNameGrid = IDC_GENMA_NAMES,
    IdEndButton = IDC_EXIT,
    IdTechniqueButton = IDC_CHANGE_MAGIC,
    IdSwapButton = IDC_SWAP_SIDES,
};

// Picks an item of another process's drop-down combo box the way a person
// does: a click opens its list, a click on the item chooses it. False when the
// list did not open or the selection did not follow.
bool ChooseComboItem(HWND hCombo, int nItem);

// The screen point at the middle of a cell of the panel's name grid (caller
// column: the data column behind the zero-width leading one).
POINT NameGridCellCenter(HWND hGrid, int nRow, int nColumn);
