#pragma once

#include "SideState.h"
#include "TargetInfo.h"

#include <cstdint>

// True when side already shows target: for an empty target when the side is
// empty, otherwise when every decoded field but the time agrees.
bool SameTarget(const SideState& side, const TargetInfo& target);

// Copies the decoded fields and the time of target into side.
void StoreTarget(SideState& side, const TargetInfo& target, std::int32_t choice, bool pinned);

// Empties side; the other fields keep their values.
void ResetSide(SideState& side);
