#pragma once

#include "UnitStats.h"

#include <cstdint>

// Brightness kinds of a map: the light changes with the in-game hour, or it
// stays as named.
enum : std::int32_t {
    BrightnessVarying = 0,
    BrightnessAlwaysBright = 1,
    BrightnessAlwaysTwilight = 2,
    BrightnessAlwaysDark = 3,
};

// Map-level settings that hold for a whole battle. The defaults are the
// overlay's value before the game was ever read.
struct MapInfo {
    std::int32_t redUser = -1;                        // genma-user index 0..25 of the red team (紅組)
    std::int32_t blueUser = 0;                        // the same for the blue team (蒼組)
    std::int32_t redRank = 0;                         // 段 1..50
    std::int32_t blueRank = 0;                        // 段 1..50
    std::int64_t startTime = 0;                       // calendar seconds of the battle's start on the in-game clock
    std::int32_t brightnessKind = BrightnessVarying;  // 変動, 常に明るい, 常に薄明, 常に暗い

    // Each genma-user's five stats as the game holds them. The flag says they
    // were read for the current genma-user of that team; a failed read or
    // settings entered by hand clear it. GameStatsOfUser decides when the
    // figures take these stats instead of the table row of the rank.
    UnitStats redStats{};
    UnitStats blueStats{};
    bool redStatsFromGame = false;
    bool blueStatsFromGame = false;
};
