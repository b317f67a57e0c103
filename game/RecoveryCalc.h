#pragma once

#include "ActionResult.h"
#include "SideState.h"

#include <cstdint>
#include <string>

// One row of the action table: name, 留 and 移 recovery and 効 effect of the
// action at nPosition. False when the side has no such action.
bool RecoveryRow(std::int32_t nPosition, const SideState& side, ActionResult& result);

// Text of one recovery figure: "-" for row -1, else the decimal figure.
std::wstring RecoveryText(const SideState& side, std::int32_t row);

// Text of the 効 column: the effect value of a support technique, "★" for
// "菩薩掌", "" for every other action.
std::wstring EffectText(const SideState& side, std::int32_t technique);
