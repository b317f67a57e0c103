#pragma once

#include <cstdint>

// Unit kinds shared by TargetInfo and SideState.
enum : std::int32_t {
    UnitKindNone = 0,
    UnitKindRedUser = 1,
    UnitKindBlueUser = 2,
    UnitKindGenma = 3,
};

// True for the two genma-user kinds (red and blue).
constexpr bool IsGenmaUserKind(std::int32_t kind)
{
    return kind == UnitKindRedUser || kind == UnitKindBlueUser;
}

// The unit the game points at, as decoded in one refresh. For kind 0 only
// kind, index (-1) and time are meaningful.
struct TargetInfo {
    std::int32_t kind = UnitKindNone;
    std::int32_t index = -1;           // genma-user 0..25 (kinds 1, 2) or genma 0..31 (kind 3)
    std::int32_t rank = 0;             // 段 1..50 for a genma-user, level 1..5 for a genma
    std::int32_t lightRevision = 0;    // +2, 0, -2 (genma only)
    std::int32_t abilityRevision = 0;  // +4 strengthened, -4 weakened, 0
    std::int32_t speedRevision = 0;    // genma: same as abilityRevision; genma-user: 0
    std::int32_t reductionRow = 0;     // 0..4 for damage percentage 100, 90, 80, 75, 70
    std::int64_t time = 0;             // in-game time as calendar seconds
};
