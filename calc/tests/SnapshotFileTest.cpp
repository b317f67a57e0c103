// The pieces of a saved snapshot: its text and header, the recording of what
// a decode read, the file that is only ever made new, and the replay of a
// snapshot by decode.
#include "Commands.h"
#include "DecodeOutput.h"
#include "LocalTime.h"
#include "NewFile.h"
#include "RecordingSource.h"
#include "SnapshotImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The example battle (decode's tests describe it).
const char* const BattleImage =
    "0xa0e514 600\n0x92f4b0 90\n0x92f7ae 0x00010000\n"
    "0x907130 1\n0x90713c 24\n0x907140 26\n0x907144 15\n0x907148 22\n0x90714c 22\n"
    "0x90719c 0\n0x9071a8 2\n0x9071ac 1\n0x9071b0 6\n0x9071b4 6\n0x9071b8 7\n"
    "0xa0eb40 0x903cbe\n0xa0eb2c 90\n0xa0eb74 1\n0xa0eb78 0\n0xa0eb88 2\n";

CMemoryImage Parsed(const std::string& strText)
{
    CMemoryImage image;
    std::string strError;
    EXPECT_TRUE(ParseMemoryImage(strText, "test", image, strError)) << strError;
    return image;
}

std::string FileText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A folder of the test's own, removed with everything in it.
class SnapshotFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("orvask-snapshot-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(m_dir, error);
    }

    std::string PathOf(const char* pszName) const { return (m_dir / pszName).string(); }

    fs::path m_dir;
};

TEST(SnapshotImage, AnyImageReaderTakesItAndTheReadValuesWin)
{
    CMemoryImage blocks, read;
    const unsigned char abBlock[10] = {0x78, 0x56, 0x34, 0x12, 0xff, 0xff, 0xff, 0x80, 0xaa, 0xbb};
    AddBlockToImage(0x907000, abBlock, sizeof abBlock, blocks);
    EXPECT_EQ(blocks.Values(),
              (std::map<std::uint32_t, std::int32_t>{{0x907000, 0x12345678}, {0x907004, INT32_MIN + 0xffffff}}))
        << "little-endian values at aligned addresses; the two bytes left over are no value";
    read.SetDword(0x907004, -5);  // read apart from its block, at another moment
    read.SetDword(0x92f7ae, 0x00010000);

    const std::string strText = FormatSnapshotImage({"1.2.3", "2024-03-05T07:08:09Z"}, blocks, read);
    const CMemoryImage image = Parsed(strText);
    EXPECT_EQ(image.Values(),
              (std::map<std::uint32_t, std::int32_t>{{0x907000, 0x12345678}, {0x907004, -5}, {0x92f7ae, 0x00010000}}));
    const SnapshotHeader header = ParseSnapshotHeader(strText);
    EXPECT_EQ(header.strVersion, "1.2.3");
    EXPECT_EQ(header.strSavedAt, "2024-03-05T07:08:09Z");
}

TEST(SnapshotImage, AnImageWithoutHeaderHasNone)
{
    for (const char* pszText : {BattleImage, "# a comment\n#@\n#@ unknown 1\n#version 2\n"}) {
        const SnapshotHeader header = ParseSnapshotHeader(pszText);
        EXPECT_EQ(header.strVersion, "") << pszText;
        EXPECT_EQ(header.strSavedAt, "") << pszText;
    }
}

TEST(SnapshotImage, TimesOfTheHeaderAndTheFileName)
{
    EXPECT_EQ(UtcTimeText(0), "1970-01-01T00:00:00Z");
    std::int64_t nLocal = 0;
    ASSERT_TRUE(LocalToCalendar(2024, 3, 5, 7, 8, 9, nLocal));
    EXPECT_EQ(SnapshotFileName(static_cast<std::time_t>(nLocal)), "snapshot-20240305-070809.image");
}

// A source whose answers the test changes between reads.
class CChangingSource : public CReadSource
{
public:
    bool ReadDword(std::uint32_t dwAddress, std::int32_t& nValue) override
    {
        ++m_nReads;
        return m_Image.ReadDword(dwAddress, nValue);
    }
    CMemoryImage m_Image;
    int m_nReads = 0;
};

TEST(RecordingSource, EachAddressIsAskedOnceAndAnswersAsItFirstDid)
{
    CChangingSource game;
    game.m_Image.SetDword(0x10, 7);
    CRecordingSource recording(game);
    std::int32_t nValue = 0;
    ASSERT_TRUE(recording.ReadDword(0x10, nValue));
    EXPECT_FALSE(recording.ReadDword(0x20, nValue));

    game.m_Image.SetDword(0x10, 8);
    game.m_Image.SetDword(0x20, 9);
    EXPECT_TRUE(recording.ReadDword(0x10, nValue));
    EXPECT_EQ(nValue, 7);
    EXPECT_FALSE(recording.ReadDword(0x20, nValue)) << "a failed address stays failed";
    EXPECT_EQ(game.m_nReads, 2);
    EXPECT_EQ(recording.Read().Values(), (std::map<std::uint32_t, std::int32_t>{{0x10, 7}}));
}

TEST(RecordingSource, ADecodeOfWhatWasReadRepeatsTheDecode)
{
    const struct {
        const char* pszCase;
        const char* pszChange;
        bool bLevelMissing;
    } cases[] = {
        {"whole", "", false},
        {"a damage percentage the game never uses", "0xa0eb2c 85\n", false},
        {"a genma-user code outside the table", "0x907130 99\n", false},
        {"the genma level cannot be read", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        CMemoryImage game = Parsed(std::string(BattleImage) + c.pszChange);
        if (c.bLevelMissing) {
            game.EraseDword(0xa0eb88);
        }
        CRecordingSource recording(game);
        DecodedSnapshot live, replay;
        std::string strError;
        ASSERT_TRUE(DecodeSnapshot(recording, live, strError)) << strError;
        CMemoryImage saved = Parsed(FormatSnapshotImage({"v", "t"}, CMemoryImage(), recording.Read()));
        ASSERT_TRUE(DecodeSnapshot(saved, replay, strError)) << strError;
        CTextOut liveText, replayText;
        PrintSnapshot(liveText, live, DecodeForm::Json);
        PrintSnapshot(replayText, replay, DecodeForm::Json);
        EXPECT_EQ(replayText.Text(), liveText.Text());
    }
}

TEST_F(SnapshotFileTest, ANewFileHoldsExactlyWhatWasWritten)
{
    const std::string strPath = PathOf("new.image");
    const std::string strBytes = std::string("line\r\nbinary \0 byte\n", 20);
    CNewFile file;
    std::string strError;
    ASSERT_TRUE(file.Create(strPath, strError)) << strError;
    ASSERT_TRUE(file.Write(strBytes, strError)) << strError;
    EXPECT_EQ(FileText(strPath), strBytes);
}

TEST_F(SnapshotFileTest, AFileThatIsThereIsNeverReplaced)
{
    const std::string strPath = PathOf("taken.image");
    std::ofstream(strPath, std::ios::binary) << "the player's own file";
    CNewFile file;
    std::string strError;
    EXPECT_FALSE(file.Create(strPath, strError));
    EXPECT_EQ(strError, strPath + FileExistsReason);
    EXPECT_EQ(FileText(strPath), "the player's own file");
}

#ifndef _WIN32
TEST_F(SnapshotFileTest, ALinkToANameNotYetTakenIsRefusedToo)
{
    // A check of the name followed by a write would follow the link and make
    // the file it points to.
    const std::string strLink = PathOf("link.image");
    fs::create_symlink(m_dir / "elsewhere.image", strLink);
    CNewFile file;
    std::string strError;
    EXPECT_FALSE(file.Create(strLink, strError));
    EXPECT_FALSE(fs::exists(m_dir / "elsewhere.image"));
}
#endif

TEST_F(SnapshotFileTest, APathThatCannotBeMadeIsNamedWithItsReason)
{
    for (const std::string& strPath : {PathOf("no such folder/x.image"), m_dir.string()}) {
        CNewFile file;
        std::string strError;
        EXPECT_FALSE(file.Create(strPath, strError)) << strPath;
        EXPECT_EQ(strError.rfind(strPath + ": ", 0), 0u) << strError;
    }
}

TEST_F(SnapshotFileTest, AFileNeverWrittenIsRemovedAgain)
{
    const std::string strPath = PathOf("abandoned.image");
    {
        CNewFile file;
        std::string strError;
        ASSERT_TRUE(file.Create(strPath, strError)) << strError;
        EXPECT_TRUE(fs::exists(strPath));
    }
    EXPECT_FALSE(fs::exists(strPath));
}

struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

CommandRun RunCommand(CalcCommand command, const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int code = command(args, out, err);
    return {code, out.str(), err.str()};
}

TEST_F(SnapshotFileTest, DecodeOfASnapshotNamesWhatSavedItAndDecodesAlike)
{
    const std::string strImage = PathOf("plain.image");
    const std::string strSnapshot = PathOf("snapshot.image");
    std::ofstream(strImage, std::ios::binary) << BattleImage;
    std::ofstream(strSnapshot, std::ios::binary)
        << FormatSnapshotImage({"9.8.7", "2024-03-05T07:08:09Z"}, CMemoryImage(), Parsed(BattleImage));

    for (const bool bJson : {false, true}) {
        std::vector<std::string> imageArgs = {strImage}, snapshotArgs = {strSnapshot};
        if (bJson) {
            imageArgs.push_back("--json");
            snapshotArgs.push_back("--json");
        }
        const CommandRun image = RunCommand(RunDecodeCommand, imageArgs);
        const CommandRun snapshot = RunCommand(RunDecodeCommand, snapshotArgs);
        ASSERT_EQ(snapshot.code, 0) << snapshot.err;
        const std::string strFirstLine = bJson ? "" : "Snapshot: saved by orvask-calc 9.8.7 at 2024-03-05T07:08:09Z\n";
        EXPECT_EQ(snapshot.out, strFirstLine + image.out);
    }
}

TEST(SnapshotNameCommand, NamesTheFileForNowAndTakesNoArguments)
{
    const CommandRun run = RunCommand(RunSnapshotNameCommand, {});
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(std::regex_match(run.out, std::regex("snapshot-20[0-9]{6}-[0-9]{6}\\.image\n"))) << run.out;
    const CommandRun bad = RunCommand(RunSnapshotNameCommand, {"now"});
    EXPECT_EQ(bad.code, ExitBadInput);
    EXPECT_EQ(bad.out, "");
}

}  // namespace
