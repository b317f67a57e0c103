#include "GameTables.h"
#include "LocalTime.h"
#include "MemoryImage.h"
#include "SnapshotDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::int64_t LocalTime(int nHour, int nMinute, int nDay = 1)
{
    std::int64_t t = 0;
    EXPECT_TRUE(LocalToCalendar(2000, 1, nDay, nHour, nMinute, 0, t));
    return t;
}

// A battle at 10:00 that started at 8:30: red ﾓﾓｽｹ at rank 1, blue ﾋﾐｶ at
// rank 50, the cursor on ﾃﾞｱﾙﾏ level 3 at full damage.
class DecoderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_image.SetDword(AddrElapsedMinutes, 90);
        m_image.SetDword(AddrClockMinutes, 600);
        m_image.SetDword(AddrBrightnessWord, 0x0001abcd);
        m_image.SetDword(AddrRedUserCode, 1);  // -> index 0
        SetStats(AddrRedUserStats, {7, 8, 4, 6, 8});
        m_image.SetDword(AddrBlueUserCode, 0);  // -> index 1
        SetStats(AddrBlueUserStats, {9, 7, 22, 22, 21});
        m_image.SetDword(AddrPointedUnit, 0x903cbe);
        m_image.SetDword(AddrDamagePercent, 100);
        m_image.SetDword(AddrStrengthened, 0);
        m_image.SetDword(AddrWeakened, 0);
        m_image.SetDword(AddrGenmaLevel, 2);
    }

    void SetStats(std::uint32_t dwAddress, const std::vector<std::int32_t>& stats)
    {
        for (std::size_t i = 0; i < stats.size(); ++i) {
            m_image.SetDword(dwAddress + 4 * static_cast<std::uint32_t>(i), stats[i]);
        }
    }

    bool ReadTarget()
    {
        EXPECT_TRUE(ReadMapInfo(m_image, m_map));
        return ReadTargetInfo(m_image, m_map, m_target);
    }

    CMemoryImage m_image;
    MapInfo m_map;
    TargetInfo m_target;
};

TEST_F(DecoderTest, DecodesMapAndGenmaTarget)
{
    ASSERT_TRUE(ReadTarget());
    EXPECT_EQ(m_map.startTime, LocalTime(8, 30));
    EXPECT_EQ(m_map.brightnessKind, 0);
    EXPECT_EQ(m_map.redUser, 0);
    EXPECT_EQ(m_map.redRank, 1);
    EXPECT_EQ(m_map.blueUser, 1);
    EXPECT_EQ(m_map.blueRank, 50);

    EXPECT_EQ(m_target.kind, 3);
    EXPECT_EQ(m_target.index, 1);
    EXPECT_EQ(m_target.rank, 3);
    EXPECT_EQ(m_target.time, LocalTime(10, 0));
    EXPECT_EQ(m_target.lightRevision, 2);  // light-favoured genma in bright hours
    EXPECT_EQ(m_target.abilityRevision, 0);
    EXPECT_EQ(m_target.speedRevision, 0);
    EXPECT_EQ(m_target.reductionRow, 0);
}

TEST_F(DecoderTest, ElapsedBeyondClockStartsBeforeTheDay)
{
    m_image.SetDword(AddrElapsedMinutes, 700);
    ASSERT_TRUE(ReadMapInfo(m_image, m_map));
    EXPECT_EQ(m_map.startTime, LocalTime(0, 0) - 100 * 60);
}

TEST_F(DecoderTest, BrightnessWordUsesOnlyTheUpperHalf)
{
    const struct {
        std::int32_t word;
        bool ok;
        std::int32_t kind;
    } cases[] = {
        {0x0001ffff, true, 0}, {0x00000001, true, 2},  {0x0100abcd, true, 1},
        {0x02000000, true, 3}, {0x00030000, false, 9}, {-1, false, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        m_map.brightnessKind = 9;
        m_image.SetDword(AddrBrightnessWord, c.word);
        EXPECT_EQ(ReadMapInfo(m_image, m_map), c.ok);
        EXPECT_EQ(m_map.brightnessKind, c.kind);
    }
}

TEST_F(DecoderTest, UserCodesMapThroughThePermutation)
{
    const struct {
        std::int32_t code;
        bool ok;
        std::int32_t index;
    } cases[] = {{8, true, 14}, {14, true, 12}, {20, true, 20}, {25, true, 25}, {26, false, 0}, {-1, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        m_image.SetDword(AddrBlueUserCode, c.code);
        MapInfo map;
        map.blueUser = 0;
        EXPECT_EQ(ReadMapInfo(m_image, map), c.ok);
        EXPECT_EQ(map.blueUser, c.index);
    }
}

TEST_F(DecoderTest, RankMatchTakesTheLowestEqualRowOrOne)
{
    // Ranks 1 and 2 of ﾓﾓｽｹ carry the same stats; the lowest wins.
    EXPECT_EQ(MatchUserRank(0, {7, 8, 4, 6, 8}), 1);
    EXPECT_EQ(MatchUserRank(0, {24, 26, 15, 22, 22}), 50);
    EXPECT_EQ(MatchUserRank(0, {1, 1, 1, 1, 1}), 1);
    // FindUserRank tells "no row" apart from a match at rank 1.
    EXPECT_EQ(FindUserRank(0, {7, 8, 4, 6, 8}), 1);
    EXPECT_EQ(FindUserRank(0, {24, 26, 15, 22, 22}), 50);
    EXPECT_EQ(FindUserRank(0, {1, 1, 1, 1, 1}), 0);
    EXPECT_EQ(FindUserRank(-1, {7, 8, 4, 6, 8}), 0);
    EXPECT_EQ(FindUserRank(GenmaUserCount, {7, 8, 4, 6, 8}), 0);
    SetStats(AddrRedUserStats, {26, 26, 26, 26, 26});
    ASSERT_TRUE(ReadMapInfo(m_image, m_map));
    EXPECT_EQ(m_map.redRank, 1);
}

TEST_F(DecoderTest, EveryFailedMapReadFailsAndKeepsLaterFields)
{
    const std::uint32_t addresses[] = {AddrElapsedMinutes, AddrClockMinutes,  AddrBrightnessWord,
                                       AddrRedUserCode,    AddrRedUserStats,  AddrRedUserStats + 16,
                                       AddrBlueUserCode,   AddrBlueUserStats, AddrBlueUserStats + 16};
    for (std::uint32_t dwAddress : addresses) {
        SCOPED_TRACE(dwAddress);
        CMemoryImage image = m_image;
        image.EraseDword(dwAddress);
        MapInfo map;
        map.blueRank = 33;
        EXPECT_FALSE(ReadMapInfo(image, map));
        EXPECT_EQ(map.blueRank, 33);
    }
    // The red user decoded before the failure keeps its new value; its rank does not.
    m_image.EraseDword(AddrRedUserStats + 8);
    MapInfo map;
    map.redRank = 17;
    EXPECT_FALSE(ReadMapInfo(m_image, map));
    EXPECT_EQ(map.redUser, 0);
    EXPECT_EQ(map.redRank, 17);
    EXPECT_EQ(map.startTime, LocalTime(8, 30));
}

TEST_F(DecoderTest, MapKeepsEachTeamsStatsAsRead)
{
    SetStats(AddrRedUserStats, {16, 17, 10, 15, 16});  // no row of ﾓﾓｽｹ
    ASSERT_TRUE(ReadMapInfo(m_image, m_map));
    EXPECT_TRUE(m_map.redStatsFromGame);
    EXPECT_EQ(m_map.redStats.defence, 17);
    EXPECT_EQ(m_map.redStats.speed, 16);
    EXPECT_EQ(m_map.redRank, 1);
    EXPECT_TRUE(m_map.blueStatsFromGame);
    EXPECT_EQ(m_map.blueStats.magicAttack, 22);

    // A read that stops before a team's code keeps that team's stats and flag;
    // one that reaches the code but not all five stats clears the flag.
    const struct {
        std::uint32_t dwErased;
        bool bRed, bBlue;
    } cases[] = {
        {AddrElapsedMinutes, true, true},
        {AddrRedUserCode, true, true},
        {AddrRedUserStats + 16, false, true},
        {AddrBlueUserStats, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dwErased);
        CMemoryImage image = m_image;
        image.EraseDword(c.dwErased);
        MapInfo map = m_map;
        EXPECT_FALSE(ReadMapInfo(image, map));
        EXPECT_EQ(map.redStatsFromGame, c.bRed);
        EXPECT_EQ(map.blueStatsFromGame, c.bBlue);
    }
}

TEST_F(DecoderTest, DamagePercentGivesTheReductionRow)
{
    const struct {
        std::int32_t percent;
        std::int32_t row;
    } cases[] = {{100, 0}, {90, 1}, {80, 2}, {75, 3}, {70, 4}, {85, -1}, {0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        m_image.SetDword(AddrDamagePercent, c.percent);
        EXPECT_EQ(ReadTarget(), c.row >= 0);
        EXPECT_EQ(m_target.reductionRow, c.row);
    }
}

TEST_F(DecoderTest, FlagsGiveRevisionsAndWeakenedWins)
{
    const struct {
        std::int32_t identifier;
        std::int32_t strengthened, weakened;
        std::int32_t ability, speed;
    } cases[] = {
        {0x903cbe, 1, 0, 4, 4}, {0x903cbe, 0, -7, -4, -4}, {0x903cbe, 1, 1, -4, -4},
        {0x9070e8, 1, 0, 4, 0}, {0x907154, 1, 1, -4, 0},   {0x907154, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.identifier << " " << c.strengthened << c.weakened);
        m_image.SetDword(AddrPointedUnit, c.identifier);
        m_image.SetDword(AddrStrengthened, c.strengthened);
        m_image.SetDword(AddrWeakened, c.weakened);
        ASSERT_TRUE(ReadTarget());
        EXPECT_EQ(m_target.abilityRevision, c.ability);
        EXPECT_EQ(m_target.speedRevision, c.speed);
    }
}

TEST_F(DecoderTest, UserTargetTakesIndexAndRankFromTheMap)
{
    m_image.SetDword(AddrPointedUnit, RedUserIdentifier);
    m_image.SetDword(AddrRedUserCode, 4);  // -> index 5
    SetStats(AddrRedUserStats, {15, 16, 16, 15, 22});
    m_image.SetDword(AddrGenmaLevel, 77);  // not a genma: the level value does not matter
    ASSERT_TRUE(ReadTarget());
    EXPECT_EQ(m_target.kind, 1);
    EXPECT_EQ(m_target.index, 5);
    EXPECT_EQ(m_target.rank, 50);
    EXPECT_EQ(m_target.lightRevision, 0);

    m_image.SetDword(AddrPointedUnit, BlueUserIdentifier);
    ASSERT_TRUE(ReadTarget());
    EXPECT_EQ(m_target.kind, 2);
    EXPECT_EQ(m_target.index, 1);
    EXPECT_EQ(m_target.rank, 50);
}

TEST_F(DecoderTest, GenmaIdentifiersAndLevels)
{
    const struct {
        std::int32_t identifier;
        std::int32_t level;
        bool ok;
        std::int32_t index, rank;
    } cases[] = {
        {0x903ca8, 0, true, 0, 1},  {0x903f46, 4, true, 31, 5},  {0x903dec, 4, true, 15, 5},
        {0x903ca8, 5, false, 0, 0}, {0x903ca8, -1, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        m_image.SetDword(AddrPointedUnit, c.identifier);
        m_image.SetDword(AddrGenmaLevel, c.level);
        EXPECT_EQ(ReadTarget(), c.ok);
        if (c.ok) {
            EXPECT_EQ(m_target.kind, 3);
            EXPECT_EQ(m_target.index, c.index);
            EXPECT_EQ(m_target.rank, c.rank);
        }
    }
}

TEST_F(DecoderTest, NothingPointedNeedsOnlyTwoReads)
{
    m_image.SetDword(AddrPointedUnit, 0x903ca9);
    for (std::uint32_t dwAddress : {AddrDamagePercent, AddrStrengthened, AddrWeakened, AddrGenmaLevel}) {
        m_image.EraseDword(dwAddress);
    }
    ASSERT_TRUE(ReadTarget());
    EXPECT_EQ(m_target.kind, 0);
    EXPECT_EQ(m_target.index, -1);
    EXPECT_EQ(m_target.time, LocalTime(10, 0));
}

TEST_F(DecoderTest, EveryFailedTargetReadFails)
{
    ASSERT_TRUE(ReadMapInfo(m_image, m_map));
    for (std::uint32_t dwAddress :
         {AddrElapsedMinutes, AddrPointedUnit, AddrDamagePercent, AddrStrengthened, AddrWeakened, AddrGenmaLevel}) {
        SCOPED_TRACE(dwAddress);
        CMemoryImage image = m_image;
        image.EraseDword(dwAddress);
        EXPECT_FALSE(ReadTargetInfo(image, m_map, m_target));
    }
}

TEST(LightRevisionTest, HourBandsUnderChangingBrightness)
{
    const struct {
        int hour, minute;
        std::int32_t revision;  // of light-favoured ﾃﾞｱﾙﾏ
    } cases[] = {
        {3, 59, -2}, {4, 0, 0},   {7, 59, 0},  {8, 0, 2},    {15, 59, 2},
        {16, 0, 0},  {19, 59, 0}, {20, 0, -2}, {23, 59, -2}, {0, 0, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        const std::int64_t t = LocalTime(c.hour, c.minute);
        EXPECT_EQ(LightRevision(0, &t, 1), c.revision);
        EXPECT_EQ(LightRevision(0, &t, 7), -c.revision);  // darkness-favoured ｲｼｺﾞﾍﾝｹﾞ
        EXPECT_EQ(LightRevision(0, &t, 0), 0);            // neutral ｸｸﾘﾂﾂﾞﾐ
    }
}

TEST(LightRevisionTest, FixedBrightnessAndOddInput)
{
    const std::int64_t t10 = LocalTime(10, 0);
    const std::int64_t t22 = LocalTime(22, 0);
    EXPECT_EQ(LightRevision(0, &t10, 1), 2);
    EXPECT_EQ(LightRevision(3, nullptr, 1), -2);
    EXPECT_EQ(LightRevision(2, nullptr, 1), 0);
    EXPECT_EQ(LightRevision(1, nullptr, 7), -2);
    EXPECT_EQ(LightRevision(0, &t22, 7), 2);
    EXPECT_EQ(LightRevision(0, nullptr, 7), 2);   // no time: dark
    EXPECT_EQ(LightRevision(9, nullptr, 1), 0);   // unknown kind: twilight
    EXPECT_EQ(LightRevision(1, nullptr, 32), 0);  // unknown genma
    EXPECT_EQ(LightRevision(1, nullptr, -1), 0);
}

TEST(MemoryImageTest, ParsesAddressesValuesAndComments)
{
    const char* pszText =
        "# battle\n"
        "\n"
        "0x92f4b0 90   # elapsed\n"
        "  0XA0E514\t-600\r\n"
        "0x1 0xffffffff\n"
        "0x2 0x7FFFFFFF\n"
        "0x3 +5\n"
        "0x1 -2147483648\n";
    CMemoryImage image;
    std::string strError;
    ASSERT_TRUE(ParseMemoryImage(pszText, "a.image", image, strError)) << strError;
    EXPECT_EQ(image.Size(), 5u);
    std::int32_t n = 0;
    ASSERT_TRUE(image.ReadDword(0x92f4b0, n));
    EXPECT_EQ(n, 90);
    ASSERT_TRUE(image.ReadDword(0xa0e514, n));
    EXPECT_EQ(n, -600);
    ASSERT_TRUE(image.ReadDword(0x1, n));
    EXPECT_EQ(n, INT32_MIN);  // the later line wins
    ASSERT_TRUE(image.ReadDword(0x2, n));
    EXPECT_EQ(n, 0x7fffffff);
    EXPECT_FALSE(image.ReadDword(0x4, n));
}

TEST(MemoryImageTest, MalformedLinesNameFileAndLine)
{
    const char* lines[] = {
        "0x10",
        "10 5",
        "0x 5",
        "0x1 abc",
        "0x1 2 3",
        "0x123456789 1",
        "0x1 4294967296",
        "0x1 0x1FFFFFFFF",
        "0x1 -2147483649",
        "0xg1 1",
        "0x1 -0x5",
        "0x1 --1",
    };
    for (const char* pszLine : lines) {
        SCOPED_TRACE(pszLine);
        CMemoryImage image;
        std::string strError;
        EXPECT_FALSE(ParseMemoryImage(std::string("0x5 5\n# note\n") + pszLine + "\n", "bad.image", image, strError));
        EXPECT_EQ(strError.rfind("bad.image:3: ", 0), 0u) << strError;
    }
}

TEST(MemoryImageTest, UnreadableFilesGiveAnError)
{
    CMemoryImage image;
    std::string strError;
    EXPECT_FALSE(LoadMemoryImage("/nonexistent/x.image", image, strError));
    EXPECT_NE(strError.find("/nonexistent/x.image"), std::string::npos);
    EXPECT_FALSE(LoadMemoryImage(".", image, strError));
    EXPECT_NE(strError.find("."), std::string::npos);
}

}  // namespace
