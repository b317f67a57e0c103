#include "ResultDisplay.h"

#include "ActionList.h"
#include "ActionResult.h"
#include "DamageCalc.h"
#include "GameStatsRule.h"
#include "GameTables.h"
#include "RecoveryCalc.h"
#include "SnapshotDecoder.h"
#include "TitleBuffer.h"

#include <algorithm>
#include <string>

namespace {

// The revision a modifier setting makes of the game's: 0 follows the game,
// 1 強化, 2 通常, 3 弱化; anything else counts as none.
std::int32_t ModifiedRevision(std::int32_t modifier, std::int32_t gameRevision)
{
    switch (modifier) {
    case 0:
        return gameRevision;
    case 1:
        return +4;
    case 3:
        return -4;
    default:
        return 0;
    }
}

const wchar_t* UnitName(const SideState& state)
{
    if (IsGenmaUserKind(state.kind))
        return GenmaUserName(state.index);
    if (state.kind == UnitKindGenma)
        return GenmaName(state.index);
    return L"";
}

}  // namespace

CResultDisplay::CResultDisplay(const ResultViews& views, const SideState& attack, const SideState& guard,
                               const RevisionSettings& revision, MapInfo& map, CReadSource& source)
    : m_Views(views), m_Attack(attack), m_Guard(guard), m_Revision(revision), m_MapInfo(map), m_Source(source)
{}

std::int32_t CResultDisplay::ModifierOf(Side side) const
{
    return side == Side::Attack ? m_Revision.attackModifier : m_Revision.guardModifier;
}

std::int32_t CResultDisplay::RankSettingOf(Side side) const
{
    return side == Side::Attack ? m_Revision.attackRank : m_Revision.guardRank;
}

void CResultDisplay::ClearResults()
{
    for (CLabelView* pLabel : {&m_Views.attackLabel, &m_Views.guardLabel}) {
        pLabel->SetTextColor(DisplayBlack);
        pLabel->SetBackColor(DisplayWhite);
        pLabel->SetText(L"");
    }
    m_Views.actionTable.ClearCellTexts();  // its name colours stay
    m_Views.upperTable.SetCellsBackColor(DisplayWhite);
    m_Views.lowerTable.SetCellsBackColor(DisplayWhite);
    for (CGridView* pTable : {&m_Views.upperTable, &m_Views.lowerTable}) {
        pTable->ClearCellTexts();
        const int nRows = std::min(pTable->GetRowCount(), DamageTableRows);
        for (int nRow = 0; nRow < nRows; ++nRow)
            pTable->SetCellText(nRow, 0, ReductionRowLabels[nRow]);
    }
}

void CResultDisplay::ApplySideColors(Side side)
{
    CLabelView& label = side == Side::Attack ? m_Views.attackLabel : m_Views.guardLabel;
    const SideState& state = StateOf(side);
    if (state.kind != UnitKindNone) {
        const std::int32_t ability = ModifiedRevision(ModifierOf(side), state.abilityRevision);
        if (ability > 0)
            label.SetTextColor(DisplayRed);
        else if (ability < 0)
            label.SetTextColor(DisplayBlue);
    }
    const std::int32_t light = GetEffectiveLightRevision(state);
    if (light > 0)
        label.SetBackColor(DisplayLightRed);
    else if (light < 0)
        label.SetBackColor(DisplayLightBlue);
}

void CResultDisplay::ShowAttackSide()
{
    ApplySideColors(Side::Attack);

    // "【name(technique)】" or "【name rank】", the brackets only when pinned.
    CTitleBuffer<TitleCapacity> title;
    std::wstring strTechnique;
    if (m_Attack.pinned)
        title.Append(L"【");
    title.Append(UnitName(m_Attack));
    if (SelectableTechniqueName(m_Attack, strTechnique))
        title.Append(L"(").Append(strTechnique.c_str()).Append(L")");
    else
        title.AppendNumber(GetEffectiveRank(Side::Attack, m_Attack));
    if (m_Attack.pinned)
        title.Append(L"】");
    m_Views.attackLabel.SetText(title.GetText());

    const SideState effective = GetEffectiveSide(Side::Attack);
    CGridView& table = m_Views.actionTable;
    ActionResult row;
    for (int i = 0; i < table.GetRowCount() && RecoveryRow(i, effective, row); ++i) {
        table.SetCellText(i, 0, row.name.c_str());
        table.SetCellText(i, 1, row.stayText.c_str());
        table.SetCellText(i, 2, row.moveText.c_str());
        table.SetCellText(i, 3, row.effectText.c_str());
    }
}

void CResultDisplay::ShowGuardSide()
{
    ApplySideColors(Side::Guard);

    // A genma-user with a technique to choose is titled by its name alone.
    CTitleBuffer<TitleCapacity> title;
    std::wstring strTechnique;
    if (m_Guard.pinned)
        title.Append(L"【");
    title.Append(UnitName(m_Guard));
    if (!SelectableTechniqueName(m_Guard, strTechnique))
        title.AppendNumber(GetEffectiveRank(Side::Guard, m_Guard));
    if (m_Guard.pinned)
        title.Append(L"】");
    m_Views.guardLabel.SetText(title.GetText());
}

void CResultDisplay::FillDamageTable(CGridView& table, const ActionResult& result)
{
    const int nRows = table.GetRowCount();
    if (m_Guard.reductionRow >= 0 && m_Guard.reductionRow < nRows)
        table.SetLineBackColor(true, m_Guard.reductionRow, DisplayLightGreen);
    const int nCellRows = std::min(nRows, static_cast<int>(result.cells.size()));
    for (int nRow = 0; nRow < nCellRows; ++nRow)
        for (int nColumn = 1; nColumn <= DirectionCount; ++nColumn)
            table.SetCellText(nRow, nColumn, result.cells[nRow][nColumn - 1].c_str());
}

void CResultDisplay::ShowDamage()
{
    const SideState attacker = GetEffectiveSide(Side::Attack);
    const SideState guard = GetEffectiveSide(Side::Guard);
    ActionResult result;
    // Several damage results of one class overwrite each other: the last stands.
    const std::int32_t nActions = ActionCount(attacker);
    for (std::int32_t i = 0; i < nActions; ++i) {
        if (!ComputeDamage(i, attacker, guard, result))
            continue;
        switch (result.calcClass) {
        case CalcClassStatus:
            if (i < m_Views.actionTable.GetRowCount())
                m_Views.actionTable.SetCellText(i, 3, result.effectText.c_str());
            break;
        case CalcClassPhysical:
            FillDamageTable(m_Views.upperTable, result);
            break;
        case CalcClassMagic:
            FillDamageTable(m_Views.lowerTable, result);
            break;
        default:
            break;
        }
    }
}

SideState CResultDisplay::GetEffectiveSide(Side side)
{
    const SideState& state = StateOf(side);
    const std::int32_t modifier = ModifierOf(side);
    SideState effective = state;
    effective.lightRevision = GetEffectiveLightRevision(state);
    effective.abilityRevision = state.kind == UnitKindNone ? 0 : ModifiedRevision(modifier, state.abilityRevision);
    effective.speedRevision = state.kind == UnitKindGenma ? ModifiedRevision(modifier, state.speedRevision) : 0;
    effective.rank = GetEffectiveRank(side, state);  // also refreshes the map's stats
    effective.statsFromGame = GameStatsOfUser(m_MapInfo, state.kind, state.index, effective.gameStats);
    return effective;
}

std::int32_t CResultDisplay::GetEffectiveLightRevision(const SideState& state) const
{
    if (state.kind != UnitKindGenma)
        return 0;
    switch (m_Revision.brightness) {
    case 0:
        return state.lightRevision;  // as read from the game's light
    case 1:
    case 2:
    case 3:
        return LightRevision(m_Revision.brightness, nullptr, state.index);
    default:
        return 0;
    }
}

std::int32_t CResultDisplay::GetEffectiveRank(Side side, const SideState& state)
{
    ReadMapInfo(m_Source, m_MapInfo);  // failure: the last known ranks stand
    switch (state.kind) {
    case UnitKindNone:
        return 0;
    case UnitKindRedUser:
        return m_MapInfo.redRank;
    case UnitKindBlueUser:
        return m_MapInfo.blueRank;
    default:
        break;
    }
    const std::int32_t setting = RankSettingOf(side);
    if (setting == 0)
        return state.rank;
    return setting >= 1 && setting <= 5 ? setting : 0;
}
