#include "ScaledLayout.h"

#include <gtest/gtest.h>

#include <climits>

TEST(ScaledLayout, EveryFigureAtTheCommonScales)
{
    struct Case {
        int dpi;
        int action[4];
        int damage[5];
        int font, cursorY, flipBottom, panelRight, panelBottom, nameColumn;
    };
    // 96 DPI is today's layout exactly; halves round away from zero.
    const Case cases[] = {
        {96, {48, 34, 34, 34}, {38, 26, 26, 26, 26}, 14, 40, -40, 695, 243, 84},
        {120, {60, 43, 43, 43}, {48, 33, 33, 33, 33}, 18, 50, -50, 869, 304, 105},
        {144, {72, 51, 51, 51}, {57, 39, 39, 39, 39}, 21, 60, -60, 1043, 365, 126},
        {192, {96, 68, 68, 68}, {76, 52, 52, 52, 52}, 28, 80, -80, 1390, 486, 168},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        const ScaledLayout layout = ScaledLayoutFor(c.dpi);
        EXPECT_EQ(layout.dpi, c.dpi);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(layout.actionColumnWidths[i], c.action[i]) << "action column " << i;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(layout.damageColumnWidths[i], c.damage[i]) << "damage column " << i;
        EXPECT_EQ(layout.labelFontHeight, c.font);
        EXPECT_EQ(layout.cursorOffsetY, c.cursorY);
        EXPECT_EQ(layout.flipBottomOffset, c.flipBottom);
        EXPECT_EQ(layout.panelOffsetFromRight, c.panelRight);
        EXPECT_EQ(layout.panelOffsetFromBottom, c.panelBottom);
        EXPECT_EQ(layout.nameColumnWidth, c.nameColumn);
    }
}

TEST(ScaledLayout, AnImplausibleDpiReadsAsTheDefault)
{
    for (int dpi : {0, -96, 47, 961, INT_MAX, INT_MIN}) {
        EXPECT_EQ(SaneDpi(dpi), kDefaultDpi) << dpi;
        EXPECT_EQ(ScaledLayoutFor(dpi).actionColumnWidths[0], 48) << dpi;
    }
    EXPECT_EQ(SaneDpi(kMinDpi), kMinDpi);
    EXPECT_EQ(SaneDpi(kMaxDpi), kMaxDpi);
    // Huge lengths saturate instead of wrapping.
    EXPECT_EQ(ScalePixels(INT_MAX, kMaxDpi), INT_MAX);
    EXPECT_EQ(ScalePixels(INT_MIN, kMaxDpi), INT_MIN);
}

TEST(ScaledLayout, TheOverlaySitsBesideTheCursorAtEveryScale)
{
    // The overlay's own call: centred under the cursor at the scaled offset,
    // flipped above it near the bottom of the screen.
    const PixelRect screen{0, 0, 1920, 1080};
    for (int dpi : {96, 120, 144, 192}) {
        SCOPED_TRACE(dpi);
        const ScaledLayout layout = ScaledLayoutFor(dpi);
        const PixelRect window{0, 0, ScalePixels(333, dpi), ScalePixels(159, dpi)};
        const int dx = -(window.Width() / 2);
        auto place = [&](PixelPoint cursor) {
            CursorPlacement below;
            below.dx = dx;
            below.dy = layout.cursorOffsetY;
            below.bottom = {true, layout.flipBottomOffset};
            return MoveNearCursor(window, screen, cursor, below);
        };
        const PixelPoint below = place({900, 300});
        EXPECT_EQ(below.x, 900 + dx);
        EXPECT_EQ(below.y, 300 + ScalePixels(40, dpi));
        const PixelPoint above = place({900, 1070});
        EXPECT_EQ(above.y, 1070 - ScalePixels(80, dpi) - window.Height());
    }
}

TEST(KeepWithinWorkArea, MovesTheLeastToLieWithinTheWorkArea)
{
    // A 1920 x 1080 display with a 40-pixel taskbar at the bottom.
    const PixelRect work{0, 0, 1920, 1040};
    const PixelRect panel{0, 0, 340, 260};
    struct Case {
        const char* name;
        PixelRect window;
        PixelPoint wanted;
        PixelRect workArea;
        PixelPoint expected;
    };
    const Case cases[] = {
        {"inside stays", panel, {1225, 700}, work, {1225, 700}},
        {"under the taskbar moves up", panel, {1225, 837}, work, {1225, 780}},
        {"off a display that shrank", panel, {1225, 837}, {0, 0, 1024, 728}, {684, 468}},
        {"left of and above the work area", panel, {-50, -10}, {0, 30, 1920, 1080}, {0, 30}},
        {"second display", panel, {3000, 900}, {1920, 0, 3200, 984}, {2860, 724}},
        {"larger than the work area keeps its top left", PixelRect{0, 0, 2000, 1200}, {100, 100}, work, {0, 0}},
        {"odd coordinates do not overflow", panel, {INT_MAX, INT_MIN}, work, {1580, 0}},
    };
    for (const Case& c : cases) {
        const PixelPoint pos = KeepWithinWorkArea(c.window, c.wanted, c.workArea);
        EXPECT_EQ(pos.x, c.expected.x) << c.name;
        EXPECT_EQ(pos.y, c.expected.y) << c.name;
    }
}

TEST(VisibleRegionOf, WholeScaledWindowOrNothing)
{
    const PixelRect window{500, 400, 500 + ScalePixels(333, 144), 400 + ScalePixels(159, 144)};
    const PixelRect shown = VisibleRegionOf(window, true);
    EXPECT_EQ(shown.left, 0);
    EXPECT_EQ(shown.top, 0);
    EXPECT_EQ(shown.right, 500);
    EXPECT_EQ(shown.bottom, 239);
    const PixelRect hidden = VisibleRegionOf(window, false);
    EXPECT_EQ(hidden.Width(), 0);
    EXPECT_EQ(hidden.Height(), 0);
}
