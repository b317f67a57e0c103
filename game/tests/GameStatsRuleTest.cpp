#include "GameStatsRule.h"

#include "GameTables.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kMomosuke = 0;
constexpr std::int32_t kHimika = 1;

// ﾓﾓｽｹ's stats between his reconstructed rows of rank 28 (16 17 10 14 15)
// and rank 29 (16 18 10 15 16).
constexpr UnitStats kBetweenRows{16, 17, 10, 15, 16};

// Red ﾓﾓｽｹ and blue ﾋﾐｶ, both with their stats read from the game.
MapInfo ReadMap(const UnitStats& red, const UnitStats& blue)
{
    MapInfo map;
    map.redUser = kMomosuke;
    map.blueUser = kHimika;
    map.redRank = 1;
    map.blueRank = 1;
    map.redStats = red;
    map.blueStats = blue;
    map.redStatsFromGame = true;
    map.blueStatsFromGame = true;
    return map;
}

TEST(GameStatsRuleTest, OnlyReadPossibleStatsWithoutATableRowReplaceTheRow)
{
    const UnitStats himikaBetween{3, 1, 8, 8, 8};  // no row of ﾋﾐｶ
    const MapInfo read = ReadMap(kBetweenRows, himikaBetween);
    MapInfo notRead = read;
    notRead.redStatsFromGame = false;
    const struct {
        const char* what;
        MapInfo map;
        std::int32_t kind, index;
        bool ok;
    } cases[] = {
        {"red between rows", read, UnitKindRedUser, kMomosuke, true},
        {"blue between rows", read, UnitKindBlueUser, kHimika, true},
        {"a row matches", ReadMap(UserStatsTable[kMomosuke][8], himikaBetween), UnitKindRedUser, kMomosuke, false},
        {"not read", notRead, UnitKindRedUser, kMomosuke, false},
        {"another genma-user", read, UnitKindRedUser, kHimika, false},
        {"the other team's stats", read, UnitKindBlueUser, kMomosuke, false},
        {"a genma", read, UnitKindGenma, kMomosuke, false},
        {"nothing", read, UnitKindNone, kMomosuke, false},
        {"a stat of 0", ReadMap({16, 17, 0, 15, 16}, himikaBetween), UnitKindRedUser, kMomosuke, false},
        {"a stat of 27", ReadMap({16, 17, 10, 15, 27}, himikaBetween), UnitKindRedUser, kMomosuke, false},
        {"a negative stat", ReadMap({-16, 17, 10, 15, 16}, himikaBetween), UnitKindRedUser, kMomosuke, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnitStats stats{9, 9, 9, 9, 9};
        ASSERT_EQ(GameStatsOfUser(c.map, c.kind, c.index, stats), c.ok);
        const UnitStats& expected = !c.ok                       ? UnitStats{9, 9, 9, 9, 9}
                                    : c.kind == UnitKindRedUser ? c.map.redStats
                                                                : c.map.blueStats;
        EXPECT_EQ(stats.attack, expected.attack);
        EXPECT_EQ(stats.defence, expected.defence);
        EXPECT_EQ(stats.magicAttack, expected.magicAttack);
        EXPECT_EQ(stats.magicDefence, expected.magicDefence);
        EXPECT_EQ(stats.speed, expected.speed);
    }
}

TEST(GameStatsRuleTest, AMapNamingNoGenmaUserNeverGivesStats)
{
    for (std::int32_t user : {-1, GenmaUserCount}) {
        MapInfo map = ReadMap(kBetweenRows, kBetweenRows);
        map.redUser = user;
        UnitStats stats{};
        EXPECT_FALSE(GameStatsOfUser(map, UnitKindRedUser, user, stats)) << user;
    }
}

TEST(GameStatsRuleTest, PossibleStatsAreOneToTwentySix)
{
    EXPECT_TRUE(ArePossibleStats({1, 1, 1, 1, 1}));
    EXPECT_TRUE(ArePossibleStats({26, 26, 26, 26, 26}));
    EXPECT_FALSE(ArePossibleStats({1, 1, 1, 1, 0}));
    EXPECT_FALSE(ArePossibleStats({27, 1, 1, 1, 1}));
}

}  // namespace
