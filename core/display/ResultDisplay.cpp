/*
 * Builds one display pass as a value: a cleared frame is filled with titles, action rows and
 * damage tables, then handed back. The rules class turns each stored side into an effective one,
 * with the panel's overrides applied to its revisions and rank, and the display class feeds those
 * effective sides to the recovery and damage calculations. Titles and colours start from the
 * stored side and ask the same rules for the single values they need. The attack side has to be
 * shown before the damage, because the damage step overwrites effect cells that the attack side's
 * rows have filled.
 */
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
    // Settings 1 and 3 replace the game's revision instead of adding to it: a game value of -4
    // under modifier 1 becomes +4, not 0.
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

// A kind that is neither a genma-user nor a genma gives an empty string, so an empty side's title
// simply has no name.
const wchar_t* UnitName(const SideState& state)
{
    if (IsGenmaUserKind(state.kind))
        return GenmaUserName(state.index);
    if (state.kind == UnitKindGenma)
        return GenmaName(state.index);
    return L"";
}

}  // namespace

OverlayFrame ClearedFrame()
{
    OverlayFrame frame;
    for (FrameDamageTable* pTable : {&frame.upper, &frame.lower})
        for (int nRow = 0; nRow < DamageTableRows; ++nRow)
            pTable->texts[nRow][0] = ReductionRowLabels[nRow];
    return frame;
}

DisplayParts AllPartsOf(const SideState& attack, const SideState& guard)
{
    DisplayParts parts;
    parts.attack = attack.kind != UnitKindNone;
    parts.guard = guard.kind != UnitKindNone;
    parts.damage = parts.attack && parts.guard;
    return parts;
}

OverlayFrame ComposeFrame(const DisplayInputs& inputs, const DisplayParts& parts)
{
    // The display starts from a cleared frame, so a part that is not asked for comes out empty.
    CResultDisplay display(inputs);
    if (parts.attack)
        display.ShowAttackSide();
    if (parts.guard)
        display.ShowGuardSide();
    if (parts.damage)
        display.ShowDamage();  // its status effects replace the attack side's
    // Frame() refers into the local display; returning by value copies the frame out before the
    // display is destroyed.
    return display.Frame();
}

std::int32_t CDisplayRules::ModifierOf(Side side) const
{
    return side == Side::Attack ? m_In.revision.attackModifier : m_In.revision.guardModifier;
}

std::int32_t CDisplayRules::RankSettingOf(Side side) const
{
    return side == Side::Attack ? m_In.revision.attackRank : m_In.revision.guardRank;
}

void CResultDisplay::ApplySideColors(Side side)
{
    FrameTitle& title = side == Side::Attack ? m_Frame.attackTitle : m_Frame.guardTitle;
    const SideState& state = StateOf(side);
    // Without this test modifier 1 would give an empty side +4 and colour its title red.
    if (state.kind != UnitKindNone) {
        const std::int32_t ability = ModifiedRevision(ModifierOf(side), state.abilityRevision);
        if (ability > 0)
            title.crText = DisplayRed;
        else if (ability < 0)
            title.crText = DisplayBlue;
    }
    // No test of the kind is needed here: the light revision is 0 for everything but a genma, and
    // the back then stays white.
    const std::int32_t light = GetEffectiveLightRevision(state);
    if (light > 0)
        title.crBack = DisplayLightRed;
    else if (light < 0)
        title.crBack = DisplayLightBlue;
}

void CResultDisplay::ShowAttackSide()
{
    ApplySideColors(Side::Attack);
    m_Frame.attackTitle.text = TitleOf(Side::Attack);

    const SideState effective = GetEffectiveSide(Side::Attack);
    ActionResult row;
    // The row limit is tested first, so a longer action list never writes past the table. The loop
    // ends at the first position RecoveryRow refuses, and the rows after it keep the texts they
    // had.
    for (int i = 0; i < ActionTableRows && RecoveryRow(i, effective, row); ++i)
        m_Frame.actions[i] = {row.name, row.stayText, row.moveText, row.effectText};
}

void CResultDisplay::ShowGuardSide()
{
    ApplySideColors(Side::Guard);
    m_Frame.guardTitle.text = TitleOf(Side::Guard);
}

std::wstring CDisplayRules::TitleOf(Side side) const
{
    const SideState& state = StateOf(side);
    // "【name(technique)】" or "【name rank】", the brackets only when pinned;
    // a guard with a technique to choose is titled by its name alone.
    CTitleBuffer<TitleCapacity> title;
    std::wstring strTechnique;
    if (state.pinned)
        title.Append(L"【");
    title.Append(UnitName(state));
    // False leads to the rank; true on the guard side falls past both branches, so neither is
    // added. The buffer holds 63 characters, so an overlong title loses its end, the closing
    // bracket first.
    if (!SelectableTechniqueName(state, strTechnique))
        title.AppendNumber(GetEffectiveRank(side, state));
    else if (side == Side::Attack)
        title.Append(L"(").Append(strTechnique.c_str()).Append(L")");
    if (state.pinned)
        title.Append(L"】");
    return title.GetText();
}

void CResultDisplay::FillDamageTable(FrameDamageTable& table, const ActionResult& result) const
{
    // A reduction row outside the table leaves highlightRow as it was, which is -1 in a cleared
    // frame, so no row turns green.
    if (m_In.guard.reductionRow >= 0 && m_In.guard.reductionRow < DamageTableRows)
        table.highlightRow = m_In.guard.reductionRow;
    // The smaller height keeps both row indexes in range even when the result and the table differ
    // in rows.
    const int nCellRows = std::min(DamageTableRows, static_cast<int>(result.cells.size()));
    // Direction n of the result goes to column n + 1, because column 0 holds the row label.
    for (int nRow = 0; nRow < nCellRows; ++nRow)
        for (int nColumn = 1; nColumn <= DirectionCount; ++nColumn)
            table.texts[nRow][nColumn] = result.cells[nRow][nColumn - 1];
}

void CResultDisplay::ShowDamage()
{
    const SideState attacker = GetEffectiveSide(Side::Attack);
    const SideState guard = GetEffectiveSide(Side::Guard);
    ActionResult result;
    // Several damage results of one class overwrite each other: the last stands.
    const std::int32_t nActions = ActionCount(attacker);
    for (std::int32_t i = 0; i < nActions; ++i) {
        // A skipped action writes nothing, so the tables keep what an earlier action put there.
        if (!ComputeDamage(i, attacker, guard, result))
            continue;
        switch (result.calcClass) {
        case CalcClassStatus:
            // The loop runs over all of the attacker's actions, not just the table's rows. A
            // status effect past the last row is dropped, while physical and magic results from
            // such positions still reach their tables.
            if (i < ActionTableRows)
                m_Frame.actions[i][3] = result.effectText;
            break;
        case CalcClassPhysical:
            FillDamageTable(m_Frame.upper, result);
            break;
        case CalcClassMagic:
            FillDamageTable(m_Frame.lower, result);
            break;
        default:
            break;
        }
    }
}

SideState CDisplayRules::GetEffectiveSide(Side side) const
{
    const SideState& state = StateOf(side);
    const std::int32_t modifier = ModifierOf(side);
    // Working on a copy leaves the cached side untouched and carries over what no setting changes,
    // such as the index, the reduction row and the technique choice.
    SideState effective = state;
    effective.lightRevision = GetEffectiveLightRevision(state);
    effective.abilityRevision = state.kind == UnitKindNone ? 0 : ModifiedRevision(modifier, state.abilityRevision);
    // Only a genma has its speed revised: under modifier 1 a genma-user gets ability +4 but speed
    // 0.
    effective.speedRevision = state.kind == UnitKindGenma ? ModifiedRevision(modifier, state.speedRevision) : 0;
    effective.rank = GetEffectiveRank(side, state);
    effective.statsFromGame = GameStatsOfUser(m_In.map, state.kind, state.index, effective.gameStats);
    return effective;
}

std::int32_t CDisplayRules::GetEffectiveLightRevision(const SideState& state) const
{
    if (state.kind != UnitKindGenma)
        return 0;
    switch (m_In.revision.brightness) {
    case 0:
        return state.lightRevision;  // as read from the game's light
    case 1:
    case 2:
    case 3:
        // A chosen brightness replaces the light read from the game: the revision is worked out
        // again for this genma's index.
        return LightRevision(m_In.revision.brightness, nullptr, state.index);
    default:
        return 0;
    }
}

std::int32_t CDisplayRules::GetEffectiveRank(Side side, const SideState& state) const
{
    switch (state.kind) {
    case UnitKindNone:
        return 0;
    case UnitKindRedUser:
        return m_In.map.redRank;
    case UnitKindBlueUser:
        return m_In.map.blueRank;
    default:
        break;
    }
    // Only kinds other than an empty side and the two teams' users get here, so the panel's rank
    // setting has no effect on a genma-user.
    const std::int32_t setting = RankSettingOf(side);
    if (setting == 0)
        return state.rank;
    // Setting 2 turns a stored rank of 5 into 2; a setting outside 1..5, such as 6 or -1, gives 0
    // and not the stored rank.
    return setting >= 1 && setting <= 5 ? setting : 0;
}
