#pragma once

#include "SideState.h"
#include "UnitStats.h"

#include <array>
#include <cstdint>

// The target game's unit and technique data, built in as constant tables.

constexpr int GenmaCount = 32;
constexpr int GenmaUserCount = 26;
constexpr int GenmaLevelCount = 5;
constexpr int UserRankCount = 50;
constexpr int TechniqueCount = 41;
constexpr int RecoveryRowCount = 11;
constexpr int RecoveryColumnCount = 29;
constexpr int RateRowCount = 15;
constexpr int RateIndexMin = -43;
constexpr int RateIndexMax = 50;
constexpr int RateColumnCount = RateIndexMax - RateIndexMin + 1;  // 94

// Special values of ActionEntry::technique.
constexpr std::int32_t TechniqueEnd = -1;          // end of an own-action list
constexpr std::int32_t SlotOwnFirst = 88;          // the unit's own (first) action(s)
constexpr std::int32_t SlotOwnFurther = 99;        // a genma-user's further own actions
constexpr std::int32_t TechniqueBodhisattva = 29;  // "菩薩掌": effect shown as ★

// Special values of TechniqueInfo::calcKind; 0..9 name a rate-table row.
constexpr std::int32_t CalcKindNothing = -1;
constexpr std::int32_t CalcKindDamage = 10;  // damage table from rate rows 10..14

// Values of TechniqueInfo::calcTableIndex: which stats a figure compares.
constexpr std::int32_t CalcTableOwnMagic = 0;      // the user's own magic attack (support figure)
constexpr std::int32_t CalcTableAttack = 1;        // attack against the guard's defence
constexpr std::int32_t CalcTableMagicAttack = 2;   // magic attack against the guard's magic defence
constexpr std::int32_t CalcTableAttackStatus = 3;  // as CalcTableAttack, for a status added to an attack
constexpr std::int32_t CalcTableOwnMagicAlso = 4;  // as CalcTableOwnMagic

struct TechniqueInfo {
    const wchar_t* name;
    const wchar_t* subName;
    std::int32_t calcKind;        // CalcKindNothing, 0..9 effect/status rate row, CalcKindDamage
    std::int32_t calcTableIndex;  // CalcTableOwnMagic .. CalcTableOwnMagicAlso
    std::int32_t directionMode;   // 0 none, 1 growing with direction, 2 flat +4 behind only
    std::int32_t indexBonus;      // added to the rate-table index
};

struct ActionEntry {
    std::int32_t technique;  // TechniqueTable number, or TechniqueEnd / SlotOwnFirst / SlotOwnFurther
    std::int32_t stayRow;    // RecoveryTable row for 留, -1 none
    std::int32_t moveRow;    // RecoveryTable row for 移, -1 none
};

extern const wchar_t* const GenmaNameTable[GenmaCount];
extern const wchar_t* const GenmaUserNameTable[GenmaUserCount];
extern const std::int32_t LightTypeTable[GenmaCount];  // 0 neutral, 1 light, 2 darkness
extern const TechniqueInfo TechniqueTable[TechniqueCount];

extern const ActionEntry GenmaActionSlots[3];
extern const ActionEntry GenmaOwnActions[GenmaCount][2];
extern const ActionEntry UserActionSlots[9];
extern const ActionEntry UserOwnActions[GenmaUserCount][4];

extern const UnitStats GenmaStatsTable[GenmaCount][GenmaLevelCount];
// Generated at build time from game/data/user_stats.csv.
extern const UnitStats UserStatsTable[GenmaUserCount][UserRankCount];

extern const std::int32_t RecoveryTable[RecoveryRowCount][RecoveryColumnCount];
// Row r, index i (-43..50) is at RateTableValues[RateColumnCount * r + i + 43].
extern const std::array<std::int32_t, RateRowCount * RateColumnCount> RateTableValues;

// Names; an index outside the table gives "".
const wchar_t* GenmaName(int nIndex);
const wchar_t* GenmaUserName(int nIndex);

// Stats of a unit: kinds 1 and 2 read UserStatsTable[index][level - 1], kind 3
// GenmaStatsTable[index][level - 1]. Any other kind, or an index or level
// outside the table, yields nothing (false, stats untouched).
bool StatsOf(std::int32_t kind, std::int32_t index, std::int32_t level, UnitStats& stats);
// By kind, index and rank; a genma-user side with statsFromGame set yields its
// gameStats instead of the row it has.
bool StatsOf(const SideState& side, UnitStats& stats);

// Recovery figure; a column outside 0..28 reads the nearest end of the row.
// A row outside 0..10 gives 0.
std::int32_t RecoveryFigure(std::int32_t row, std::int64_t column);

// Rate figure; an index outside -43..50 reads the nearest end of the row.
// A row outside 0..14 gives 0.
std::int32_t RateFigure(std::int32_t row, std::int64_t index);

// A magic damage technique, among which a genma-user's shown one is chosen.
bool IsSelectableTechnique(std::int32_t technique);
