#pragma once

#include "TargetInfo.h"
#include "UnitStats.h"

#include <cstdint>

// The cached attack or guard side. The first eight fields copy TargetInfo;
// an effective side (panel overrides applied) has the same shape and is what
// the calculations take.
struct SideState {
    std::int32_t kind = UnitKindNone;
    std::int32_t index = -1;
    std::int32_t lightRevision = 0;
    std::int32_t abilityRevision = 0;
    std::int32_t speedRevision = 0;
    std::int32_t rank = 0;
    std::int32_t techniqueChoice = 0;  // position among the genma-user's selectable techniques
    std::int32_t reductionRow = 0;
    std::int64_t time = 0;
    bool pinned = false;

    // Set only in an effective side: a genma-user whose stats the game gave
    // but no table row holds is calculated with these (see StatsOf).
    bool statsFromGame = false;
    UnitStats gameStats{};
};
