// decode --live against the game simulator: the same snapshot as the image it
// holds, and each failed step named in plain words.
#include "Commands.h"
#include "GameReadReport.h"
#include "SimProcess.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

std::wstring Wide(const std::string& str)
{
    return std::wstring(str.begin(), str.end());
}

// A folder of the test's own for snapshot files, removed with them.
class SavedSnapshot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("orvask-live-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(m_dir, error);
    }
    std::string PathOf(const char* pszName) const { return (m_dir / pszName).string(); }

    std::filesystem::path m_dir;
};

// What decode --live prints of the simulator with this caption.
CommandRun DecodeLive(const std::wstring& strCaption, bool bJson, const std::vector<std::string>& more = {})
{
    std::vector<std::string> args = {"--live", "--caption", ToUtf8(strCaption)};
    if (bJson) {
        args.push_back("--json");
    }
    args.insert(args.end(), more.begin(), more.end());
    return Decode(args);
}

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
        const std::string strHeader = bJson ? ""
                                            : "Game: process " + std::to_string(sim.ProcessId()) +
                                                  ", window caption beginning with \"" + ToUtf8(strCaption) + "\"\n";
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

// The window Windows shows in place of one that does not answer (class
// "Ghost", the caption with " (Not Responding)" appended, another process's)
// is played by a simulator with that class, whose memory can be read here.
TEST(LiveDecode, AStandInForAGameThatDoesNotAnswerIsNotTheGame)
{
    const std::wstring strCaption = UniqueGameCaption();
    const std::wstring strImageArgs = L"--image \"" + std::wstring(ExampleImage.begin(), ExampleImage.end()) + L"\"";
    CSimProcess standIn;
    ASSERT_TRUE(standIn.StartWithClass(L"Ghost", strCaption + L" (Not Responding)", strImageArgs));
    const CommandRun alone = DecodeLive(strCaption, false);
    EXPECT_EQ(alone.code, ExitGameNotRead);
    EXPECT_EQ(alone.out, "");
    EXPECT_NE(alone.err.find("finding the game failed"), std::string::npos) << alone.err;
    EXPECT_NE(alone.err.find("does not answer"), std::string::npos) << alone.err;

    CSimProcess game;
    ASSERT_TRUE(game.Start(strCaption, strImageArgs));
    const CommandRun beside = DecodeLive(strCaption, false);
    EXPECT_EQ(beside.code, 0) << beside.err;
    EXPECT_EQ(beside.out.find("Game: process " + std::to_string(game.ProcessId()) + ","), 0u) << beside.out;
}

TEST_F(SavedSnapshot, ReplaysExactlyInDecodeAndInTheSimulator)
{
    // The example changed where a replay of the example alone would differ:
    // weakened, 80% damage, another genma-user code.
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess game;
    ASSERT_TRUE(game.Start(
        strCaption, L"--image \"" + Wide(ExampleImage) + L"\" --set 0xa0eb78=1 --set 0xa0eb2c=80 --set 0x90719c=8"));
    const std::string strPath = PathOf("snapshot.image");
    const CommandRun saved = DecodeLive(strCaption, false, {"--save", strPath});
    ASSERT_EQ(saved.code, 0) << saved.err;
    EXPECT_EQ(saved.err, "orvask-calc decode --live: snapshot saved to " + strPath + "\n");

    const std::wstring strReplayCaption = UniqueGameCaption();
    CSimProcess replay;
    ASSERT_TRUE(replay.Start(strReplayCaption, L"--image \"" + Wide(strPath) + L"\""));
    for (const bool bJson : {false, true}) {
        SCOPED_TRACE(bJson ? "json" : "text");
        const CommandRun live = DecodeLive(strCaption, bJson);
        ASSERT_EQ(live.code, 0) << live.err;
        // Each prints its own first line (the game's process, the snapshot's
        // version and time); what was decoded follows alike.
        const auto Decoded = [bJson](const std::string& strOut) {
            return bJson ? strOut : strOut.substr(strOut.find('\n') + 1);
        };
        if (!bJson) {
            EXPECT_EQ(saved.out, live.out) << "saving changes nothing of what is printed";
        }
        const CommandRun file =
            Decode(bJson ? std::vector<std::string>{strPath, "--json"} : std::vector<std::string>{strPath});
        ASSERT_EQ(file.code, 0) << file.err;
        EXPECT_EQ(file.out.rfind("Snapshot: saved by orvask-calc ", 0), bJson ? std::string::npos : 0u) << file.out;
        EXPECT_EQ(Decoded(file.out), Decoded(live.out));
        const CommandRun replayed = DecodeLive(strReplayCaption, bJson);
        ASSERT_EQ(replayed.code, 0) << replayed.err;
        EXPECT_EQ(Decoded(replayed.out), Decoded(live.out));
    }
}

TEST_F(SavedSnapshot, NoGameNoFile)
{
    const std::string strPath = PathOf("snapshot.image");
    const CommandRun run = DecodeLive(UniqueGameCaption(), false, {"--save", strPath});
    EXPECT_EQ(run.code, ExitGameNotRead);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("no visible window"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(strPath));
}

TEST_F(SavedSnapshot, AnExistingFileOrAPathThatCannotBeMadeIsRefused)
{
    const std::wstring strCaption = UniqueGameCaption();
    CSimProcess game;
    ASSERT_TRUE(game.Start(strCaption, L"--image \"" + Wide(ExampleImage) + L"\""));
    const std::string strTaken = PathOf("taken.image");
    std::ofstream(strTaken, std::ios::binary) << "kept";
    const struct {
        std::string strPath;
        const char* pszReason;
    } cases[] = {
        {strTaken, "exists already"},
        {PathOf("no such folder\\snapshot.image"), "cannot be created"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strPath);
        const CommandRun run = DecodeLive(strCaption, false, {"--save", c.strPath});
        EXPECT_EQ(run.code, ExitBadInput);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.strPath + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.pszReason), std::string::npos) << run.err;
    }
    std::ifstream kept(strTaken, std::ios::binary);
    std::string strKept;
    kept >> strKept;
    EXPECT_EQ(strKept, "kept");
}

TEST(LiveDecode, EachFailedStepIsExplainedWithItsLikelyCause)
{
    // Starting as administrator is advised only when the system refused
    // access to the process of every window of the game's caption.
    const struct {
        GameReadFailure failure;
        std::vector<const char*> parts;
        bool bAdministrator;
    } cases[] = {
        {{GameReadFailure::FindWindow}, {"finding the game failed", "no visible window", "ＶＭ ＪＡＰＡＮ"}, false},
        {{GameReadFailure::FindWindow, 0, 0, 0, 0, 1},
         {"finding the game failed", "ＶＭ ＪＡＰＡＮ", "(Not Responding)", "not the game",
          "Wait until the game answers"},
         false},
        {{GameReadFailure::OpenProcess, ERROR_ACCESS_DENIED, 42, 0, 1},
         {"opening the game's process (id 42) for reading failed", "access denied", "elevated", "anti-cheat"},
         true},
        {{GameReadFailure::OpenProcess, ERROR_ACCESS_DENIED, 42, 0, 2},
         {"opening the game's process (id 42) for reading failed", "access denied", "none of the 2 windows"},
         true},
        {{GameReadFailure::OpenProcess, 87, 42, 0, 1}, {"Windows error 87", "may have just ended"}, false},
        {{GameReadFailure::ReadMemory, ERROR_PARTIAL_COPY, 42, 0x903cbe},
         {"reading the memory of the game's process (id 42) at 0x903cbe failed", "partial copy", "still loading",
          "another build"},
         false},
    };
    for (const auto& c : cases) {
        const std::string strText = DescribeGameReadFailure(c.failure, GameWindowCaption);
        for (const char* pszPart : c.parts) {
            EXPECT_NE(strText.find(pszPart), std::string::npos) << pszPart << " in: " << strText;
        }
        EXPECT_EQ(strText.find("as administrator") != std::string::npos, c.bAdministrator) << strText;
    }
}

}  // namespace
