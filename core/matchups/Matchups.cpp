/*
 * Ranks a roster of units against one fixed side. Each roster unit takes the role opposite the
 * fixed side, the display's own rules turn the pair into effective sides, and the damage
 * calculation is asked about each of the attacker's actions. The highest figure in the guard's row
 * and the wanted direction becomes the unit's row, and the rows are sorted at the end. Going
 * through the display's rules keeps the figures and titles in line with what the overlay shows for
 * the same pair.
 */
#include "Matchups.h"

#include "ActionList.h"
#include "DamageCalc.h"
#include "GameTables.h"
#include "RecoveryCalc.h"
#include "ResultDisplay.h"
#include "SideRules.h"
#include "TargetInfo.h"

#include <algorithm>
#include <cwchar>

namespace {

// The pair's best damage action: its position, name, cells and figure.
struct BestAction {
    // Still -1 when no action gave a figure; value cannot tell that, since a cell "0" gives the
    // figure 0 as well.
    std::int32_t position = -1;
    std::int32_t value = 0;
    std::wstring name;
    std::array<std::wstring, DirectionCount> cells;
};

// The result refers to both sides, the map and the settings without copying them, so rosterUnit
// and what inputs refers to must outlive it.
DisplayInputs PairOf(const MatchupInputs& inputs, const SideState& rosterUnit)
{
    const bool bFixedAttack = inputs.fixedRole == Side::Attack;
    return {bFixedAttack ? inputs.fixed : rosterUnit, bFixedAttack ? rosterUnit : inputs.fixed, inputs.map,
            inputs.revision};
}

// Of every action the damage calculation gives a damage table for, the one
// with the highest figure in the guard's row and the column; the first of
// equals. The sides are the display's effective ones.
BestAction FindBestAction(const DisplayInputs& pair, std::int32_t nColumn)
{
    const CDisplayRules display(pair);
    const SideState attacker = display.GetEffectiveSide(Side::Attack);
    const SideState guard = display.GetEffectiveSide(Side::Guard);
    const std::int32_t nRow = pair.guard.reductionRow;
    BestAction best;
    // A direction outside the cells ends the search with position -1, before it can index a row.
    if (nColumn < 0 || nColumn >= DirectionCount)
        return best;
    ActionResult result;
    const std::int32_t nActions = ActionCount(attacker);
    for (std::int32_t i = 0; i < nActions; ++i) {
        if (!ComputeDamage(i, attacker, guard, result))
            continue;
        // Status results have no damage table to rank, so they never become the best action.
        if (result.calcClass != CalcClassPhysical && result.calcClass != CalcClassMagic)
            continue;
        if (nRow < 0 || nRow >= static_cast<std::int32_t>(result.cells.size()))
            continue;
        std::int32_t nFigure = 0;
        if (!DamageCellFigure(result.cells[nRow][nColumn], nFigure))
            continue;
        // The position test lets the first figure in even when it is 0. After that only a higher
        // one wins: of 5, 7 and 7 the second action stays.
        if (best.position >= 0 && nFigure <= best.value)
            continue;
        // The name goes into a second ActionResult so that the cells in result stay intact for the
        // copy below.
        ActionResult row;
        RecoveryRow(i, attacker, row);  // the name as the action table shows it
        best.position = i;
        best.value = nFigure;
        best.name = row.name;
        best.cells = result.cells[nRow];
    }
    return best;
}

}  // namespace

bool DamageCellFigure(const std::wstring& strCell, std::int32_t& nFigure)
{
    if (strCell.empty())
        return false;
    if (strCell == L"★") {
        nFigure = 10;
        return true;
    }
    wchar_t* pEnd = nullptr;
    const long n = std::wcstol(strCell.c_str(), &pEnd, 10);
    // Parsing must reach the end of the text: "12" gives 12, while "12x" or a text without digits
    // gives no figure.
    if (*pEnd != L'\0')
        return false;
    nFigure = static_cast<std::int32_t>(n);
    return true;
}

std::vector<SideState> MatchupRosterUnits(const MatchupRoster& roster, const MapInfo& map, Side rosterRole)
{
    const std::int32_t nRow = rosterRole == Side::Guard ? roster.reductionRow : 0;
    // Any user kind other than blue takes the red team's rank.
    const std::int32_t nUserRank = roster.userKind == UnitKindBlueUser ? map.blueRank : map.redRank;
    std::vector<SideState> units;
    auto add = [&](std::int32_t kind, std::int32_t index, std::int32_t rank) {
        TargetInfo target;
        target.kind = kind;
        target.index = index;
        target.rank = rank;
        target.reductionRow = nRow;
        SideState side;
        // Each unit starts with technique choice 0; ComputeMatchups varies the choice on its own
        // copy.
        StoreTarget(side, target, 0, true);
        units.push_back(side);
    };
    for (std::int32_t i = 0; i < GenmaCount; ++i)
        add(UnitKindGenma, i, roster.level);
    for (std::int32_t i = 0; i < GenmaUserCount; ++i)
        add(roster.userKind, i, nUserRank);
    return units;
}

std::vector<MatchupRow> ComputeMatchups(const MatchupInputs& inputs)
{
    const Side rosterRole = inputs.fixedRole == Side::Attack ? Side::Guard : Side::Attack;
    std::vector<MatchupRow> rows;
    // The unit is taken by value because the loop over the choices rewrites its technique choice.
    for (SideState unit : MatchupRosterUnits(inputs.roster, inputs.map, rosterRole)) {
        // A genma-user attacker shows one magic at a time: each is tried.
        std::int32_t nChoices = 0;
        // Roster guards and units without selectable techniques get a single round with choice 0.
        // A count below 1 is raised to 1 too, so the unit is still tried once.
        if (rosterRole != Side::Attack || !CountSelectableTechniques(unit, nChoices) || nChoices < 1)
            nChoices = 1;
        MatchupRow row;
        row.side = unit;
        for (std::int32_t nChoice = 0; nChoice < nChoices; ++nChoice) {
            unit.techniqueChoice = nChoice;
            const BestAction best = FindBestAction(PairOf(inputs, unit), inputs.direction);
            if (best.position < 0 || (row.hasFigure && best.value <= row.value))
                continue;
            // Storing the unit with the winning choice makes the title below name that technique.
            row.side = unit;
            row.hasFigure = true;
            row.actionPosition = best.position;
            row.actionName = best.name;
            row.cells = best.cells;
            row.value = best.value;
        }
        // Its title, as the pair's redisplay titles it (a side's title is its own).
        row.title = CDisplayRules(PairOf(inputs, row.side)).TitleOf(rosterRole);
        rows.push_back(row);
    }
    // Two rows without a figure compare as equal, which the stable sort needs to keep them in
    // roster order: 7, none, 9, 7 becomes 9, 7, 7, none.
    std::stable_sort(rows.begin(), rows.end(), [](const MatchupRow& a, const MatchupRow& b) {
        if (a.hasFigure != b.hasFigure)
            return a.hasFigure;
        return a.hasFigure && a.value > b.value;
    });
    return rows;
}
