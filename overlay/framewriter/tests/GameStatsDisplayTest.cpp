// A genma-user whose stats the game gives but the stats table does not hold is
// shown with the game's stats, while its rank stays the rank match's 1.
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

constexpr int kMomosuke = 0;  // red, game code 1
constexpr int kKukuri = 0;    // genma indifferent to the light

// Between ﾓﾓｽｹ's reconstructed rows of rank 28 (16 17 10 14 15) and rank 29
// (16 18 10 15 16); his rank 1 is 7 8 4 6 8.
constexpr std::int32_t kBetweenRows[5] = {16, 17, 10, 15, 16};

class GameStatsDisplayTest : public ::testing::Test, protected TextResultViews<>
{
protected:
    SideState attack, guard;
    RevisionSettings revision;
    MapInfo map;

    // The game at 10:00 with red ﾓﾓｽｹ holding the given stats; blue ﾋﾐｶ at rank 1.
    static CMemoryImage Game(const std::int32_t (&redStats)[5])
    {
        CMemoryImage game;
        game.SetDword(AddrElapsedMinutes, 0);
        game.SetDword(AddrClockMinutes, 600);
        game.SetDword(AddrBrightnessWord, 0x00010000);
        game.SetDword(AddrRedUserCode, 1);
        game.SetDword(AddrBlueUserCode, 0);
        const std::int32_t blueStats[5] = {2, 1, 6, 6, 7};
        for (std::uint32_t i = 0; i < 5; ++i) {
            game.SetDword(AddrRedUserStats + 4 * i, redStats[i]);
            game.SetDword(AddrBlueUserStats + 4 * i, blueStats[i]);
        }
        return game;
    }

    static void SetSide(SideState& side, std::int32_t kind, int index, int rank)
    {
        side = SideState{};
        side.kind = kind;
        side.index = index;
        side.rank = rank;
    }

    // Every text of the five controls after one full pass over source.
    std::vector<std::wstring> Redisplay(CReadSource& source)
    {
        ReadMapInfo(source, map);  // the pass's read of the game, before the display
        CFrameWriter(Views()).Write(ComposeFrame({attack, guard, map, revision}, {true, true, true}));
        std::vector<std::wstring> texts = {attackLabel.GetText(), guardLabel.GetText()};
        for (const CTextGrid* pTable : {&actionTable, &upperTable, &lowerTable})
            for (int r = 0; r < pTable->GetRowCount(); ++r)
                for (int c = 0; c < pTable->GetColumnCount(); ++c)
                    texts.push_back(pTable->GetCellText(r, c));
        return texts;
    }
};

TEST_F(GameStatsDisplayTest, AttackerBetweenTableRowsIsCalculatedWithTheGamesStats)
{
    CMemoryImage game = Game(kBetweenRows);
    SetSide(attack, UnitKindRedUser, kMomosuke, 1);
    SetSide(guard, UnitKindGenma, kKukuri, 1);  // 7 8 16 8 11
    Redisplay(game);

    EXPECT_EQ(map.redRank, 1);  // no row matches
    EXPECT_EQ(attackLabel.GetText(), L"ﾓﾓｽｹ(閻魔)");
    // 召喚 at speed 16: recovery rows 1 and 2, column 16 (rank 1's speed 8 gives 50 and 67).
    EXPECT_EQ(actionTable.GetCellText(0, 0), L"召喚");
    EXPECT_EQ(actionTable.GetCellText(0, 1), L"33");
    EXPECT_EQ(actionTable.GetCellText(0, 2), L"44");
    // 雨恋 at magic attack 10: rate row 0, index 10 (rank 1's 4 gives 50).
    EXPECT_EQ(actionTable.GetCellText(3, 0), L"雨恋");
    EXPECT_EQ(actionTable.GetCellText(3, 3), L"110");
    // 攻撃 from the front at 0%: attack 16 - defence 8 + 6 for a genma-user
    // attacker = index 14, which damage row 10 rates 8 (rank 1's 7 gives 5: 4).
    EXPECT_EQ(upperTable.GetCellText(0, 1), L"8");
}

TEST_F(GameStatsDisplayTest, GuardBetweenTableRowsIsCalculatedWithTheGamesStats)
{
    CMemoryImage game = Game(kBetweenRows);
    SetSide(attack, UnitKindGenma, kKukuri, 1);  // attack 7, group 1
    SetSide(guard, UnitKindRedUser, kMomosuke, 1);
    Redisplay(game);
    // 攻撃 from the front at 0%: 7 - defence 17 = index -10, which damage row
    // 10 rates 0 (rank 1's defence 8 gives -1: 2).
    EXPECT_EQ(upperTable.GetCellText(0, 1), L"0");
    EXPECT_EQ(guardLabel.GetText(), L"ﾓﾓｽｹ");
}

TEST_F(GameStatsDisplayTest, StatsMatchingARowOrNotUsableGiveTheRowsFigures)
{
    const UnitStats& rank8 = UserStatsTable[kMomosuke][7];  // the lowest of its equal rows
    const std::int32_t matching[5] = {rank8.attack, rank8.defence, rank8.magicAttack, rank8.magicDefence, rank8.speed};
    const std::int32_t impossible[5] = {16, 17, 10, 15, 27};
    const struct {
        const char* what;
        const std::int32_t (&stats)[5];
        std::int32_t rank;
    } cases[] = {{"rank 8's row", matching, 8}, {"a stat of 27", impossible, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool bAttacking : {true, false}) {
            SetSide(bAttacking ? attack : guard, UnitKindRedUser, kMomosuke, c.rank);
            SetSide(bAttacking ? guard : attack, UnitKindGenma, kKukuri, 1);
            map = MapInfo{};
            CMemoryImage game = Game(c.stats);
            const std::vector<std::wstring> fromGame = Redisplay(game);
            ASSERT_EQ(map.redRank, c.rank);

            // The same map without the game: the table row of the rank.
            map = MapInfo{};
            map.redUser = kMomosuke;
            map.redRank = c.rank;
            CMemoryImage none;
            EXPECT_EQ(Redisplay(none), fromGame) << bAttacking;
        }
    }
}

}  // namespace
