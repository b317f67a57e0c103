#pragma once

#include "ActionResult.h"
#include "MapInfo.h"
#include "RevisionSettings.h"
#include "Side.h"
#include "SideState.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The units one side is matched against: every genma at one level and every
// genma-user of one team at that team's map rank, each pinned as the wheel
// pins it. A roster unit at guard stands on one reduction row.
struct MatchupRoster {
    std::int32_t level = 1;                   // genma 1..5
    std::int32_t userKind = UnitKindRedUser;  // UnitKindRedUser or UnitKindBlueUser
    std::int32_t reductionRow = 0;            // 0..4
};

// What a matchup table is made from: one side fixed in one role, the map and
// the panel's settings as a display pass takes them, the roster, and the
// attack direction whose column is ranked (0..3: 前, 斜, 斜, 後).
struct MatchupInputs {
    const SideState& fixed;
    Side fixedRole;
    const MapInfo& map;
    const RevisionSettings& revision;
    MatchupRoster roster;
    std::int32_t direction = 0;
};

// One roster unit against the fixed side: its best damage action there.
struct MatchupRow {
    SideState side;      // the roster unit as stored; a genma-user attacker with the choice tried
    std::wstring title;  // its label's text in the pair's display
    bool hasFigure = false;
    std::int32_t actionPosition = -1;  // in the attacker's action list; -1 with no figure
    std::wstring actionName;
    std::array<std::wstring, DirectionCount> cells;  // that action's texts in the guard's row
    std::int32_t value = 0;                          // the ranked figure ("★" is 10)
};

// The roster units in roster order: genma 0..31, then genma-users 0..25.
std::vector<SideState> MatchupRosterUnits(const MatchupRoster& roster, const MapInfo& map, Side rosterRole);

// A damage cell's figure: "★" is 10, a number its value; an empty cell has
// none (false).
bool DamageCellFigure(const std::wstring& strCell, std::int32_t& nFigure);

// Every roster unit paired with the fixed side, the pair displayed as a full
// redisplay of those two sides would show it: the action of the pair with the
// highest figure in the guard's row and the direction (ties: the first in
// action order), a genma-user attacker of the roster tried with each of its
// selectable techniques as the chosen one (ties: the first choice). Rows with
// a figure come first, highest first; ties and the rows without a figure keep
// roster order.
std::vector<MatchupRow> ComputeMatchups(const MatchupInputs& inputs);
