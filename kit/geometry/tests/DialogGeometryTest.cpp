#include "DialogGeometry.h"

#include <gtest/gtest.h>

#include <climits>

static const PixelRect kScreen{0, 0, 1024, 768};

static PixelRect WindowOfSize(int width, int height)
{
    return {200, 100, 200 + width, 100 + height};
}

TEST(GetOffScreenEdges, ReportsEachCrossedEdge)
{
    const PixelRect win = WindowOfSize(300, 200);
    struct Case {
        int x, y;
        unsigned edges;
    };
    const Case cases[] = {
        {0, 0, 0},
        {724, 568, 0},  // touching right and bottom exactly is still on screen
        {725, 0, OFFSCREEN_RIGHT},
        {0, 569, OFFSCREEN_BOTTOM},
        {-1, 0, OFFSCREEN_LEFT},
        {0, -1, OFFSCREEN_TOP},
        {-1, 569, OFFSCREEN_LEFT | OFFSCREEN_BOTTOM},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetOffScreenEdges(win, c.x, c.y, kScreen), c.edges) << c.x << "," << c.y;

    // Larger than the screen: every edge at once.
    EXPECT_EQ(GetOffScreenEdges(WindowOfSize(1100, 800), -1, -1, kScreen), 15u);
}

struct Placement {
    const char* name;
    int width, height;
    PixelPoint cursor;
    CursorPlacement placement;  // dx, dy, then the left, top, right and bottom edge rules
    PixelPoint expected;
};

TEST(MoveNearCursor, ClampsOrFlipsPerEdge)
{
    // The overlay centres itself under the cursor: dx = -(width / 2), truncated.
    const int half = -(333 / 2);
    ASSERT_EQ(half, -166);
    const EdgeRule clamp{};
    const EdgeRule flipAbove{true, -40};
    // One case a line, as a table reads.
    // clang-format off
    const Placement cases[] = {
        {"fits below cursor", 333, 200, {500, 300}, {half, 40, clamp, clamp, clamp, flipAbove}, {334, 340}},
        {"bottom flips above", 333, 200, {500, 758}, {half, 40, clamp, clamp, clamp, flipAbove}, {334, 758 - 80 - 200}},
        {"bottom clamps", 333, 200, {500, 758}, {half, 40, clamp, clamp, clamp, clamp}, {334, 568}},
        {"left clamps", 333, 200, {100, 300}, {half, 40, clamp, clamp, clamp, flipAbove}, {0, 340}},
        {"left wins over right", 1100, 200, {512, 300}, {-550, 40, clamp, clamp, {true, 7}, flipAbove}, {0, 340}},
        {"left flips", 300, 200, {100, 300}, {-150, 40, {true, 10}, clamp, clamp, flipAbove}, {100 + 10 + 150 - 300, 340}},
        {"right clamps to screen width", 333, 200, {1000, 300}, {half, 40, clamp, clamp, clamp, flipAbove}, {691, 340}},
        {"right flips", 300, 200, {1000, 300}, {20, 40, clamp, clamp, {true, -5}, flipAbove}, {1000 - 5 - 20 - 300, 340}},
        {"top clamps", 300, 200, {500, 10}, {0, -40, clamp, clamp, clamp, clamp}, {500, 0}},
        {"top wins over bottom", 300, 900, {500, 10}, {0, -40, clamp, {true, 40}, clamp, flipAbove}, {500, 10 + 40 + 40 - 900}},
        {"huge offsets do not overflow", 333, 200, {INT_MAX, INT_MAX}, {INT_MAX, INT_MAX, clamp, clamp, clamp, clamp}, {691, 568}},
    };
    // clang-format on
    for (const Placement& c : cases) {
        const PixelPoint p = MoveNearCursor(WindowOfSize(c.width, c.height), kScreen, c.cursor, c.placement);
        EXPECT_EQ(p.x, c.expected.x) << c.name;
        EXPECT_EQ(p.y, c.expected.y) << c.name;
    }
}

TEST(FitToControls, EndsAtControlCornerPlusWindowEdge)
{
    const PixelRect dialog{100, 50, 400, 300};
    const PixelRect right{110, 60, 370, 200};
    const PixelRect bottom{110, 210, 250, 290};

    const PixelSize plain = FitToControls(dialog, right, bottom, false, 2, 2);
    EXPECT_EQ(plain.cx, 270);
    EXPECT_EQ(plain.cy, 240);

    const PixelSize edged = FitToControls(dialog, right, bottom, true, 2, 3);
    EXPECT_EQ(edged.cx, 274);
    EXPECT_EQ(edged.cy, 246);
}
