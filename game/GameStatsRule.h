#pragma once

#include "MapInfo.h"
#include "UnitStats.h"

#include <cstdint>

// True when every stat lies in the range of the game's own values.
bool ArePossibleStats(const UnitStats& stats);

// The stats a genma-user side of the given kind (1 red, 2 blue) and index is
// calculated with instead of its table row: its team's stats as read from the
// game, when they belong to this genma-user, are possible and match no row of
// its table (the rank then falls back to 1, whose row would be wrong). False,
// stats untouched, in every other case: the table row of the rank stands.
bool GameStatsOfUser(const MapInfo& map, std::int32_t kind, std::int32_t index, UnitStats& stats);
