/*
 * Compares a stored side with a decoded target, fills it from one, and empties it.
 */
#include "SideRules.h"

bool SameTarget(const SideState& side, const TargetInfo& target)
{
    // An empty target is settled by the kind alone: a reset side still carries its last unit's
    // rank and revisions, which would fail the full comparison.
    if (target.kind == UnitKindNone)
        return side.kind == UnitKindNone;
    return side.kind == target.kind && side.index == target.index && side.rank == target.rank &&
           side.lightRevision == target.lightRevision && side.abilityRevision == target.abilityRevision &&
           side.speedRevision == target.speedRevision && side.reductionRow == target.reductionRow;
}

void StoreTarget(SideState& side, const TargetInfo& target, std::int32_t choice, bool pinned)
{
    side.kind = target.kind;
    side.index = target.index;
    side.rank = target.rank;
    side.lightRevision = target.lightRevision;
    side.abilityRevision = target.abilityRevision;
    side.speedRevision = target.speedRevision;
    side.reductionRow = target.reductionRow;
    side.time = target.time;
    // The choice and the pin are not part of a target, so each store takes them from the caller.
    side.techniqueChoice = choice;
    side.pinned = pinned;
}

void ResetSide(SideState& side)
{
    side.kind = UnitKindNone;
    side.index = -1;
    side.pinned = false;
}
