#include "RecoveryCalc.h"

#include "ActionList.h"
#include "DamageCalc.h"
#include "DecimalText.h"
#include "GameTables.h"

namespace {

void AssignRecovery(std::wstring& strText, const SideState& side, std::int32_t row)
{
    UnitStats stats;
    if (row < 0 || !StatsOf(side, stats)) {
        strText = L"-";
        return;
    }
    AssignDecimal(strText, RecoveryFigure(row, std::int64_t{stats.speed} + side.speedRevision));
}

void AssignEffect(std::wstring& strText, const SideState& side, std::int32_t technique)
{
    if (technique < 0 || technique >= TechniqueCount) {
        strText.clear();
        return;
    }
    const TechniqueInfo& info = TechniqueTable[technique];
    if (info.calcKind == CalcKindNothing ||
        (info.calcTableIndex != CalcTableOwnMagic && info.calcTableIndex != CalcTableOwnMagicAlso)) {
        strText.clear();  // nothing, or a damage or status technique
        return;
    }
    if (technique == TechniqueBodhisattva) {
        strText = L"★";
        return;
    }
    UnitStats stats;
    if (!StatsOf(side, stats)) {
        strText.clear();
        return;
    }
    const std::int64_t index =
        std::int64_t{info.indexBonus} + side.abilityRevision + side.lightRevision + stats.magicAttack;
    AssignDecimal(strText, RateFigure(info.calcKind, index));
}

}  // namespace

bool RecoveryRow(std::int32_t nPosition, const SideState& side, ActionResult& result)
{
    UnitStats stats;
    if (side.kind < UnitKindRedUser || side.kind > UnitKindGenma || !StatsOf(side, stats)) {
        return false;
    }
    ActionEntry entry{};
    if (!ActionAt(side, nPosition, entry)) {
        return false;
    }
    const TechniqueInfo& technique = TechniqueTable[entry.technique];
    result.name = technique.name;
    result.calcClass = CalcClassOf(technique);
    AssignRecovery(result.stayText, side, entry.stayRow);
    AssignRecovery(result.moveText, side, entry.moveRow);
    AssignEffect(result.effectText, side, entry.technique);
    return true;
}

std::wstring RecoveryText(const SideState& side, std::int32_t row)
{
    std::wstring strText;
    AssignRecovery(strText, side, row);
    return strText;
}

std::wstring EffectText(const SideState& side, std::int32_t technique)
{
    std::wstring strText;
    AssignEffect(strText, side, technique);
    return strText;
}
