#include "RecoveryCalc.h"

#include "DamageCalc.h"
#include "DecimalText.h"
#include "GameTables.h"

#include "TestSides.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "name stay move effect" for every action of the side.
std::vector<std::wstring> Rows(const SideState& side)
{
    std::vector<std::wstring> rows;
    ActionResult result;
    for (std::int32_t i = 0; RecoveryRow(i, side, result); ++i) {
        rows.push_back(result.name + L" " + result.stayText + L" " + result.moveText + L" " + result.effectText);
    }
    return rows;
}

TEST(RecoveryTest, WorkedExamples)
{
    EXPECT_EQ(Rows(Side(3, 0, 1)),
              (std::vector<std::wstring>{L"開始 43 43 ", L"待機 28 43 ", L"攻撃 43 57 ", L"術 - - "}));
    EXPECT_EQ(Rows(Side(1, 1, 1)),
              (std::vector<std::wstring>{L"召喚 53 70 ", L"待機 35 53 ", L"攻撃 53 70 ", L"雨恋 70 88 70",
                                         L"閻蓮鶴 58 76 ", L"福神 53 70 1", L"金槌 70 88 ", L"鬼火 58 76 50",
                                         L"勾玉 70 88 ", L"吸出 64 82 ", L"九尾 70 88 "}));
}

TEST(RecoveryTest, RowSetsClassAndKeepsCells)
{
    ActionResult result;
    result.cells.resize(5);
    result.cells[0][0] = L"9";
    ASSERT_TRUE(RecoveryRow(3, Side(3, 0, 1), result));
    EXPECT_EQ(result.calcClass, CalcClassMagic);
    EXPECT_EQ(result.cells[0][0], L"9");
    ASSERT_TRUE(RecoveryRow(5, Side(2, 1, 1), result));
    EXPECT_EQ(result.calcClass, CalcClassSupport);

    result.name = L"old";
    EXPECT_FALSE(RecoveryRow(4, Side(3, 0, 1), result));
    EXPECT_FALSE(RecoveryRow(0, Side(0, -1, 0), result));
    EXPECT_FALSE(RecoveryRow(0, Side(3, 0, 0), result));   // no such level
    EXPECT_FALSE(RecoveryRow(0, Side(1, -1, 0), result));  // map never read
    EXPECT_EQ(result.name, L"old");
}

TEST(RecoveryTest, SpeedRevisionMovesTheColumn)
{
    SideState kukuri = Side(3, 0, 1);
    const struct {
        std::int32_t revision;
        const wchar_t* stay;
    } cases[] = {{0, L"28"}, {4, L"23"}, {-4, L"35"}, {100, L"12"}, {-100, L"50"}, {INT32_MIN, L"50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.revision);
        kukuri.speedRevision = c.revision;
        EXPECT_EQ(RecoveryText(kukuri, 0), c.stay);
    }
    EXPECT_EQ(RecoveryText(kukuri, -1), L"-");
    // ｱｽﾗｵﾓﾃ's 攻撃 has no recovery rows at all.
    ActionResult result;
    ASSERT_TRUE(RecoveryRow(2, Side(3, 19, 1), result));
    EXPECT_EQ(result.stayText, L"-");
    EXPECT_EQ(result.moveText, L"-");
}

TEST(RecoveryTest, EffectColumn)
{
    SideState setsuha = Side(1, 7, 1);  // magic attack 5
    const struct {
        std::int32_t technique;
        const wchar_t* effect;
    } cases[] = {
        {0, L""},   {1, L""},   {2, L""},   {14, L""},   {3, L""},    {7, L""},    {9, L""},  {18, L""}, {29, L"★"},
        {17, L"1"}, {28, L"1"}, {32, L"4"}, {15, L"60"}, {19, L"40"}, {37, L"80"}, {-1, L""}, {41, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.technique);
        EXPECT_EQ(EffectText(setsuha, c.technique), c.effect);
    }
    setsuha.abilityRevision = -40;
    setsuha.lightRevision = -40;
    EXPECT_EQ(EffectText(setsuha, 29), L"★");
    EXPECT_EQ(EffectText(setsuha, 17), L"1");
    EXPECT_EQ(EffectText(setsuha, 15), L"0");  // index below the row: its first value
}

TEST(RecoveryTest, RevisionsRaiseTheEffectIndex)
{
    // ﾃﾞｱﾙﾏ level 1 (magic attack 10) casting 回復 (rate row 5).
    SideState dearuma = Side(3, 1, 1);
    EXPECT_EQ(EffectText(dearuma, 13), DecimalText(RateFigure(5, 10)));
    dearuma.lightRevision = 2;
    dearuma.abilityRevision = 4;
    EXPECT_EQ(EffectText(dearuma, 13), DecimalText(RateFigure(5, 16)));
    EXPECT_EQ(EffectText(dearuma, 13), L"5");
}

}  // namespace
