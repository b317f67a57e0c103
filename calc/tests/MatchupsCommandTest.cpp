#include "ActionList.h"
#include "Commands.h"
#include "DamageCalc.h"
#include "GameTables.h"
#include "MatchupsTable.h"
#include "MemoryImage.h"
#include "RecoveryCalc.h"
#include "ResultDisplay.h"
#include "ShowFrame.h"
#include "ShowOptions.h"
#include "SnapshotDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

std::string Joined(const Words& words)
{
    std::string strText;
    for (const std::string& strWord : words)
        strText += (strText.empty() ? "" : " ") + strWord;
    return strText;
}

// A matchups command line's show options alone: without the fixed side, the
// roster's options and --json.
Words ShowPart(const Words& args)
{
    static const std::set<std::string> kDropped = {"--attack", "--guard", "--level", "--team", "--row", "--direction"};
    Words words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (kDropped.count(args[i]))
            ++i;
        else if (args[i] != "--json")
            words.push_back(args[i]);
    }
    return words;
}

std::string OptionValue(const Words& args, const std::string& strOption, const std::string& strDefault)
{
    const auto it = std::find(args.begin(), args.end(), strOption);
    return it == args.end() || it + 1 == args.end() ? strDefault : *(it + 1);
}

// The pair's effective sides, made by the display from show's options.
struct EffectivePair {
    SideState attacker, guard;
};

EffectivePair EffectiveSidesOf(const Words& showArgs)
{
    ShowOptions options;
    std::string strError;
    EXPECT_TRUE(ParseShowOptions(showArgs, options, strError)) << strError;
    CMemoryImage image;
    if (!options.strImage.empty()) {
        EXPECT_TRUE(LoadMemoryImage(options.strImage, image, strError)) << strError;
    }
    const RevisionSettings revision = RevisionOf(options);
    MapInfo map = MapOf(options);
    ReadMapInfo(image, map);
    const CResultDisplay display({options.attack, options.guard, map, revision});
    return {display.GetEffectiveSide(Side::Attack), display.GetEffectiveSide(Side::Guard)};
}

// Each damage table the calculation gives the pair: its action and its cells.
struct DamageTable {
    std::int32_t position;
    std::int32_t calcClass;
    std::vector<std::array<std::wstring, DirectionCount>> cells;
};

std::vector<DamageTable> DamageTablesOf(const EffectivePair& pair)
{
    std::vector<DamageTable> tables;
    ActionResult result;
    for (std::int32_t i = 0; i < ActionCount(pair.attacker); ++i)
        if (ComputeDamage(i, pair.attacker, pair.guard, result) &&
            (result.calcClass == CalcClassPhysical || result.calcClass == CalcClassMagic))
            tables.push_back({i, result.calcClass, result.cells});
    return tables;
}

int RosterPlace(const SideState& side)
{
    return side.kind == UnitKindGenma ? side.index : GenmaCount + side.index;
}

struct MatchupCase {
    Words args;
    int nullRows;  // rows without a figure
};

// Fixed sides in both roles, panel settings, roster choices and directions;
// an image whose genma-user stats count, and an attacker without a figure
// from the front.
const MatchupCase kCases[] = {
    {{"--attack", "genma:0:1"}, 0},
    {{"--guard", "genma:0:1"}, 3},
    {{"--guard", "red:1:pinned=1", "--direction", "3", "--level", "3", "--team", "blue", "--blue-rank", "20",
      "--red-rank", "5"},
     -1},
    {{"--attack", "red:1:pinned=1:choice=1", "--row", "3", "--direction", "1", "--red-rank", "12", "--level", "5",
      "--brightness", "3", "--guard-modifier", "1"},
     -1},
    {{"--guard", "genma:8:2:row=2:light=2:ability=-4", "--direction", "2", "--red-rank", "50", "--attack-modifier", "3",
      "--attack-rank", "4", "--team", "red"},
     -1},
    {{"--attack", "blue:3:choice=2", "--team", "blue", "--row", "4", "--blue-rank", "33", "--guard-rank", "2"}, -1},
    {{"--guard", "genma:5:4", "--image", ORVASK_CALC_EXAMPLE_IMAGE, "--red-rank", "3"}, -1},
    {{"--attack", "genma:26:1", "--direction", "0"}, GenmaCount + GenmaUserCount},
};

TEST(MatchupsCommand, EveryRowIsItsPairsBestDamageActionAsShowShowsThePair)
{
    for (const MatchupCase& c : kCases) {
        SCOPED_TRACE(Joined(c.args));
        const MatchupsOutcome outcome = RunMatchups(c.args);
        ASSERT_EQ(outcome.kind, MatchupsOutcome::Listed) << outcome.strError;
        const bool bFixedAttack = c.args[0] == "--attack";
        const Side rosterRole = bFixedAttack ? Side::Guard : Side::Attack;
        const Words showArgs = ShowPart(c.args);
        const std::int32_t nDirection = outcome.direction;

        // The whole roster, once each, as the options ask for it.
        ASSERT_EQ(outcome.rows.size(), static_cast<std::size_t>(GenmaCount + GenmaUserCount));
        std::set<int> places;
        int nNull = 0;
        for (const MatchupRow& row : outcome.rows) {
            places.insert(RosterPlace(row.side));
            nNull += row.hasFigure ? 0 : 1;
        }
        EXPECT_EQ(places.size(), outcome.rows.size());
        if (c.nullRows >= 0) {
            EXPECT_EQ(nNull, c.nullRows);
        }

        for (std::size_t r = 0; r < outcome.rows.size(); ++r) {
            const MatchupRow& row = outcome.rows[r];
            const std::string strSide = SideText(row.side, rosterRole);
            SCOPED_TRACE(strSide);
            EXPECT_TRUE(row.side.pinned);
            if (row.side.kind == UnitKindGenma) {
                EXPECT_EQ(std::to_string(row.side.rank), OptionValue(c.args, "--level", "1"));
            } else {
                EXPECT_EQ(row.side.kind,
                          OptionValue(c.args, "--team", "red") == "red" ? UnitKindRedUser : UnitKindBlueUser);
            }
            if (bFixedAttack) {
                EXPECT_EQ(std::to_string(row.side.reductionRow), OptionValue(c.args, "--row", "0"));
            }

            // Order: by figure, highest first; equals and rows without a
            // figure in roster order, those last.
            if (r > 0) {
                const MatchupRow& before = outcome.rows[r - 1];
                EXPECT_TRUE(before.hasFigure || !row.hasFigure);
                if (before.hasFigure && row.hasFigure) {
                    EXPECT_GE(before.value, row.value);
                }
                if (before.hasFigure == row.hasFigure && (!row.hasFigure || before.value == row.value)) {
                    EXPECT_LT(RosterPlace(before.side), RosterPlace(row.side));
                }
            }

            // show with the row's side and the fixed side shows the pair.
            Words pairArgs = showArgs;
            const std::string strFixed = c.args[1];
            pairArgs.insert(pairArgs.end(), {"--attack", bFixedAttack ? strFixed : strSide, "--guard",
                                             bFixedAttack ? strSide : strFixed});
            const ShowOutcome shown = RunShow(pairArgs);
            ASSERT_EQ(shown.kind, ShowOutcome::Shown) << shown.strError;
            EXPECT_EQ(row.title, (bFixedAttack ? shown.frame.guardTitle : shown.frame.attackTitle).text);

            // No action of the pair beats the row's, nor (for a genma-user
            // attacker of the roster) any other choice of its technique; an
            // equal one comes after it.
            std::int32_t nChoices = 0;
            if (bFixedAttack || !CountSelectableTechniques(row.side, nChoices) || nChoices < 1)
                nChoices = 1;
            const EffectivePair pair = EffectiveSidesOf(pairArgs);
            const std::int32_t nGuardRow = pair.guard.reductionRow;
            for (std::int32_t nChoice = 0; nChoice < nChoices; ++nChoice) {
                EffectivePair tried = pair;
                if (!bFixedAttack)
                    tried.attacker.techniqueChoice = nChoice;
                for (const DamageTable& table : DamageTablesOf(tried)) {
                    std::int32_t nFigure = 0;
                    if (!DamageCellFigure(table.cells[nGuardRow][nDirection], nFigure))
                        continue;
                    ASSERT_TRUE(row.hasFigure) << "action " << table.position << " has " << nFigure;
                    EXPECT_LE(nFigure, row.value) << "action " << table.position << ", choice " << nChoice;
                    // Of equals, the first choice and the first action.
                    const bool bBefore = nChoice < row.side.techniqueChoice ||
                                         (nChoice == row.side.techniqueChoice && table.position < row.actionPosition);
                    if (bBefore) {
                        EXPECT_LT(nFigure, row.value) << "action " << table.position << ", choice " << nChoice;
                    }
                }
            }
            if (!row.hasFigure) {
                EXPECT_EQ(row.side.techniqueChoice, 0);
                continue;
            }

            // Its cells are its action's guard row; the table shown for its
            // class is that of the class's last action.
            const std::vector<DamageTable> tables = DamageTablesOf(pair);
            const auto it = std::find_if(tables.begin(), tables.end(),
                                         [&](const DamageTable& t) { return t.position == row.actionPosition; });
            ASSERT_NE(it, tables.end());
            EXPECT_EQ(row.cells, it->cells[nGuardRow]);
            std::int32_t nFigure = 0;
            ASSERT_TRUE(DamageCellFigure(row.cells[nDirection], nFigure));
            EXPECT_EQ(nFigure, row.value);
            ActionResult named;
            ASSERT_TRUE(RecoveryRow(row.actionPosition, pair.attacker, named));
            EXPECT_EQ(row.actionName, named.name);
            const bool bShown =
                std::none_of(it + 1, tables.end(), [&](const DamageTable& t) { return t.calcClass == it->calcClass; });
            if (bShown) {
                const FrameDamageTable& frameTable =
                    it->calcClass == CalcClassPhysical ? shown.frame.upper : shown.frame.lower;
                for (int d = 0; d < DirectionCount; ++d)
                    EXPECT_EQ(row.cells[d], frameTable.texts[nGuardRow][d + 1]);
            }
        }
    }
}

std::string Matchups(const Words& args, int& nCode, std::string& strErr)
{
    std::ostringstream out, err;
    nCode = RunMatchupsCommand(args, out, err);
    strErr = err.str();
    return out.str();
}

TEST(MatchupsCommand, JsonNamesTheFixedRoleTheDirectionAndEachRow)
{
    int nCode = 0;
    std::string strErr;
    const std::string json = Matchups({"--guard", "genma:0:1", "--direction", "1", "--json"}, nCode, strErr);
    ASSERT_EQ(nCode, ExitOk) << strErr;
    EXPECT_EQ(json.rfind(R"({"fixed": "guard", "direction": 1, "rows": [{"side": ")", 0), 0u) << json;
    EXPECT_EQ(json.substr(json.size() - 3), "]}\n");
    // A genma-user attacker names its choice; a row without a figure has
    // choice 0, no action, no value and four empty cells.
    EXPECT_NE(json.find(R"({"side": "red:15:choice=0:pinned=1", "title": "【ﾊﾂﾞｷ(閻魔)】", "action": null, )"
                        R"("cells": ["", "", "", ""], "value": null})"),
              std::string::npos)
        << json;
    // A guard of the roster names its row.
    const std::string guards = Matchups({"--attack", "genma:0:1", "--row", "2", "--json"}, nCode, strErr);
    EXPECT_NE(guards.find(R"("side": "genma:0:1:row=2:pinned=1", "title": "【ｸｸﾘﾂﾂﾞﾐ1】", "action": ")"),
              std::string::npos)
        << guards;
    EXPECT_EQ(guards.find("choice="), std::string::npos);
}

TEST(MatchupsCommand, TextIsATableWithTheFixedSideAndOneLinePerUnit)
{
    int nCode = 0;
    std::string strErr;
    const std::string text = Matchups({"--guard", "genma:0:1"}, nCode, strErr);
    ASSERT_EQ(nCode, ExitOk) << strErr;
    EXPECT_EQ(text.rfind("attackers against the guard ｸｸﾘﾂﾂﾞﾐ1, ranked by the guard's row from 前 (direction 0)\n"
                         "figure  unit ",
                         0),
              0u)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + GenmaCount + GenmaUserCount);
    // Rows without a figure: a dash for the figure and the action.
    EXPECT_NE(text.find("     -  【ﾊﾂﾞｷ(閻魔)】"), std::string::npos) << text;
}

TEST(MatchupsCommand, BadOptionsExitWith2AndNothingOnStdout)
{
    const std::vector<Words> cases = {
        {},
        {"--json"},
        {"--attack", "genma:0:1", "--guard", "red:0"},
        {"--attack", "genma:32:1"},
        {"--guard", "red:0", "--level", "0"},
        {"--guard", "red:0", "--level", "6"},
        {"--guard", "red:0", "--level", "x"},
        {"--guard", "red:0", "--team", "green"},
        {"--guard", "red:0", "--team", "RED"},
        {"--attack", "red:0", "--row", "5"},
        {"--attack", "red:0", "--row", "-1"},
        {"--attack", "red:0", "--direction", "4"},
        {"--attack", "red:0", "--direction", "-1"},
        {"--attack", "red:0", "--direction"},
        {"--attack", "red:0", "--red-rank", "0"},
        {"--attack", "red:0", "--bogus", "1"},
        {"--attack", "red:0", "stray"},
        {"--attack", "red:0", "--image", "/nonexistent/orvask.image"},
    };
    for (const Words& args : cases) {
        int nCode = 0;
        std::string strErr;
        const std::string out = Matchups(args, nCode, strErr);
        EXPECT_EQ(nCode, ExitBadInput) << Joined(args);
        EXPECT_EQ(out, "") << Joined(args);
        EXPECT_EQ(strErr.rfind("orvask-calc matchups: ", 0), 0u) << Joined(args) << ": " << strErr;
    }
}

}  // namespace
