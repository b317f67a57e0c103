#pragma once

#include "ActionResult.h"
#include "GameTables.h"
#include "SideState.h"

#include <cstdint>

// Calculation class of a technique (CalcClassNothing .. CalcClassMagic). An
// invalid pair raises the table error (TableError.h).
std::int32_t CalcClassOf(std::int32_t calcKind, std::int32_t calcTableIndex);
std::int32_t CalcClassOf(const TechniqueInfo& technique);

// Genma group 1..4 of a genma side, 0 for any other side.
std::int32_t GenmaGroupOf(const SideState& side);

// Rate-table index of technique against the guard for direction column
// nColumn (0..3). Sums are formed without overflow; the result saturates to
// the int32 range.
std::int32_t InteractionIndex(const SideState& attacker, const SideState& guard, const TechniqueInfo& technique,
                              std::int32_t nColumn);

// Fills calcClass and either effectText (status) or cells (damage) for the
// attacker's action at nPosition; false when there is nothing to show.
bool ComputeDamage(std::int32_t nPosition, const SideState& attacker, const SideState& guard, ActionResult& result);
