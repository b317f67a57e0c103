#include "CalcRequest.h"
#include "Commands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Joined(const std::vector<std::string>& words)
{
    std::string strText;
    for (const std::string& strWord : words)
        strText += (strText.empty() ? "" : "\n") + strWord;
    return strText;
}

TEST(CalcRequest, ShowGivesExactlyWhatTheCalculatorPrints)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--json"},
        {"--attack", "red:1:pinned=1:choice=1", "--guard", "genma:1:3:row=3:light=2:ability=-4", "--red-rank", "12",
         "--json"},
        {"--attack", "genma:0:2", "--guard", "blue:0:pinned=1:row=1", "--blue-rank", "7", "--brightness", "3",
         "--attack-rank", "4", "--guard-modifier", "1", "--json"},
        {"--attack", "genma:0:2"},  // the text form passes through as well
    };
    for (const auto& args : cases) {
        std::ostringstream out, err;
        ASSERT_EQ(RunShowCommand(args, out, err), ExitOk) << err.str();
        EXPECT_EQ(RunCalcRequest("show\n" + Joined(args)), out.str()) << Joined(args);
    }
}

TEST(CalcRequest, MatchupsGiveExactlyWhatTheCalculatorPrints)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--guard", "genma:1:3:row=3", "--direction", "3", "--level", "2", "--team", "blue", "--json"},
        {"--attack", "red:1:pinned=1:choice=1", "--row", "2", "--brightness", "1", "--json"},
        {"--image", ORVASK_CALC_EXAMPLE_IMAGE, "--attack", "genma:1:3:pinned=1", "--json"},
    };
    for (const auto& args : cases) {
        std::ostringstream out, err;
        ASSERT_EQ(RunMatchupsCommand(args, out, err), ExitOk) << err.str();
        EXPECT_EQ(RunCalcRequest("matchups\n" + Joined(args)), out.str()) << Joined(args);
    }
    EXPECT_EQ(RunCalcRequest("matchups\n--attack\ngenma:0:1\n--direction\n4"),
              "{\"error\": \"--direction 4: expected 0..3\"}\n");
    EXPECT_EQ(RunCalcRequest("matchups\n--level\n9\n--attack\ngenma:0:1"),
              "{\"error\": \"--level 9: expected 1..5\"}\n");
}

// An image file reaches the calculator's own reader: the decode and the fight
// it replays are what the commands print.
TEST(CalcRequest, AnImageIsReadAsTheCommandsReadIt)
{
    const std::vector<std::vector<std::string>> decodes = {{ORVASK_CALC_EXAMPLE_IMAGE},
                                                           {ORVASK_CALC_EXAMPLE_IMAGE, "--json"}};
    for (const auto& args : decodes) {
        std::ostringstream out, err;
        ASSERT_EQ(RunDecodeCommand(args, out, err), ExitOk) << err.str();
        EXPECT_EQ(RunCalcRequest("decode\n" + Joined(args)), out.str()) << Joined(args);
    }
    const std::vector<std::string> show = {"--image", ORVASK_CALC_EXAMPLE_IMAGE, "--attack",
                                           "genma:1:3:light=2:ability=4:speed=4:row=1:pinned=1", "--json"};
    std::ostringstream out, err;
    ASSERT_EQ(RunShowCommand(show, out, err), ExitOk) << err.str();
    EXPECT_EQ(RunCalcRequest("show\n" + Joined(show)), out.str());
}

TEST(CalcRequest, AFailureGivesItsMessageAsJson)
{
    struct Case {
        std::string words;
        std::string json;
    } cases[] = {
        {"show\n--attack\ngenma:32:1\n--json", R"({"error": "--attack genma:32:1: genma index 32 is outside 0..31"})"},
        {"show\n--attack\nred:1:x=\"<b>\"",
         R"({"error": "--attack red:1:x=\"<b>\": expected KEY=NUMBER, got 'x=\"<b>\"'"})"},
        {"show\n--red-rank", R"({"error": "--red-rank needs a value"})"},
        {"show\n--image\n/nonexistent/x.image\n--json",
         R"({"error": "/nonexistent/x.image: cannot open the image file"})"},
        {"decode\n/nonexistent/x.image", R"({"error": "/nonexistent/x.image: cannot open the image file"})"},
        {"decode\n--live", R"({"error": "--live is not available here"})"},
        {"decode\nx.image\n--save\ny.image", R"({"error": "--save is not available here"})"},
        {"decode", R"({"error": "missing IMAGE"})"},
        {"decode\n--colour", R"({"error": "unknown option '--colour'"})"},
        {"", R"({"error": "unknown command ''"})"},
        {"names\nextra", R"({"error": "unexpected 'extra'"})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunCalcRequest(c.words), c.json + "\n") << c.words;
}

TEST(CalcRequest, NamesListTheUnitsByIndexAndTheTechniquesByChoice)
{
    const std::string json = RunCalcRequest("names\n--json");
    EXPECT_EQ(json.rfind(R"({"genma": ["ｸｸﾘﾂﾂﾞﾐ", )", 0), 0u) << json;
    // The choice that shows ﾋﾐｶ with 勾玉 in the calculator's own test.
    EXPECT_NE(json.find(R"({"name": "ﾋﾐｶ", "techniques": [)"), std::string::npos) << json;
    const std::string::size_type nHimika = json.find("ﾋﾐｶ");
    const std::string::size_type nList = json.find('[', nHimika);
    const std::string::size_type nSecond = json.find(", ", nList);
    EXPECT_EQ(json.compare(nSecond, 10, ", \"勾玉\""), 0) << json.substr(nList, 80);
}

}  // namespace
