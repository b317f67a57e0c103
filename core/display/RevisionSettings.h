#pragma once

#include <cstdint>

// The panel's overrides; 0 everywhere means "follow the game".
struct RevisionSettings {
    std::int32_t brightness = 0;      // 1 明るい, 2 薄明, 3 暗い
    std::int32_t attackRank = 0;      // 1..5
    std::int32_t guardRank = 0;       // 1..5
    std::int32_t attackModifier = 0;  // 1 強化, 2 通常, 3 弱化
    std::int32_t guardModifier = 0;   // same as attackModifier
};

// Stores value into the numbered setting (0 brightness, 1 attackRank,
// 2 guardRank, 3 attackModifier, 4 guardModifier) when it is in that setting's
// range; both are taken as unsigned, so negative values are out of range.
// False when nothing was changed.
bool ApplyRevisionSetting(RevisionSettings& revision, std::uint64_t setting, std::uint64_t value);
