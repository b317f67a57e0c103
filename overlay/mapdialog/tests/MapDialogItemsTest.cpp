#include "MapDialogItems.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

// Local 2000-01-01 00:00:00 in the zones used below.
static const std::int64_t kUtc2000 = 946684800;
static const std::int64_t kTokyo2000 = kUtc2000 - 9 * 3600;
static const std::int64_t kSydneySummer2000 = kUtc2000 - 11 * 3600;  // daylight saving in January

class MapDialogItems : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        m_bHadTz = tz != nullptr;
        if (m_bHadTz)
            m_strOldTz = tz;
        UseZone("JST-9");
    }
    void TearDown() override { UseZone(m_bHadTz ? m_strOldTz.c_str() : nullptr); }

    // nullptr removes the variable: back to the system's zone.
    static void UseZone(const char* zone)
    {
#ifdef _WIN32
        _putenv_s("TZ", zone ? zone : "");
        _tzset();
#else
        if (zone)
            setenv("TZ", zone, 1);
        else
            unsetenv("TZ");
        tzset();
#endif
    }

private:
    bool m_bHadTz = false;
    std::string m_strOldTz;
};

static MapInfo Info(int redUser, int blueUser, int redRank, int blueRank, int brightness, std::int64_t start)
{
    MapInfo info;
    info.redUser = redUser;
    info.blueUser = blueUser;
    info.redRank = redRank;
    info.blueRank = blueRank;
    info.brightnessKind = brightness;
    info.startTime = start;
    return info;
}

static void ExpectSelection(const MapDialogSelection& s, const MapDialogSelection& e, const char* name)
{
    EXPECT_EQ(s.redUser, e.redUser) << name;
    EXPECT_EQ(s.blueUser, e.blueUser) << name;
    EXPECT_EQ(s.redRank, e.redRank) << name;
    EXPECT_EQ(s.blueRank, e.blueRank) << name;
    EXPECT_EQ(s.brightness, e.brightness) << name;
    EXPECT_EQ(s.startHour, e.startHour) << name;
}

TEST_F(MapDialogItems, PreselectsFromMapInfo)
{
    const int none = MapNoSelection;
    const std::int64_t b = kTokyo2000;
    struct Case {
        const char* name;
        MapInfo info;
        MapDialogSelection expected;
    };
    const Case cases[] = {
        {"never read: all placeholders", Info(-1, 25, 1, 50, 0, b + 13 * 3600), {0, 0, 0, 0, 0, 0}},
        {"ends of every list", Info(0, 25, 1, 50, 0, b + 13 * 3600), {1, 26, 1, 50, 1, 14}},
        {"last kind, last hour", Info(12, 3, 7, 8, 3, b + 23 * 3600 + 3599), {13, 4, 7, 8, 4, 24}},
        {"half an hour early is hour 0", Info(0, 0, 1, 1, 1, b - 1800), {1, 1, 1, 1, 2, 1}},
        {"one hour early is the placeholder", Info(0, 0, 1, 1, 1, b - 3600), {1, 1, 1, 1, 2, 0}},
        {"just under two hours early", Info(0, 0, 1, 1, 1, b - 7199), {1, 1, 1, 1, 2, 0}},
        {"two hours early: none", Info(0, 0, 1, 1, 1, b - 7200), {1, 1, 1, 1, 2, none}},
        {"a day late: none", Info(0, 0, 1, 1, 1, b + 24 * 3600), {1, 1, 1, 1, 2, none}},
        {"outside the lists: none", Info(-2, 26, 51, -1, 4, b), {none, none, none, none, none, 1}},
        {"rank 0 and kind -1 hit the placeholders", Info(5, 5, 0, 0, -1, b), {6, 6, 0, 0, 0, 1}},
        {"extreme start times", Info(0, 0, 1, 1, 0, std::numeric_limits<std::int64_t>::min()), {1, 1, 1, 1, 1, none}},
        {"extreme start times", Info(0, 0, 1, 1, 0, std::numeric_limits<std::int64_t>::max()), {1, 1, 1, 1, 1, none}},
        {"extreme fields",
         Info(std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 1, 1, std::numeric_limits<int>::max(),
              b),
         {none, none, 1, 1, none, 1}},
    };
    for (const Case& c : cases)
        ExpectSelection(SelectionFromMapInfo(c.info), c.expected, c.name);
}

TEST_F(MapDialogItems, OkStoresValuesAndLocalStartHour)
{
    MapInfo info = Info(-1, 0, 0, 0, 0, 0);
    info.redStatsFromGame = true;  // as read for whoever held the map before
    info.blueStatsFromGame = true;
    ASSERT_TRUE(MapInfoFromSelection({1, 26, 1, 50, 1, 1}, info));
    EXPECT_FALSE(info.redStatsFromGame);  // the hand-entered ranks' table rows count
    EXPECT_FALSE(info.blueStatsFromGame);
    EXPECT_EQ(info.redUser, 0);
    EXPECT_EQ(info.blueUser, 25);
    EXPECT_EQ(info.redRank, 1);
    EXPECT_EQ(info.blueRank, 50);
    EXPECT_EQ(info.brightnessKind, 0);
    EXPECT_EQ(info.startTime, kTokyo2000);

    ASSERT_TRUE(MapInfoFromSelection({26, 1, 50, 1, 4, 24}, info));
    EXPECT_EQ(info.brightnessKind, 3);
    EXPECT_EQ(info.startTime, kTokyo2000 + 23 * 3600);

    // Every hour comes back as the item it was stored from.
    for (int item = 1; item < MapStartHourItemCount; ++item) {
        ASSERT_TRUE(MapInfoFromSelection({1, 1, 1, 1, 1, item}, info));
        EXPECT_EQ(SelectionFromMapInfo(info).startHour, item);
    }
}

TEST_F(MapDialogItems, LocalTimeFollowsDaylightSaving)
{
#ifdef _WIN32
    GTEST_SKIP() << "the Windows C runtime knows only US daylight-saving rules in TZ";
#endif
    UseZone("AEST-10AEDT,M10.1.0,M4.1.0/3");
    MapInfo info;
    ASSERT_TRUE(MapInfoFromSelection({1, 1, 1, 1, 1, 14}, info));
    EXPECT_EQ(info.startTime, kSydneySummer2000 + 13 * 3600);
    EXPECT_EQ(SelectionFromMapInfo(Info(0, 0, 1, 1, 0, kSydneySummer2000 - 1800)).startHour, 1);
}

TEST_F(MapDialogItems, OkRefusedWhileAnyBoxUnchosen)
{
    const MapDialogSelection good{3, 4, 5, 6, 2, 7};
    const int bad[] = {0, MapNoSelection, 99};
    const MapInfo before = Info(1, 2, 3, 4, 1, 12345);
    for (int field = 0; field < 6; ++field) {
        for (int value : bad) {
            MapDialogSelection s = good;
            int* items[] = {&s.redUser, &s.blueUser, &s.redRank, &s.blueRank, &s.brightness, &s.startHour};
            *items[field] = value;
            MapInfo info = before;
            EXPECT_FALSE(IsSelectionComplete(s)) << field << ":" << value;
            EXPECT_FALSE(MapInfoFromSelection(s, info)) << field << ":" << value;
            EXPECT_EQ(info.redUser, before.redUser);
            EXPECT_EQ(info.blueRank, before.blueRank);
            EXPECT_EQ(info.startTime, before.startTime);
        }
    }
    EXPECT_TRUE(IsSelectionComplete(good));
    // Opening with a never-read MapInfo and pressing OK at once is refused.
    EXPECT_FALSE(IsSelectionComplete(SelectionFromMapInfo(MapInfo{})));
}
