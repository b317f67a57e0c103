#include "Commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ShowRun {
    int code;
    std::string out;
    std::string err;
};

ShowRun Show(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int code = RunShowCommand(args, out, err);
    return {code, out.str(), err.str()};
}

// The JSON value of one top-level key: the text up to the next key, which
// also checks that the keys come in their documented order.
std::string JsonField(const std::string& strJson, const std::string& strKey)
{
    static const std::vector<std::string> kKeys = {"attack_label", "guard_label", "actions",    "upper",
                                                   "upper_back",   "lower",       "lower_back", "action_name_colors"};
    const auto it = std::find(kKeys.begin(), kKeys.end(), strKey);
    const std::string strOpen = (it == kKeys.begin() ? "{\"" : ", \"") + strKey + "\": ";
    const std::string::size_type nStart = strJson.find(strOpen);
    if (it == kKeys.end() || nStart == std::string::npos)
        return "";
    const std::string strClose = it + 1 == kKeys.end() ? "}\n" : ", \"" + *(it + 1) + "\": ";
    const std::string::size_type nValue = nStart + strOpen.size();
    const std::string::size_type nEnd = strJson.find(strClose, nValue);
    return nEnd == std::string::npos ? "" : strJson.substr(nValue, nEnd - nValue);
}

TEST(ShowCommand, JsonHasBothLabelsAndTheThreeTablesByCallerColumn)
{
    const ShowRun run = Show({"--attack", "red:1:pinned=1:choice=1", "--guard", "genma:1:3:row=3:light=2:ability=-4",
                              "--red-rank", "12", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string& j = run.out;
    EXPECT_EQ(j.front(), '{');
    EXPECT_EQ(j.substr(j.size() - 2), "}\n");
    EXPECT_EQ(JsonField(j, "attack_label"), R"({"text": "【ﾋﾐｶ(勾玉)】", "text_color": 0, "back_color": 16777215})");
    EXPECT_EQ(JsonField(j, "guard_label"), R"({"text": "ﾃﾞｱﾙﾏ3", "text_color": 16711680, "back_color": 13816575})");
    // 11 rows of 4 texts; the first action is 召喚.
    const std::string actions = JsonField(j, "actions");
    EXPECT_EQ(actions.rfind(R"([["召喚", )", 0), 0u) << actions;
    EXPECT_EQ(std::count(actions.begin(), actions.end(), '['), 12);
    EXPECT_EQ(std::count(actions.begin(), actions.end(), ','), 11 * 3 + 10);
    // Row labels in column 0, and row 3 highlighted in both damage tables.
    for (const char* table : {"upper", "lower"}) {
        const std::string texts = JsonField(j, table);
        EXPECT_EQ(texts.rfind(R"([[" 0%", )", 0), 0u) << texts;
        EXPECT_NE(texts.find(R"(["25%", )"), std::string::npos);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), '['), 6);
        const std::string white = "16777215, 16777215, 16777215, 16777215, 16777215";
        const std::string green = "13828050, 13828050, 13828050, 13828050, 13828050";
        EXPECT_EQ(JsonField(j, std::string(table) + "_back"),
                  "[[" + white + "], [" + white + "], [" + white + "], [" + green + "], [" + white + "]]");
    }
    // The name column's colours by row: black, blue, red (0x00BBGGRR).
    EXPECT_EQ(JsonField(j, "action_name_colors"),
              "[0, 0, 0, 16711680, 16711680, 16711680, 16711680, 16711680, 255, 255, 255]");
}

TEST(ShowCommand, TextRenderingShowsTitlesColoursAndFilledRows)
{
    const ShowRun run = Show({"--attack", "genma:0:2", "--guard", "blue:0:pinned=1:row=1", "--blue-rank", "7"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("attack: ｸｸﾘﾂﾂﾞﾐ2  [text 0x000000 on 0xFFFFFF]"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("guard : 【ﾓﾓｽｹ】"), std::string::npos) << run.out;  // name alone: it has a magic
    EXPECT_NE(run.out.find("* 10% | "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  開始 | "), std::string::npos) << run.out;
}

TEST(ShowCommand, WithoutSidesOnlyTheRowLabelsAreShown)
{
    const ShowRun run = Show({"--json"});
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(JsonField(run.out, "attack_label"), R"({"text": "", "text_color": 0, "back_color": 16777215})");
    EXPECT_EQ(JsonField(run.out, "lower"),
              R"([[" 0%", "", "", "", ""], ["10%", "", "", "", ""], ["20%", "", "", "", ""], )"
              R"(["25%", "", "", "", ""], ["30%", "", "", "", ""]])");
}

TEST(ShowCommand, PanelSettingsGoThroughTheOverlaysRangeCheck)
{
    struct Case {
        std::vector<std::string> args;
        std::string title;
    } cases[] = {
        {{"--attack-rank", "4"}, "ｸｸﾘﾂﾂﾞﾐ4"},
        {{"--attack-rank", "6"}, "ｸｸﾘﾂﾂﾞﾐ2"},
        {{"--attack-rank", "-1"}, "ｸｸﾘﾂﾂﾞﾐ2"},
        {{"--attack-rank", "4294967300"}, "ｸｸﾘﾂﾂﾞﾐ2"},  // 2^32 + 4: out of range, not 4
        {{"--guard-rank", "4"}, "ｸｸﾘﾂﾂﾞﾐ2"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--attack", "genma:0:2", "--json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ShowRun run = Show(args);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_NE(JsonField(run.out, "attack_label").find("\"" + c.title + "\""), std::string::npos)
            << c.args[0] << " " << c.args[1] << ": " << run.out;
    }
    const ShowRun strong = Show({"--attack", "genma:0:2", "--attack-modifier", "1", "--json"});
    EXPECT_NE(JsonField(strong.out, "attack_label").find("\"text_color\": 255"), std::string::npos);
}

TEST(ShowCommand, AnImageIsReadAsTheGame)
{
    // The example image's red genma-user stats are rank 50 of ﾓﾓｽｹ.
    const ShowRun run = Show({"--attack", "red:0", "--red-rank", "3", "--image", ORVASK_CALC_EXAMPLE_IMAGE, "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(JsonField(run.out, "attack_label").find("ﾓﾓｽｹ(閻魔)"), std::string::npos) << run.out;
    const ShowRun guard = Show({"--guard", "red:0:choice=5", "--red-rank", "3", "--image", ORVASK_CALC_EXAMPLE_IMAGE});
    EXPECT_NE(guard.out.find("guard : ﾓﾓｽｹ50 "), std::string::npos) << guard.out;
}

TEST(ShowCommand, AnImagesGenmaUserStatsWithoutATableRowGiveTheFigures)
{
    // ﾓﾓｽｹ's stats 16 17 10 15 16 lie between his reconstructed rows of ranks
    // 28 and 29; the rank match falls back to 1 (stats 7 8 4 6 8).
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "orvask-show-between-rows.image";
    std::ofstream(path) << "0xa0e514 600\n0x92f4b0 90\n0x92f7ae 0x00010000\n0x907130 1\n"
                           "0x90713c 16\n0x907140 17\n0x907144 10\n0x907148 15\n0x90714c 16\n"
                           "0x90719c 0\n0x9071a8 2\n0x9071ac 1\n0x9071b0 6\n0x9071b4 6\n0x9071b8 7\n";
    const ShowRun run =
        Show({"--attack", "red:0", "--guard", "genma:0:1", "--red-rank", "30", "--image", path.string()});
    std::error_code error;
    std::filesystem::remove(path, error);
    ASSERT_EQ(run.code, 0) << run.err;
    // Speed 16 and magic attack 10 (rank 1: 50 | 67 and 50); attack 16 against
    // ｸｸﾘﾂﾂﾞﾐ's defence 8 from the front (rank 1: 4).
    for (const char* pszPart : {"召喚 | 33 | 44 |", "雨恋 | 44 | 55 | 110", "*  0% | 8 |"})
        EXPECT_NE(run.out.find(pszPart), std::string::npos) << pszPart << "\n" << run.out;
}

TEST(ShowCommand, BadInputIsRejectedWithExitCode2AndNothingOnStdout)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--attack", "genma:32:1"},
        {"--attack", "genma:-1:1"},
        {"--attack", "genma:0:0"},
        {"--attack", "genma:0:6"},
        {"--guard", "red:26"},
        {"--guard", "blue:-1"},
        {"--attack", "genma:1"},
        {"--attack", "elf:1"},
        {"--attack", ""},
        {"--attack", "red:x"},
        {"--attack", "red:1:light"},
        {"--attack", "red:1:light=+"},
        {"--attack", "red:1:row=5"},
        {"--attack", "red:1:row=-1"},
        {"--attack", "red:1:pinned=2"},
        {"--attack", "red:1:colour=1"},
        {"--attack", "red:1:choice=99999999999"},
        {"--attack", "red:1:"},
        {"--attack", "red:1 "},
        {"--attack"},
        {"--brightness"},
        {"--brightness", "abc"},
        {"--brightness", "1.5"},
        {"--red-rank", "0"},
        {"--blue-rank", "51"},
        {"--bogus", "1"},
        {"stray"},
        {"--image", "/nonexistent/orvask.image"},
    };
    for (const auto& args : cases) {
        const ShowRun run = Show(args);
        std::string what;
        for (const auto& a : args)
            what += a + " ";
        EXPECT_EQ(run.code, 2) << what;
        EXPECT_EQ(run.out, "") << what;
        EXPECT_NE(run.err, "") << what;
    }
    // An unknown last option is named as unknown, not as one lacking a value.
    EXPECT_NE(Show({"--json", "--bogus"}).err.find("unknown option '--bogus'"), std::string::npos);
}

}  // namespace
