#include "ActionList.h"
#include "DamageCalc.h"
#include "TableError.h"

#include "TestSides.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

SideState Genma(std::int32_t index, std::int32_t level)
{
    return Side(3, index, level);
}
SideState User(std::int32_t index, std::int32_t rank)
{
    return Side(1, index, rank);
}

std::vector<std::int32_t> Techniques(const SideState& side)
{
    std::vector<std::int32_t> list;
    ActionEntry entry{};
    for (std::int32_t i = 0; ActionAt(side, i, entry); ++i) {
        list.push_back(entry.technique);
    }
    return list;
}

// Rows joined by " / ", cells by spaces.
std::wstring CellsText(const ActionResult& result)
{
    std::wstring text;
    for (const auto& row : result.cells) {
        if (!text.empty()) {
            text += L" / ";
        }
        for (int j = 0; j < DirectionCount; ++j) {
            text += (j ? L" " : L"") + (row[j].empty() ? std::wstring(L"_") : row[j]);
        }
    }
    return text;
}

TEST(ActionListTest, ListsExpandTheSlots)
{
    EXPECT_EQ(Techniques(Genma(2, 1)), (std::vector<std::int32_t>{0, 2, 3}));
    EXPECT_EQ(Techniques(Genma(0, 1)), (std::vector<std::int32_t>{0, 2, 3, 7}));
    EXPECT_EQ(Techniques(User(0, 1)), (std::vector<std::int32_t>{1, 2, 3, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(Techniques(User(6, 1)), (std::vector<std::int32_t>{1, 2, 3, 15, 16, 17, 18, 19}));
    EXPECT_EQ(Techniques(User(1, 1)), (std::vector<std::int32_t>{1, 2, 3, 15, 16, 17, 18, 19, 21, 22, 23}));

    const struct {
        SideState side;
        std::int32_t count;
    } cases[] = {{Genma(2, 1), 3},    {Genma(0, 1), 4},  {User(0, 1), 9},   {User(6, 1), 8},
                 {User(8, 1), 8},     {User(1, 1), 11},  {User(25, 1), 11}, {Side(2, 24, 1), 11},
                 {Side(0, -1, 0), 0}, {Genma(32, 1), 0}, {User(26, 1), 0},  {Side(5, 0, 1), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side.kind << " " << c.side.index);
        EXPECT_EQ(ActionCount(c.side), c.count);
    }

    ActionEntry entry{};
    ASSERT_TRUE(ActionAt(Genma(0, 1), 3, entry));
    EXPECT_EQ(entry.stayRow, -1);
    EXPECT_EQ(entry.moveRow, -1);
    EXPECT_FALSE(ActionAt(Genma(0, 1), 4, entry));
    EXPECT_FALSE(ActionAt(Genma(0, 1), -1, entry));
}

TEST(ActionListTest, SelectableTechniquesOfAGenmaUser)
{
    SideState himika = User(1, 1);  // ﾋﾐｶ: 閻蓮鶴, 勾玉, 吸出
    std::int32_t count = 0;
    ASSERT_TRUE(CountSelectableTechniques(himika, count));
    EXPECT_EQ(count, 3);
    const struct {
        std::int32_t choice;
        bool ok;
        const wchar_t* name;
    } cases[] = {{0, true, L"閻魔"}, {1, true, L"勾玉"}, {2, true, L"吸出"}, {3, false, L""}, {-1, false, L""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        himika.techniqueChoice = c.choice;
        std::wstring name;
        EXPECT_EQ(SelectableTechniqueName(himika, name), c.ok);
        EXPECT_EQ(name, c.name);
    }
    EXPECT_EQ(SelectablePosition(himika, 16), 0);
    EXPECT_EQ(SelectablePosition(himika, 22), 2);
    EXPECT_EQ(SelectablePosition(himika, 23), -1);

    ASSERT_TRUE(CountSelectableTechniques(User(6, 1), count));  // ﾀｸﾜﾝ: only 閻蓮鶴
    EXPECT_EQ(count, 1);
    ASSERT_TRUE(CountSelectableTechniques(Side(2, 24, 1), count));  // ﾏｻｶﾄﾞ: 閻蓮鶴, 瘴鬼, 遠吸出
    EXPECT_EQ(count, 3);
    std::wstring name;
    EXPECT_FALSE(CountSelectableTechniques(Genma(0, 1), count));
    EXPECT_FALSE(CountSelectableTechniques(Side(0, -1, 0), count));
    EXPECT_FALSE(SelectableTechniqueName(Genma(0, 1), name));
    EXPECT_EQ(SelectablePosition(Genma(0, 1), 7), -1);
}

TEST(DamageTest, WorkedExamples)
{
    const SideState kukuri = Genma(0, 1);
    const SideState momosuke = User(0, 1);
    ActionResult result;
    ASSERT_TRUE(ComputeDamage(2, kukuri, momosuke, result));  // 攻撃
    EXPECT_EQ(result.calcClass, CalcClassPhysical);
    EXPECT_EQ(CellsText(result), L"2 2 3 3 / 2 2 3 3 / 2 2 2 3 / 1 2 2 3 / 1 2 2 2");
    const std::int32_t indices[DirectionCount] = {-1, 0, 2, 3};
    for (int j = 0; j < DirectionCount; ++j) {
        EXPECT_EQ(InteractionIndex(kukuri, momosuke, TechniqueTable[3], j), indices[j]);
    }
    ASSERT_TRUE(ComputeDamage(3, kukuri, momosuke, result));  // 術
    EXPECT_EQ(result.calcClass, CalcClassMagic);
    EXPECT_EQ(CellsText(result), L"7 7 8 8 / 6 7 7 8 / 6 6 7 7 / 5 6 6 6 / 5 5 6 6");

    ActionResult status;
    ASSERT_TRUE(ComputeDamage(6, User(1, 1), kukuri, status));  // ﾋﾐｶ's 金槌
    EXPECT_EQ(status.calcClass, CalcClassStatus);
    EXPECT_EQ(status.effectText, L"160");
    EXPECT_TRUE(status.cells.empty());
}

TEST(DamageTest, WhichActionsOfAGenmaUserShowAFigure)
{
    SideState himika = User(1, 1);
    himika.techniqueChoice = 1;  // 勾玉
    const SideState guard = Genma(0, 1);
    const struct {
        std::int32_t position;
        bool ok;
        std::int32_t calcClass;
    } cases[] = {{0, false, 0}, {1, false, 0}, {2, true, 3}, {3, false, 0}, {4, false, 0}, {5, false, 0},
                 {6, true, 2},  {7, false, 0}, {8, true, 4}, {9, false, 0}, {10, true, 2}, {11, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        ActionResult result;
        result.calcClass = -7;
        EXPECT_EQ(ComputeDamage(c.position, himika, guard, result), c.ok);
        EXPECT_EQ(result.calcClass, c.ok ? c.calcClass : -7);
    }
}

TEST(DamageTest, FlatDirectionModeFillsOnlyBehind)
{
    // ﾐﾛｸ attacks with 攻撃 発生 (mode 2); the reused record loses its old cells.
    ActionResult result;
    result.cells.resize(7);
    result.effectText = L"keep";
    ASSERT_TRUE(ComputeDamage(2, User(9, 1), Genma(0, 1), result));
    ASSERT_EQ(result.cells.size(), 5u);
    for (const auto& row : result.cells) {
        EXPECT_TRUE(row[0].empty() && row[1].empty() && row[2].empty());
        EXPECT_FALSE(row[3].empty());
    }
    // 1 - 8 + 4 + 6 = 3
    EXPECT_EQ(InteractionIndex(User(9, 1), Genma(0, 1), TechniqueTable[4], 0), 3);
    EXPECT_EQ(result.cells[0][3], L"3");
    EXPECT_EQ(result.effectText, L"keep");
}

TEST(DamageTest, RateOfTenShowsAStar)
{
    // ｵｵｶﾅﾂ level 5 (attack 24) against ﾒﾘｰ･ﾙｰ rank 1 (defence 3) behind: 21 + 4.
    ActionResult result;
    ASSERT_TRUE(ComputeDamage(2, Genma(15, 5), User(12, 1), result));
    EXPECT_EQ(result.cells[0][3], L"★");
    // ﾀﾏﾉｳﾃﾅ level 1 (attack 12) against ｵｵﾐﾂﾇ level 5 (defence 23), group 1 vs 1: 12 - 23 - 4 = -15.
    ASSERT_TRUE(ComputeDamage(2, Genma(2, 1), Genma(5, 5), result));
    EXPECT_EQ(result.cells[4][0], L"0");
}

TEST(DamageTest, GroupRevisions)
{
    const TechniqueInfo& attack = TechniqueTable[3];
    const std::int32_t base = 7 - 8;  // ｸｸﾘﾂﾂﾞﾐ level 1 attack against defence 8
    const struct {
        SideState attacker, guard;
        std::int32_t revision;
    } cases[] = {
        {Genma(0, 1), User(0, 1), 0},    {Genma(0, 1), Genma(8, 1), 8},  // ｽｲｶｸ: defence 5
        {Genma(0, 1), Genma(24, 1), -9}, {Genma(0, 1), Genma(0, 1), -4},
        {Genma(8, 1), Genma(0, 1), -9},  {Genma(31, 1), Genma(0, 1), 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attacker.index << " vs " << c.guard.kind << "/" << c.guard.index);
        UnitStats sa{}, sd{};
        ASSERT_TRUE(StatsOf(c.attacker, sa));
        ASSERT_TRUE(StatsOf(c.guard, sd));
        EXPECT_EQ(InteractionIndex(c.attacker, c.guard, attack, 0), sa.attack - sd.defence + c.revision);
    }
    EXPECT_EQ(InteractionIndex(Genma(0, 1), User(0, 1), attack, 0), base);
    // A genma-user attacker gets +6 against anything.
    EXPECT_EQ(InteractionIndex(User(0, 1), Genma(0, 1), attack, 0), 7 - 8 + 6);
    EXPECT_EQ(InteractionIndex(User(0, 1), Side(2, 0, 1), attack, 0), 7 - 8 + 6);
}

TEST(DamageTest, RevisionsMoveTheIndex)
{
    const TechniqueInfo& attack = TechniqueTable[3];
    const SideState attacker = Genma(0, 1);
    const SideState guard = User(0, 1);
    const std::int32_t plain = InteractionIndex(attacker, guard, attack, 0);

    SideState strongGuard = guard;
    strongGuard.abilityRevision = 4;
    EXPECT_EQ(InteractionIndex(attacker, strongGuard, attack, 0), plain - 4);
    SideState darkGuard = Genma(7, 1);
    darkGuard.lightRevision = 2;
    EXPECT_EQ(InteractionIndex(attacker, darkGuard, attack, 0), InteractionIndex(attacker, Genma(7, 1), attack, 0) - 2);

    SideState strongAttacker = attacker;
    strongAttacker.abilityRevision = 4;
    EXPECT_EQ(InteractionIndex(strongAttacker, guard, attack, 0), plain + 4);
    SideState dimAttacker = attacker;
    dimAttacker.lightRevision = -2;
    EXPECT_EQ(InteractionIndex(dimAttacker, guard, attack, 0), plain - 2);

    // Technique bonus and the support table index that compares nothing.
    EXPECT_EQ(InteractionIndex(User(0, 1), guard, TechniqueTable[20], 0),
              InteractionIndex(User(0, 1), guard, TechniqueTable[21], 0) + 4);
    EXPECT_EQ(InteractionIndex(User(0, 1), guard, TechniqueTable[17], 2), -1);
}

TEST(DamageTest, ExtremeRevisionsNeitherOverflowNorReadOutside)
{
    SideState attacker = Genma(0, 1);
    attacker.abilityRevision = INT32_MAX;
    attacker.lightRevision = INT32_MAX;
    SideState guard = Genma(8, 1);
    guard.abilityRevision = INT32_MIN;
    EXPECT_EQ(InteractionIndex(attacker, guard, TechniqueTable[3], 3), INT32_MAX);
    ActionResult result;
    ASSERT_TRUE(ComputeDamage(2, attacker, guard, result));
    EXPECT_EQ(result.cells[4][3], L"★");
    attacker.abilityRevision = INT32_MIN;
    attacker.lightRevision = INT32_MIN;
    ASSERT_TRUE(ComputeDamage(2, attacker, Genma(8, 1), result));
    EXPECT_EQ(result.cells[0][0], L"0");
}

TEST(DamageTest, SidesWithoutFiguresGiveFalse)
{
    ActionResult result;
    const SideState none = Side(0, -1, 0);
    EXPECT_FALSE(ComputeDamage(2, none, Genma(0, 1), result));
    EXPECT_FALSE(ComputeDamage(2, Genma(0, 1), none, result));
    EXPECT_FALSE(ComputeDamage(4, Genma(0, 1), User(0, 1), result));   // past the end
    EXPECT_FALSE(ComputeDamage(2, Genma(0, 6), User(0, 1), result));   // no such level
    EXPECT_FALSE(ComputeDamage(2, Genma(0, 1), User(-1, 0), result));  // map never read
    EXPECT_TRUE(result.cells.empty());
    EXPECT_EQ(result.calcClass, 0);
}

TEST(TableErrorTest, InvalidPairsRaiseAfterTheHandler)
{
    static std::wstring s_strSeen;
    SetTableErrorHandler([](const wchar_t* pszMessage) { s_strSeen = pszMessage; });
    const struct {
        std::int32_t calcKind, calcTableIndex;
    } bad[] = {{10, 0}, {10, 3}, {10, 4}, {11, 1}, {-2, 0}};
    for (const auto& c : bad) {
        SCOPED_TRACE(testing::Message() << c.calcKind << "/" << c.calcTableIndex);
        s_strSeen.clear();
        const TechniqueInfo record{L"x", L"x", c.calcKind, c.calcTableIndex, 0, 0};
        EXPECT_THROW(CalcClassOf(record), CTableError);
        EXPECT_EQ(s_strSeen, L"計算種別と計算テーブルインデックスが間違っている");
    }
    SetTableErrorHandler(nullptr);
    EXPECT_THROW(CalcClassOf(10, 0), CTableError);

    const struct {
        std::int32_t calcKind, calcTableIndex, calcClass;
    } good[] = {{-1, 9, 0}, {0, 4, 1}, {9, 0, 1}, {2, 2, 2}, {4, 3, 2}, {10, 1, 3}, {10, 2, 4}};
    for (const auto& c : good) {
        EXPECT_EQ(CalcClassOf(c.calcKind, c.calcTableIndex), c.calcClass);
    }
}

}  // namespace
