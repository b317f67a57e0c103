#pragma once

#include <cstdint>

// Five stats of one unit at one level, in the game's order. The game's own
// values all lie in UnitStatMin..UnitStatMax.
struct UnitStats {
    std::int32_t attack;
    std::int32_t defence;
    std::int32_t magicAttack;
    std::int32_t magicDefence;
    std::int32_t speed;
};

constexpr std::int32_t UnitStatMin = 1;
constexpr std::int32_t UnitStatMax = 26;
