#include "ActionList.h"
#include "DamageCalc.h"
#include "GameTables.h"
#include "MemoryImage.h"
#include "FrameWriter.h"
#include "ResultDisplay.h"
#include "SnapshotDecoder.h"
#include "TextResultViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kMomosuke = 0;  // selectable: 閻蓮鶴 (shown as 閻魔), 鬼雷砲
constexpr int kHimika = 1;    // three magic damage techniques, two status techniques
constexpr int kTakuwan = 6;   // only 閻蓮鶴
constexpr int kDearuma = 1;   // genma favoured by the light
constexpr int kIshigo = 7;    // genma favoured by the dark
constexpr int kKukuri = 0;    // genma indifferent to the light

class ResultDisplayTest : public ::testing::Test, protected TextResultViews<>
{
protected:
    SideState attack, guard;
    RevisionSettings revision;
    MapInfo map;
    CResultDisplay display{{attack, guard, map, revision}};
    // The display's frame, as the overlay writes it into its controls.
    CFrameWriter writer{Views()};
    void WriteFrame() { writer.Write(display.Frame()); }

    ResultDisplayTest()
    {
        map.redUser = kHimika;
        map.blueUser = kMomosuke;
        map.redRank = 12;
        map.blueRank = 7;
    }

    static void SetSide(SideState& side, std::int32_t kind, int index, int rank, bool pinned = false)
    {
        side = SideState{};
        side.kind = kind;
        side.index = index;
        side.rank = rank;
        side.pinned = pinned;
    }
    void Redisplay()
    {
        display.ClearResults();
        if (attack.kind)
            display.ShowAttackSide();
        if (guard.kind)
            display.ShowGuardSide();
        if (attack.kind && guard.kind)
            display.ShowDamage();
        WriteFrame();
    }
    static std::wstring Name(std::int32_t kind, int index)
    {
        return kind == UnitKindGenma ? GenmaName(index) : GenmaUserName(index);
    }
    static bool AllDirectionCellsEmpty(const CTextGrid& table)
    {
        for (int r = 0; r < DamageTableRows; ++r)
            for (int c = 1; c < DamageTableColumns; ++c)
                if (!table.GetCellText(r, c).empty())
                    return false;
        return true;
    }
};

TEST_F(ResultDisplayTest, ClearingEmptiesEverythingButKeepsTheNameColumnColours)
{
    SetSide(attack, UnitKindRedUser, kHimika, 0, true);
    SetSide(guard, UnitKindGenma, kDearuma, 3, true);
    guard.lightRevision = 2;
    guard.abilityRevision = 4;
    guard.reductionRow = 2;
    actionTable.SetCellTextColor(4, 0, 0x00AA00);
    Redisplay();
    ASSERT_FALSE(upperTable.GetCellText(0, 1).empty());
    ASSERT_NE(guardLabel.GetBackColor(), DisplayWhite);

    display.ClearResults();
    WriteFrame();
    for (const CTextLabel* label : {&attackLabel, &guardLabel}) {
        EXPECT_EQ(label->GetText(), L"");
        EXPECT_EQ(label->GetTextColor(), DisplayBlack);
        EXPECT_EQ(label->GetBackColor(), DisplayWhite);
    }
    for (int r = 0; r < ActionTableRows; ++r)
        for (int c = 0; c < ActionTableColumns; ++c)
            EXPECT_EQ(actionTable.GetCellText(r, c), L"");
    EXPECT_EQ(actionTable.GetCellTextColor(4, 0), 0x00AA00u);
    const wchar_t* labels[] = {L" 0%", L"10%", L"20%", L"25%", L"30%"};
    for (const CTextGrid* table : {&upperTable, &lowerTable}) {
        EXPECT_TRUE(AllDirectionCellsEmpty(*table));
        for (int r = 0; r < DamageTableRows; ++r) {
            EXPECT_EQ(table->GetCellText(r, 0), labels[r]);
            for (int c = 0; c < DamageTableColumns; ++c)
                EXPECT_EQ(table->GetCellBackColor(r, c), DisplayWhite);
        }
    }
}

TEST_F(ResultDisplayTest, Titles)
{
    struct Case {
        const char* what;
        Side side;
        std::int32_t kind;
        int index, rank;
        bool pinned;
        std::int32_t choice, rankSetting;
        std::wstring expected;
    } cases[] = {
        {"user, technique, pinned", Side::Attack, UnitKindBlueUser, kMomosuke, 0, true, 0, 0, L"【ﾓﾓｽｹ(閻魔)】"},
        {"user, second technique", Side::Attack, UnitKindBlueUser, kMomosuke, 0, false, 1, 0, L"ﾓﾓｽｹ(鬼雷砲)"},
        {"user, no such technique", Side::Attack, UnitKindRedUser, kTakuwan, 0, false, 1, 3, L"ﾀｸﾜﾝ12"},
        {"user, map rank over setting", Side::Attack, UnitKindBlueUser, kTakuwan, 30, true, 5, 4, L"【ﾀｸﾜﾝ7】"},
        {"genma, game rank", Side::Attack, UnitKindGenma, kKukuri, 2, false, 0, 0, L"ｸｸﾘﾂﾂﾞﾐ2"},
        {"genma, rank setting", Side::Attack, UnitKindGenma, kKukuri, 2, true, 0, 4, L"【ｸｸﾘﾂﾂﾞﾐ4】"},
        {"genma, bad rank setting", Side::Attack, UnitKindGenma, kKukuri, 2, false, 0, 6, L"ｸｸﾘﾂﾂﾞﾐ0"},
        {"guard genma, pinned", Side::Guard, UnitKindGenma, kIshigo, 3, true, 0, 0, L"【ｲｼｺﾞﾍﾝｹﾞ3】"},
        {"guard genma, rank setting", Side::Guard, UnitKindGenma, kIshigo, 3, false, 0, 1, L"ｲｼｺﾞﾍﾝｹﾞ1"},
        {"guard user, technique", Side::Guard, UnitKindRedUser, kHimika, 0, false, 0, 0, L"ﾋﾐｶ"},
        {"guard user, technique, pinned", Side::Guard, UnitKindRedUser, kHimika, 0, true, 2, 0, L"【ﾋﾐｶ】"},
        {"guard user, no technique", Side::Guard, UnitKindRedUser, kHimika, 0, true, 3, 0, L"【ﾋﾐｶ12】"},
    };
    for (const Case& c : cases) {
        const bool bAttack = c.side == Side::Attack;
        SetSide(bAttack ? attack : guard, c.kind, c.index, c.rank, c.pinned);
        (bAttack ? attack : guard).techniqueChoice = c.choice;
        (bAttack ? revision.attackRank : revision.guardRank) = c.rankSetting;
        display.ClearResults();
        if (bAttack)
            display.ShowAttackSide();
        else
            display.ShowGuardSide();
        WriteFrame();
        EXPECT_EQ((bAttack ? attackLabel : guardLabel).GetText(), c.expected) << c.what;
    }
}

TEST_F(ResultDisplayTest, GenmaUserRankIsTheMapsAsReadFromTheGame)
{
    CMemoryImage running;
    running.SetDword(AddrElapsedMinutes, 0);
    running.SetDword(AddrClockMinutes, 600);
    running.SetDword(AddrBrightnessWord, 0x00010000);
    running.SetDword(AddrRedUserCode, 1);  // genma-user index 0
    running.SetDword(AddrBlueUserCode, 2);
    const UnitStats& s = UserStatsTable[0][8];
    const std::int32_t stats[5] = {s.attack, s.defence, s.magicAttack, s.magicDefence, s.speed};
    for (std::uint32_t i = 0; i < 5; ++i) {
        running.SetDword(AddrRedUserStats + 4 * i, stats[i]);
        running.SetDword(AddrBlueUserStats + 4 * i, 0);
    }
    const std::int32_t expectedRank = MatchUserRank(0, stats);
    ASSERT_NE(expectedRank, map.redRank);

    // The pass's read of the game comes first; the display takes the map as read.
    ReadMapInfo(running, map);
    EXPECT_EQ(map.redRank, expectedRank);  // the map now holds the game's rank
    SetSide(attack, UnitKindRedUser, 0, 0);
    EXPECT_EQ(display.GetEffectiveRank(Side::Attack, attack), expectedRank);
}

TEST_F(ResultDisplayTest, LabelColoursFollowTheGameOrThePanel)
{
    struct Case {
        const char* what;
        std::int32_t kind;
        int index;
        std::int32_t ability, light;
        std::int32_t modifier, brightness;
        std::uint32_t text, back;
    } cases[] = {
        {"game strengthened", UnitKindGenma, kKukuri, 4, 0, 0, 0, DisplayRed, DisplayWhite},
        {"game weakened", UnitKindGenma, kKukuri, -4, 0, 0, 0, DisplayBlue, DisplayWhite},
        {"game plain", UnitKindGenma, kKukuri, 0, 0, 0, 0, DisplayBlack, DisplayWhite},
        {"panel 強化 over plain", UnitKindRedUser, kHimika, 0, 0, 1, 0, DisplayRed, DisplayWhite},
        {"panel 通常 over strengthened", UnitKindGenma, kKukuri, 4, 0, 2, 0, DisplayBlack, DisplayWhite},
        {"panel 弱化 over strengthened", UnitKindGenma, kKukuri, 4, 0, 3, 0, DisplayBlue, DisplayWhite},
        {"unknown modifier", UnitKindGenma, kKukuri, 4, 0, 7, 0, DisplayBlack, DisplayWhite},
        {"game light +2", UnitKindGenma, kDearuma, 0, 2, 0, 0, DisplayBlack, DisplayLightRed},
        {"game light -2", UnitKindGenma, kDearuma, 0, -2, 0, 0, DisplayBlack, DisplayLightBlue},
        {"always bright, light type", UnitKindGenma, kDearuma, 0, -2, 0, 1, DisplayBlack, DisplayLightRed},
        {"always dark, light type", UnitKindGenma, kDearuma, 0, 0, 0, 3, DisplayBlack, DisplayLightBlue},
        {"always bright, dark type", UnitKindGenma, kIshigo, 0, 0, 0, 1, DisplayBlack, DisplayLightBlue},
        {"always twilight", UnitKindGenma, kDearuma, 0, 2, 0, 2, DisplayBlack, DisplayWhite},
        {"unknown brightness", UnitKindGenma, kDearuma, 0, 2, 0, 9, DisplayBlack, DisplayWhite},
        {"genma-user ignores light", UnitKindBlueUser, kMomosuke, 0, 2, 0, 3, DisplayBlack, DisplayWhite},
    };
    for (Side side : {Side::Attack, Side::Guard}) {
        for (const Case& c : cases) {
            SideState& state = side == Side::Attack ? attack : guard;
            SetSide(state, c.kind, c.index, 1);
            state.abilityRevision = c.ability;
            state.lightRevision = c.light;
            revision = RevisionSettings{};
            (side == Side::Attack ? revision.attackModifier : revision.guardModifier) = c.modifier;
            revision.brightness = c.brightness;
            display.ClearResults();
            display.ApplySideColors(side);
            WriteFrame();
            const CTextLabel& label = side == Side::Attack ? attackLabel : guardLabel;
            EXPECT_EQ(label.GetTextColor(), c.text) << c.what;
            EXPECT_EQ(label.GetBackColor(), c.back) << c.what;
        }
    }
}

TEST_F(ResultDisplayTest, EffectiveSideAppliesThePanelSettings)
{
    struct Case {
        std::int32_t kind;
        std::int32_t modifier;
        std::int32_t ability, speed;
    } cases[] = {
        {UnitKindGenma, 0, -4, -4}, {UnitKindGenma, 1, 4, 4},    {UnitKindGenma, 2, 0, 0},   {UnitKindGenma, 3, -4, -4},
        {UnitKindGenma, 8, 0, 0},   {UnitKindRedUser, 0, -4, 0}, {UnitKindRedUser, 1, 4, 0}, {UnitKindNone, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SetSide(guard, c.kind, c.kind == UnitKindGenma ? kDearuma : kHimika, 2, true);
        guard.abilityRevision = -4;
        guard.speedRevision = -4;
        guard.lightRevision = -2;
        guard.techniqueChoice = 1;
        guard.reductionRow = 3;
        guard.time = 77;
        revision = RevisionSettings{};
        revision.guardModifier = c.modifier;
        revision.guardRank = 5;
        revision.brightness = 1;
        revision.attackModifier = 1;  // the other side's settings don't apply
        const SideState e = display.GetEffectiveSide(Side::Guard);
        EXPECT_EQ(e.abilityRevision, c.ability) << c.kind << "/" << c.modifier;
        EXPECT_EQ(e.speedRevision, c.speed) << c.kind << "/" << c.modifier;
        EXPECT_EQ(e.lightRevision, c.kind == UnitKindGenma ? 2 : 0);
        EXPECT_EQ(e.rank, c.kind == UnitKindGenma ? 5 : c.kind == UnitKindRedUser ? 12 : 0);
        EXPECT_EQ(e.kind, guard.kind);
        EXPECT_EQ(e.index, guard.index);
        EXPECT_EQ(e.techniqueChoice, 1);
        EXPECT_EQ(e.reductionRow, 3);
        EXPECT_EQ(e.time, 77);
        EXPECT_TRUE(e.pinned);
    }
}

TEST_F(ResultDisplayTest, ActionTableListsEveryActionOfTheEffectiveAttackSide)
{
    SetSide(attack, UnitKindRedUser, kHimika, 0, true);
    Redisplay();
    const int count = ActionCount(attack);
    ASSERT_EQ(count, 11);
    for (int i = 0; i < count; ++i)
        EXPECT_FALSE(actionTable.GetCellText(i, 0).empty()) << i;
    EXPECT_EQ(actionTable.GetCellText(0, 0), L"召喚");

    SetSide(attack, UnitKindGenma, kKukuri, 1);
    Redisplay();
    EXPECT_FALSE(actionTable.GetCellText(ActionCount(attack) - 1, 0).empty());
    for (int i = ActionCount(attack); i < ActionTableRows; ++i)
        for (int c = 0; c < ActionTableColumns; ++c)
            EXPECT_EQ(actionTable.GetCellText(i, c), L"") << i;
    EXPECT_TRUE(AllDirectionCellsEmpty(upperTable));  // no guard: no damage
}

TEST_F(ResultDisplayTest, DamageGoesToTheTableOfItsClassAndTheGuardRowIsHighlightedInBoth)
{
    SetSide(attack, UnitKindRedUser, kHimika, 0, true);
    attack.techniqueChoice = 1;  // 勾玉
    SetSide(guard, UnitKindGenma, kKukuri, 3, true);
    guard.reductionRow = 3;

    // What the calculations give for the effective sides, action by action.
    const SideState a = display.GetEffectiveSide(Side::Attack);
    const SideState d = display.GetEffectiveSide(Side::Guard);
    ActionResult result;
    std::vector<std::array<std::wstring, DirectionCount>> magic, physical;
    std::vector<std::pair<int, std::wstring>> status;
    for (int i = 0; i < ActionCount(a); ++i) {
        if (!ComputeDamage(i, a, d, result))
            continue;
        if (result.calcClass == CalcClassStatus)
            status.emplace_back(i, result.effectText);
        else if (result.calcClass == CalcClassPhysical)
            physical = result.cells;
        else if (result.calcClass == CalcClassMagic)
            magic = result.cells;
    }
    ASSERT_FALSE(magic.empty());
    ASSERT_FALSE(physical.empty());
    ASSERT_NE(magic, physical);
    ASSERT_EQ(status.size(), 2u);

    Redisplay();
    for (int r = 0; r < DamageTableRows; ++r)
        for (int c = 1; c < DamageTableColumns; ++c) {
            EXPECT_EQ(lowerTable.GetCellText(r, c), magic[r][c - 1]) << r << "," << c;
            EXPECT_EQ(upperTable.GetCellText(r, c), physical[r][c - 1]) << r << "," << c;
        }
    // Status figures replace the effect column written with the action rows.
    for (const auto& [row, text] : status)
        EXPECT_EQ(actionTable.GetCellText(row, 3), text);
    for (const CTextGrid* table : {&upperTable, &lowerTable})
        for (int r = 0; r < DamageTableRows; ++r)
            for (int c = 0; c < DamageTableColumns; ++c)
                EXPECT_EQ(table->GetCellBackColor(r, c), r == 3 ? DisplayLightGreen : DisplayWhite) << r << c;
    EXPECT_EQ(upperTable.GetCellText(3, 0), L"25%");
}

TEST_F(ResultDisplayTest, WithoutAChosenMagicTheLowerTableStaysEmpty)
{
    SetSide(attack, UnitKindRedUser, kTakuwan, 0, true);
    attack.techniqueChoice = 1;  // ﾀｸﾜﾝ has only one
    SetSide(guard, UnitKindGenma, kKukuri, 3, true);
    Redisplay();
    EXPECT_TRUE(AllDirectionCellsEmpty(lowerTable));
    EXPECT_FALSE(AllDirectionCellsEmpty(upperTable));
    EXPECT_EQ(lowerTable.GetCellBackColor(0, 0), DisplayWhite);  // only a filled table is highlighted
    EXPECT_EQ(upperTable.GetCellBackColor(0, 0), DisplayLightGreen);
}

TEST_F(ResultDisplayTest, OddRecordsNeverReachOutsideTheTables)
{
    SetSide(attack, UnitKindGenma, kKukuri, 1, true);
    SetSide(guard, UnitKindGenma, kIshigo, 1, true);
    for (int row : {-1, 5, 1000}) {
        guard.reductionRow = row;
        Redisplay();
        for (const CTextGrid* table : {&upperTable, &lowerTable})
            for (int r = 0; r < DamageTableRows; ++r)
                EXPECT_EQ(table->GetCellBackColor(r, 1), DisplayWhite);
    }
    SetSide(attack, UnitKindGenma, 99, 1);
    SetSide(guard, UnitKindRedUser, -1, 1);
    Redisplay();
    EXPECT_EQ(attackLabel.GetText(), L"1");
    // No actions: the action table stays empty and no damage is written.
    for (int r = 0; r < ActionTableRows; ++r)
        for (int c = 0; c < ActionTableColumns; ++c)
            EXPECT_EQ(actionTable.GetCellText(r, c), L"") << r << "," << c;
    EXPECT_TRUE(AllDirectionCellsEmpty(upperTable));
    EXPECT_TRUE(AllDirectionCellsEmpty(lowerTable));
}

}  // namespace
