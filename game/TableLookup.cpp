#include "GameTables.h"

#include <algorithm>

const wchar_t* GenmaName(int nIndex)
{
    return (nIndex >= 0 && nIndex < GenmaCount) ? GenmaNameTable[nIndex] : L"";
}

const wchar_t* GenmaUserName(int nIndex)
{
    return (nIndex >= 0 && nIndex < GenmaUserCount) ? GenmaUserNameTable[nIndex] : L"";
}

bool StatsOf(std::int32_t kind, std::int32_t index, std::int32_t level, UnitStats& stats)
{
    if (IsGenmaUserKind(kind)) {
        if (index < 0 || index >= GenmaUserCount || level < 1 || level > UserRankCount) {
            return false;
        }
        stats = UserStatsTable[index][level - 1];
        return true;
    }
    if (kind == UnitKindGenma) {
        if (index < 0 || index >= GenmaCount || level < 1 || level > GenmaLevelCount) {
            return false;
        }
        stats = GenmaStatsTable[index][level - 1];
        return true;
    }
    return false;
}

bool StatsOf(const SideState& side, UnitStats& stats)
{
    if (!StatsOf(side.kind, side.index, side.rank, stats)) {
        return false;
    }
    // The game's own stats of a genma-user replace a row that only stands in for them.
    if (side.statsFromGame && IsGenmaUserKind(side.kind)) {
        stats = side.gameStats;
    }
    return true;
}

std::int32_t RecoveryFigure(std::int32_t row, std::int64_t column)
{
    if (row < 0 || row >= RecoveryRowCount) {
        return 0;
    }
    const std::int64_t clamped = std::clamp<std::int64_t>(column, 0, RecoveryColumnCount - 1);
    return RecoveryTable[row][clamped];
}

std::int32_t RateFigure(std::int32_t row, std::int64_t index)
{
    if (row < 0 || row >= RateRowCount) {
        return 0;
    }
    const std::int64_t clamped = std::clamp<std::int64_t>(index, RateIndexMin, RateIndexMax);
    return RateTableValues[static_cast<std::size_t>(RateColumnCount * row + (clamped - RateIndexMin))];
}

bool IsSelectableTechnique(std::int32_t technique)
{
    if (technique < 0 || technique >= TechniqueCount) {
        return false;
    }
    const TechniqueInfo& info = TechniqueTable[technique];
    return info.calcKind == CalcKindDamage && info.calcTableIndex == CalcTableMagicAttack;
}
