#include "DamageCalc.h"
#include "GameTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

bool SameStats(const UnitStats& a, const UnitStats& b)
{
    return a.attack == b.attack && a.defence == b.defence && a.magicAttack == b.magicAttack &&
           a.magicDefence == b.magicDefence && a.speed == b.speed;
}

TEST(TablesTest, StatsOfLooksUpByKindIndexAndLevel)
{
    UnitStats stats{};
    ASSERT_TRUE(StatsOf(3, 15, 5, stats));
    EXPECT_TRUE(SameStats(stats, {24, 23, 21, 17, 23}));
    ASSERT_TRUE(StatsOf(1, 0, 50, stats));
    EXPECT_TRUE(SameStats(stats, {24, 26, 15, 22, 22}));
    ASSERT_TRUE(StatsOf(2, 25, 1, stats));
    EXPECT_TRUE(SameStats(stats, {3, 3, 6, 3, 6}));

    const struct {
        std::int32_t kind, index, level;
    } bad[] = {{0, 0, 1}, {4, 0, 1}, {3, 32, 1}, {3, 0, 6}, {3, 0, 0}, {1, 26, 1}, {1, 0, 51}, {2, -1, 1}};
    for (const auto& c : bad) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.index << " " << c.level);
        UnitStats untouched{1, 2, 3, 4, 5};
        EXPECT_FALSE(StatsOf(c.kind, c.index, c.level, untouched));
        EXPECT_TRUE(SameStats(untouched, {1, 2, 3, 4, 5}));
    }
}

// Only a genma-user side whose row exists takes the game's stats in its place.
TEST(TablesTest, StatsOfASideTakesTheGamesStatsOfAGenmaUser)
{
    const UnitStats game{16, 17, 10, 15, 16};
    const struct {
        std::int32_t kind, index, rank;
        bool ok;
        UnitStats expected;
    } cases[] = {
        {UnitKindRedUser, 0, 1, true, game},
        {UnitKindBlueUser, 0, 1, true, game},
        {UnitKindGenma, 15, 5, true, {24, 23, 21, 17, 23}},  // a genma keeps its row
        {UnitKindRedUser, 0, 0, false, {}},                  // no row to stand in for
        {UnitKindRedUser, 26, 1, false, {}},
        {UnitKindNone, 0, 1, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.index << " " << c.rank);
        SideState side;
        side.kind = c.kind;
        side.index = c.index;
        side.rank = c.rank;
        side.statsFromGame = true;
        side.gameStats = game;
        UnitStats stats{};
        ASSERT_EQ(StatsOf(side, stats), c.ok);
        if (c.ok) {
            EXPECT_TRUE(SameStats(stats, c.expected));
        }
    }
    SideState table;
    table.kind = UnitKindRedUser;
    table.index = 0;
    table.rank = 1;
    table.gameStats = game;  // without the flag the row stands
    UnitStats stats{};
    ASSERT_TRUE(StatsOf(table, stats));
    EXPECT_TRUE(SameStats(stats, UserStatsTable[0][0]));
}

// The stats CSV must keep ranks 1 and 50 exact and every stat non-decreasing
// in 1..26; ranks in between are a reconstruction.
TEST(TablesTest, UserStatsAreOrderedAndInRange)
{
    EXPECT_TRUE(SameStats(UserStatsTable[1][0], {2, 1, 6, 6, 7}));
    EXPECT_TRUE(SameStats(UserStatsTable[18][49], {26, 24, 13, 24, 24}));
    for (int u = 0; u < GenmaUserCount; ++u) {
        for (int r = 0; r < UserRankCount; ++r) {
            const UnitStats& s = UserStatsTable[u][r];
            for (std::int32_t v : {s.attack, s.defence, s.magicAttack, s.magicDefence, s.speed}) {
                ASSERT_GE(v, 1);
                ASSERT_LE(v, 26);
            }
            if (r > 0) {
                const UnitStats& p = UserStatsTable[u][r - 1];
                ASSERT_TRUE(p.attack <= s.attack && p.defence <= s.defence && p.magicAttack <= s.magicAttack &&
                            p.magicDefence <= s.magicDefence && p.speed <= s.speed)
                    << "user " << u << " rank " << r + 1;
            }
        }
    }
}

TEST(TablesTest, RateFiguresIncludingTheRowEnds)
{
    const struct {
        std::int32_t row;
        std::int64_t index;
        std::int32_t value;
    } cases[] = {
        // clang-format off
        {10, -10, 0}, {10, -9, 1}, {10, -3, 1}, {10, -2, 2}, {10, 0, 2}, {10, 1, 3}, {10, 19, 10}, {10, 50, 10},
        {2, 0, 100},  {1, 50, 999}, {0, -1, 0},  {0, 11, 120}, {0, 12, 140}, {0, 30, 500},
        {1, 3, 26},   {1, 16, 240}, {1, 34, 960}, {2, -18, 2}, {2, -7, 26}, {3, 5, 330}, {3, 16, 960},
        {4, -6, 16},  {4, 40, 800}, {5, 3, 0},   {5, 26, 10}, {6, 0, 1},   {7, -43, 1}, {8, 0, 4}, {9, 50, 10},
        {11, -43, 0}, {14, 39, 9},  {14, 40, 10},
        // Outside -43..50 the nearest end of the row answers.
        {1, 51, 999}, {1, 100000, 999}, {14, -46, 0}, {9, -1000, 10}, {10, INT64_MIN, 0}, {10, INT64_MAX, 10},
        // Unknown rows have no values.
        {15, 0, 0},   {-1, 0, 0},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " index " << c.index);
        EXPECT_EQ(RateFigure(c.row, c.index), c.value);
    }
    // Storage: index i of row r is column i + 43, one array in row order.
    EXPECT_EQ(&RateTableValues[1034], &RateTableValues[94 * 11]);
    EXPECT_EQ(RateTableValues[94 * 11 + 43 + 25], 10);
}

TEST(TablesTest, RecoveryFiguresIncludingTheRowEnds)
{
    EXPECT_EQ(RecoveryFigure(0, 28), 12);
    EXPECT_EQ(RecoveryFigure(5, 0), 143);
    EXPECT_EQ(RecoveryFigure(10, 7), 105);
    EXPECT_EQ(RecoveryFigure(1, -3), 75);
    EXPECT_EQ(RecoveryFigure(1, 40), 18);
    EXPECT_EQ(RecoveryFigure(11, 0), 0);
    EXPECT_EQ(RecoveryFigure(-1, 0), 0);
}

TEST(TablesTest, TechniqueRecordsAreValidAndSelectableOnesKnown)
{
    std::vector<int> selectable;
    for (int t = 0; t < TechniqueCount; ++t) {
        EXPECT_NO_THROW(CalcClassOf(TechniqueTable[t])) << t;
        if (IsSelectableTechnique(t)) {
            selectable.push_back(t);
        }
    }
    EXPECT_EQ(selectable, (std::vector<int>{7, 8, 16, 20, 21, 22, 24, 26, 33, 34, 36, 38, 40}));
    EXPECT_FALSE(IsSelectableTechnique(-1));
    EXPECT_FALSE(IsSelectableTechnique(41));
}

TEST(TablesTest, NamesAndLightTypes)
{
    EXPECT_STREQ(GenmaName(0), L"ｸｸﾘﾂﾂﾞﾐ");
    EXPECT_STREQ(GenmaName(31), L"ｺﾞｳﾃﾝｼｮｳ");
    EXPECT_STREQ(GenmaName(32), L"");
    EXPECT_STREQ(GenmaUserName(20), L"ﾀﾞﾙｸ=ﾌｧｸﾄ");
    EXPECT_STREQ(GenmaUserName(-1), L"");
    int lightCount = 0;
    for (int g = 0; g < GenmaCount; ++g) {
        lightCount += LightTypeTable[g] != 0;
    }
    EXPECT_EQ(lightCount, 8);
    EXPECT_EQ(LightTypeTable[25], 1);
    EXPECT_EQ(LightTypeTable[29], 2);
}

}  // namespace
