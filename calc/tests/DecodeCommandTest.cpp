#include "Commands.h"

#include "DecodeOutput.h"
#include "GameTables.h"
#include "LocalTime.h"
#include "MemoryImage.h"
#include "SideSyntax.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The example image: ﾃﾞｱﾙﾏ level 3, strengthened, 90% damage, at 10:00 of a
// battle that started at 8:30; red ﾓﾓｽｹ rank 50, blue ﾋﾐｶ rank 1.
const char* const BattleImage =
    "0xa0e514 600\n0x92f4b0 90\n0x92f7ae 0x00010000\n"
    "0x907130 1\n0x90713c 24\n0x907140 26\n0x907144 15\n0x907148 22\n0x90714c 22\n"
    "0x90719c 0\n0x9071a8 2\n0x9071ac 1\n0x9071b0 6\n0x9071b4 6\n0x9071b8 7\n"
    "0xa0eb40 0x903cbe\n0xa0eb2c 90\n0xa0eb74 1\n0xa0eb78 0\n0xa0eb88 2\n";

struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

class DecodeCommandTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove(m_path, error);
    }

    std::string WriteImage(const std::string& strText)
    {
        m_path = std::filesystem::temp_directory_path() /
                 ("orvask-decode-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  ".image");
        std::ofstream(m_path, std::ios::binary) << strText;
        return m_path.string();
    }

    static CommandRun Decode(const std::vector<std::string>& args)
    {
        std::ostringstream out, err;
        const int code = RunDecodeCommand(args, out, err);
        return {code, out.str(), err.str()};
    }

    static std::int64_t LocalTime(int nHour, int nMinute)
    {
        std::int64_t t = 0;
        EXPECT_TRUE(LocalToCalendar(2000, 1, 1, nHour, nMinute, 0, t));
        return t;
    }

    std::filesystem::path m_path;
};

TEST_F(DecodeCommandTest, JsonOfAGoodImage)
{
    const CommandRun run = Decode({WriteImage(BattleImage), "--json"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "{\"map_ok\": true, \"map\": {\"redUser\": 0, \"blueUser\": 1, \"redRank\": 50, "
              "\"blueRank\": 1, \"startTime\": " +
                  std::to_string(LocalTime(8, 30)) +
                  ", \"brightnessKind\": 0, \"redStats\": [24, 26, 15, 22, 22], \"redStatsMatched\": true, "
                  "\"blueStats\": [2, 1, 6, 6, 7], \"blueStatsMatched\": true}, \"target_ok\": true, \"target\": "
                  "{\"kind\": 3, \"index\": 1, "
                  "\"rank\": 3, \"lightRevision\": 2, \"abilityRevision\": 4, \"speedRevision\": 4, "
                  "\"reductionRow\": 1, \"time\": " +
                  std::to_string(LocalTime(10, 0)) +
                  "}, \"target_side\": \"genma:1:3:light=2:ability=4:speed=4:row=1:pinned=1\"}\n");
}

// The pointed unit in the SIDE syntax, as a pin stores it: what show --attack
// reads back into the decoded fields (a genma-user's rank is its team's map
// rank, so it is not written); null when the target decode failed or no unit
// is pointed at.
TEST_F(DecodeCommandTest, TargetSideIsThePointedUnitAsShowTakesIt)
{
    const struct {
        const char* pszExtra;  // appended: later lines replace earlier values
        const char* pszSide;   // nullptr: null
    } cases[] = {
        {"", "genma:1:3:light=2:ability=4:speed=4:row=1:pinned=1"},
        {"0xa0eb40 0x9070e8\n0xa0eb2c 100\n", "red:0:ability=4:pinned=1"},  // the red genma-user, row 0
        {"0xa0eb40 0x907154\n", "blue:1:ability=4:row=1:pinned=1"},
        {"0xa0eb74 0\n0xa0eb78 1\n0xa0eb88 0\n", "genma:1:1:light=2:ability=-4:speed=-4:row=1:pinned=1"},
        {"0xa0eb40 7\n", nullptr},   // nothing pointed at
        {"0xa0eb2c 85\n", nullptr},  // unknown damage percentage: the target decode failed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszExtra);
        const std::string strImage = std::string(BattleImage) + c.pszExtra;
        const CommandRun run = Decode({WriteImage(strImage), "--json"});
        ASSERT_EQ(run.code, 0) << run.err;
        const std::string strKey = "\"target_side\": ";
        const std::string::size_type nKey = run.out.find(strKey);
        ASSERT_NE(nKey, std::string::npos) << run.out;
        const std::string strValue = run.out.substr(nKey + strKey.size());
        if (!c.pszSide) {
            EXPECT_EQ(strValue, "null}\n");
            continue;
        }
        EXPECT_EQ(strValue, "\"" + std::string(c.pszSide) + "\"}\n");

        CMemoryImage image;
        std::string strError;
        ASSERT_TRUE(ParseMemoryImage(strImage, "test", image, strError)) << strError;
        DecodedSnapshot snapshot;
        ASSERT_TRUE(DecodeSnapshot(image, snapshot, strError)) << strError;
        const TargetInfo& target = snapshot.target;
        SideState side;
        ASSERT_TRUE(ParseSide(c.pszSide, side, strError)) << strError;
        EXPECT_EQ(side.kind, target.kind);
        EXPECT_EQ(side.index, target.index);
        if (side.kind == UnitKindGenma) {
            EXPECT_EQ(side.rank, target.rank);
        }
        EXPECT_EQ(side.lightRevision, target.lightRevision);
        EXPECT_EQ(side.abilityRevision, target.abilityRevision);
        EXPECT_EQ(side.speedRevision, target.speedRevision);
        EXPECT_EQ(side.reductionRow, target.reductionRow);
        EXPECT_EQ(side.techniqueChoice, 0);
        EXPECT_TRUE(side.pinned);
    }
}

TEST_F(DecodeCommandTest, ReadableTextNamesTheUnits)
{
    const CommandRun run = Decode({WriteImage(BattleImage)});
    EXPECT_EQ(run.code, 0);
    for (const char* pszPart :
         {"ﾓﾓｽｹ (genma-user 0), rank 50", "ﾋﾐｶ (genma-user 1), rank 1", "0 変動", "genma ﾃﾞｱﾙﾏ (index 1), level 3",
          "light revision +2", "ability revision +4", "damage reduction row 1 (10%)", "2000-01-01 10:00:00"}) {
        EXPECT_NE(run.out.find(pszPart), std::string::npos) << pszPart << "\n" << run.out;
    }
}

TEST_F(DecodeCommandTest, JapaneseTextForPlayers)
{
    const CommandRun run = Decode({WriteImage(BattleImage), "--japanese"});
    EXPECT_EQ(run.code, 0);
    for (const char* pszPart :
         {"マップ設定: 読み取り成功\n", "  紅組: ﾓﾓｽｹ (幻魔使い 0)、50段\n", "能力値 24 26 15 22 22: 表の段と一致",
          "  明るさ: 0 変動\n", "カーソルのユニット: 読み取り成功\n", "  幻魔 ﾃﾞｱﾙﾏ (番号 1)、レベル 3\n",
          "  明るさ補正 +2、能力補正 +4、速さ補正 +4\n", "  被ダメージの行 1 (10%)\n", "  ゲーム内時刻: "}) {
        EXPECT_NE(run.out.find(pszPart), std::string::npos) << pszPart << " in:\n" << run.out;
    }
}

TEST_F(DecodeCommandTest, StatsReadForEachTeamAndWhetherARowMatched)
{
    const std::string strBattle = BattleImage;
    const std::string strLastBlueStat = "0x9071b8 7\n";
    const std::string strNoLastBlueStat = strBattle.substr(0, strBattle.find(strLastBlueStat)) +
                                          strBattle.substr(strBattle.find(strLastBlueStat) + strLastBlueStat.size());
    const struct {
        std::string strImage;
        const char* pszJson;
        const char* pszText;
    } cases[] = {
        // ﾓﾓｽｹ between his reconstructed rows of ranks 28 and 29.
        {strBattle + "0x90713c 16\n0x907140 17\n0x907144 10\n0x907148 15\n0x90714c 16\n",
         "\"redStats\": [16, 17, 10, 15, 16], \"redStatsMatched\": false",
         "stats 16 17 10 15 16: no table row matches, the figures use these stats"},
        {strBattle + "0x9071b8 27\n", "\"blueStats\": [2, 1, 6, 6, 27], \"blueStatsMatched\": false",
         "stats 2 1 6 6 27: impossible (outside 1..26), the table row of the rank stands"},
        {strNoLastBlueStat, "\"blueStats\": null, \"blueStatsMatched\": false",
         "stats not read: the table row of the rank stands"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszText);
        const std::string strJson = Decode({WriteImage(c.strImage), "--json"}).out;
        EXPECT_NE(strJson.find(c.pszJson), std::string::npos) << strJson;
        const std::string strText = Decode({m_path.string()}).out;
        EXPECT_NE(strText.find(c.pszText), std::string::npos) << strText;
    }
    // The rank match still falls back to rank 1.
    const std::string strBetween = Decode({WriteImage(cases[0].strImage), "--json"}).out;
    EXPECT_NE(strBetween.find("\"redRank\": 1,"), std::string::npos) << strBetween;
}

TEST_F(DecodeCommandTest, FailedDecodesAreReportedWithExitZero)
{
    const struct {
        const char* pszExtra;  // appended: later lines replace earlier values
        const char* pszExpect;
    } cases[] = {
        {"0xa0eb2c 85\n", "\"target_ok\": false"},                                  // unknown damage percentage
        {"0xa0eb88 5\n", "\"target_ok\": false"},                                   // genma level out of range
        {"0x90719c 26\n", "\"map_ok\": false"},                                     // unknown genma-user code
        {"0x92f7ae 0x00030000\n", "\"map_ok\": false, \"map\": {\"redUser\": -1"},  // unknown brightness
        {"0xa0eb40 7\n", "\"target\": {\"kind\": 0, \"index\": -1"},                // nothing pointed at
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszExtra);
        const CommandRun run = Decode({"--json", WriteImage(std::string(BattleImage) + c.pszExtra)});
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out.find(c.pszExpect), std::string::npos) << run.out;
    }
    // An image with almost nothing in it: both decodes fail at the first read.
    const CommandRun run = Decode({WriteImage("0x1 1\n"), "--json"});
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("\"map_ok\": false"), std::string::npos);
    EXPECT_NE(run.out.find("\"target_ok\": false"), std::string::npos);
    EXPECT_EQ(Decode({m_path.string()}).out.find("Map settings: decode failed"), 0u);
}

TEST_F(DecodeCommandTest, MalformedImageNamesFileAndLine)
{
    const std::string strPath = WriteImage("# header\n0xa0e514 600\n0x92f4b0 ninety\n");
    const CommandRun run = Decode({strPath, "--json"});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(strPath + ":3:"), std::string::npos) << run.err;
}

TEST_F(DecodeCommandTest, BadArgumentsAndMissingFiles)
{
    const std::string strPath = WriteImage(BattleImage);
    const std::vector<std::string> bad[] = {{},
                                            {"--json"},
                                            {strPath, "--xml"},
                                            {strPath, strPath},
                                            {"/nonexistent/battle.image"},
                                            {strPath, "--live"},
                                            {"--caption", "x"},
                                            {"--caption", "x", strPath},
                                            {"--live", "--caption"},
                                            {"--live", "--caption", ""},
                                            {strPath, "--save", "x.image"},
                                            {"--live", "--save"},
                                            {"--live", "--save", ""},
                                            {strPath, "--json", "--japanese"}};
    for (const auto& args : bad) {
        std::string strArgs;
        for (const std::string& strArg : args) {
            strArgs += strArg + " ";
        }
        SCOPED_TRACE(strArgs);
        const CommandRun run = Decode(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(run.err.empty());
    }
    EXPECT_NE(Decode({"/nonexistent/battle.image"}).err.find("/nonexistent/battle.image"), std::string::npos);
}

#ifndef _WIN32
TEST_F(DecodeCommandTest, LiveNeedsTheWindowsBuild)
{
    const CommandRun run = Decode({"--live", "--json"});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Windows build"), std::string::npos) << run.err;
}
#endif

TEST_F(DecodeCommandTest, ShippedExampleDecodes)
{
    const CommandRun run = Decode({ORVASK_CALC_EXAMPLE_IMAGE, "--json"});
    if (run.code == 2 && run.err.find("cannot open") != std::string::npos) {
        GTEST_SKIP() << "example image not reachable from here: " << run.err;
    }
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("\"map_ok\": true"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"target_ok\": true"), std::string::npos) << run.out;
}

}  // namespace
