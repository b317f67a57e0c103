// decode --live against the game simulator: the same snapshot as the image it
// holds, and each failed step named in plain words.
#include "Commands.h"
#include "GameReadReport.h"
#include "SimProcess.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

CommandRun Decode(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int code = RunDecodeCommand(args, out, err);
    return {code, out.str(), err.str()};
}

const std::string ExampleImage = HostPathOnWine(ORVASK_CALC_EXAMPLE_IMAGE);

TEST(LiveDecode, ReadsTheSameSnapshotAsTheImageTheGameHolds)
{
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess sim;
    ASSERT_TRUE(sim.Start(strCaption, L"--image \"" + std::wstring(ExampleImage.begin(), ExampleImage.end()) + L"\""));

    for (const bool bJson : {true, false}) {
        SCOPED_TRACE(bJson ? "json" : "text");
        std::vector<std::string> args = {"--live", "--caption", ToUtf8(strCaption)};
        std::vector<std::string> imageArgs = {ExampleImage};
        if (bJson) {
            args.push_back("--json");
            imageArgs.push_back("--json");
        }
        const CommandRun image = Decode(imageArgs);
        ASSERT_EQ(image.code, 0) << image.err;
        const CommandRun live = Decode(args);
        EXPECT_EQ(live.code, 0);
        EXPECT_EQ(live.err, "");
        // The text names the game's process first; the snapshot follows as for the image.
        const std::string strHeader =
            bJson ? "" : "Game: process " + std::to_string(sim.ProcessId()) + ", window caption beginning with \"" +
                             ToUtf8(strCaption) + "\"\n";
        EXPECT_EQ(live.out, strHeader + image.out);
    }
}

TEST(LiveDecode, NoVisibleGameWindowIsNamedAsTheFailedStep)
{
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess hidden;
    for (const bool bHiddenGame : {false, true}) {
        SCOPED_TRACE(bHiddenGame ? "hidden game window" : "no game");
        if (bHiddenGame) {
            ASSERT_TRUE(hidden.Start(strCaption, L"--hidden"));
        }
        const CommandRun run = Decode({"--live", "--caption", ToUtf8(strCaption)});
        EXPECT_EQ(run.code, ExitGameNotRead);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("no visible window whose caption begins with \"" + ToUtf8(strCaption) + "\""),
                  std::string::npos)
            << run.err;
    }
}

TEST(LiveDecode, EachFailedStepIsExplainedWithItsLikelyCause)
{
    const struct {
        GameReadFailure failure;
        std::vector<const char*> parts;
    } cases[] = {
        {{GameReadFailure::FindWindow}, {"finding the game failed", "no visible window", "ＶＭ ＪＡＰＡＮ"}},
        {{GameReadFailure::OpenProcess, ERROR_ACCESS_DENIED, 42},
         {"opening the game's process (id 42) for reading failed", "access denied", "elevated", "anti-cheat"}},
        {{GameReadFailure::OpenProcess, 87, 42}, {"Windows error 87"}},
        {{GameReadFailure::ReadMemory, ERROR_PARTIAL_COPY, 42, 0x903cbe},
         {"reading the memory of the game's process (id 42) at 0x903cbe failed", "partial copy", "still loading",
          "another build"}},
    };
    for (const auto& c : cases) {
        const std::string strText = DescribeGameReadFailure(c.failure, GameWindowCaption);
        for (const char* pszPart : c.parts) {
            EXPECT_NE(strText.find(pszPart), std::string::npos) << pszPart << " in: " << strText;
        }
    }
}

} // namespace
