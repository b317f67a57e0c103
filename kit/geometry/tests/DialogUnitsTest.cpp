#include "DialogUnits.h"

#include <gtest/gtest.h>

#include <climits>

TEST(DialogUnits, RoundsAsThePlatformsMulDiv)
{
    const struct {
        int n, numerator, denominator, expected;
    } cases[] = {
        {9, 96, 72, 12},
        {9, 144, 72, 18},
        {8, 120, 72, 13},  // 13.33
        {5, 3, 2, 8},
        {-5, 3, 2, -8},
        {5, -3, 2, -8},  // halves away from zero
        {5, 3, -2, -8},
        {7, 1, 0, 0},  // no denominator
        {INT_MAX, 4, 1, INT_MAX},
        {INT_MIN, 4, 1, INT_MIN},  // clamped, not wrapped
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDivRounded(c.n, c.numerator, c.denominator), c.expected)
            << c.n << " * " << c.numerator << " / " << c.denominator;
}

TEST(DialogUnits, AverageCharWidthAndFontHeight)
{
    // 52 letters 312 px wide: 6 px; 338 px (6.5 px): 7; 337 px: 6.
    EXPECT_EQ(AverageCharWidth(312), 6);
    EXPECT_EQ(AverageCharWidth(338), 7);
    EXPECT_EQ(AverageCharWidth(337), 6);
    EXPECT_EQ(AverageCharWidth(0), 0);
    EXPECT_EQ(FontHeightForPoints(9, 96), -12);
    EXPECT_EQ(FontHeightForPoints(9, 144), -18);
    EXPECT_EQ(FontHeightForPoints(8, 120), -13);
}

TEST(DialogUnits, PlaceAndSizeConvertEachOnTheirOwn)
{
    // Base units 7 x 15: 86 units across is 150.5 -> 151 px, 10 down 18.75 -> 19.
    const PixelRect rc = DialogUnitsToPixels(86, 10, 30, 35, DialogBaseUnits{7, 15});
    EXPECT_EQ(rc.left, 151);
    EXPECT_EQ(rc.top, 19);
    // The size is not right - left of two rounded edges: 52.5 -> 53, 65.6 -> 66.
    EXPECT_EQ(rc.Width(), 53);
    EXPECT_EQ(rc.Height(), 66);
    const PixelRect origin = DialogUnitsToPixels(0, 0, 0, 0, DialogBaseUnits{7, 15});
    EXPECT_EQ(origin.left, 0);
    EXPECT_EQ(origin.Width(), 0);
}
