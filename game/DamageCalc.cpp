#include "DamageCalc.h"

#include "ActionList.h"
#include "DecimalText.h"
#include "TableError.h"

#include <algorithm>
#include <limits>

namespace {

// Added to the index when the attacker is a genma: [attacker group - 1][guard
// group], guard group 0 when the guard is not a genma.
constexpr std::int32_t GroupRevisionTable[4][5] = {
    {0, -4, 8, 0, -9},
    {0, -9, -4, 8, 0},
    {0, 0, -9, -4, 8},
    {0, 8, 0, -9, -4},
};

// A genma-user attacker gets this whatever the guard.
constexpr std::int32_t UserGroupRevision = 6;

constexpr std::int32_t GrowingDirectionBonus[DirectionCount] = {0, 1, 3, 4};  // 前 斜 斜 後
constexpr std::int32_t FlatDirectionBonus = 4;
constexpr int BehindColumn = 3;

std::int32_t DirectionBonus(std::int32_t directionMode, std::int32_t nColumn)
{
    if (directionMode == 1 && nColumn >= 0 && nColumn < DirectionCount) {
        return GrowingDirectionBonus[nColumn];
    }
    if (directionMode == 2) {
        return FlatDirectionBonus;
    }
    return 0;
}

std::int32_t Saturate(std::int64_t n)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A side whose stats can be looked up: a genma-user or a genma at a known level.
bool IsCalculable(const SideState& side)
{
    UnitStats stats;
    return StatsOf(side, stats);
}

void FillDamageCells(const SideState& attacker, const SideState& guard, const TechniqueInfo& technique,
                     ActionResult& result)
{
    std::int32_t indices[DirectionCount];
    for (int j = 0; j < DirectionCount; ++j) {
        indices[j] = InteractionIndex(attacker, guard, technique, j);
    }
    result.cells.clear();
    result.cells.resize(DamageRowCount);
    for (int r = 0; r < DamageRowCount; ++r) {
        for (int j = 0; j < DirectionCount; ++j) {
            std::wstring& strCell = result.cells[r][j];
            if (technique.directionMode == 2 && j != BehindColumn) {
                strCell.clear();
                continue;
            }
            const std::int32_t rate = RateFigure(technique.calcKind + r, indices[j]);
            if (rate == 10) {
                strCell = L"★";
            } else {
                AssignDecimal(strCell, rate);
            }
        }
    }
}

}  // namespace

std::int32_t CalcClassOf(std::int32_t calcKind, std::int32_t calcTableIndex)
{
    switch (calcKind) {
    case CalcKindNothing:
        return CalcClassNothing;
    case 0:
    case 1:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        return CalcClassSupport;
    case 2:
    case 3:
    case 4:
        return CalcClassStatus;
    case CalcKindDamage:
        if (calcTableIndex == CalcTableAttack) {
            return CalcClassPhysical;
        }
        if (calcTableIndex == CalcTableMagicAttack) {
            return CalcClassMagic;
        }
        break;
    default:
        break;
    }
    RaiseTableError();
}

std::int32_t CalcClassOf(const TechniqueInfo& technique)
{
    return CalcClassOf(technique.calcKind, technique.calcTableIndex);
}

std::int32_t GenmaGroupOf(const SideState& side)
{
    if (side.kind != UnitKindGenma || side.index < 0 || side.index >= GenmaCount) {
        return 0;
    }
    return side.index / 8 + 1;
}

std::int32_t InteractionIndex(const SideState& attacker, const SideState& guard, const TechniqueInfo& technique,
                              std::int32_t nColumn)
{
    UnitStats sa{};
    UnitStats sd{};
    StatsOf(attacker, sa);  // a side without stats counts as all zero; callers check first
    StatsOf(guard, sd);

    std::int64_t index = 0;
    switch (technique.calcTableIndex) {
    case CalcTableAttack:
    case CalcTableAttackStatus:
        index = std::int64_t{sa.attack} - guard.abilityRevision - guard.lightRevision - sd.defence;
        break;
    case CalcTableMagicAttack:
        index = std::int64_t{sa.magicAttack} - guard.abilityRevision - guard.lightRevision - sd.magicDefence;
        break;
    default:
        return -1;
    }
    index += DirectionBonus(technique.directionMode, nColumn);
    if (attacker.kind == UnitKindGenma) {
        const std::int32_t group = GenmaGroupOf(attacker);
        index += group > 0 ? GroupRevisionTable[group - 1][GenmaGroupOf(guard)] : 0;
    } else {
        index += UserGroupRevision;
    }
    index += std::int64_t{attacker.abilityRevision} + attacker.lightRevision + technique.indexBonus;
    return Saturate(index);
}

bool ComputeDamage(std::int32_t nPosition, const SideState& attacker, const SideState& guard, ActionResult& result)
{
    if (attacker.kind == UnitKindNone || guard.kind == UnitKindNone) {
        return false;
    }
    if (!IsCalculable(attacker) || !IsCalculable(guard)) {
        return false;
    }
    ActionEntry entry{};
    if (!ActionAt(attacker, nPosition, entry)) {
        return false;
    }
    const TechniqueInfo& technique = TechniqueTable[entry.technique];
    const std::int32_t calcClass = CalcClassOf(technique);

    if (technique.calcKind == CalcKindDamage) {
        // Of a genma-user's magic only the chosen one is shown.
        if (calcClass == CalcClassMagic && IsGenmaUserKind(attacker.kind) &&
            SelectablePosition(attacker, entry.technique) != attacker.techniqueChoice) {
            return false;
        }
        result.calcClass = calcClass;
        FillDamageCells(attacker, guard, technique, result);
        return true;
    }

    if (calcClass != CalcClassStatus) {
        return false;  // support and "nothing" actions have no figure against the guard
    }
    result.calcClass = CalcClassStatus;
    AssignDecimal(result.effectText, RateFigure(technique.calcKind, InteractionIndex(attacker, guard, technique, 0)));
    return true;
}
