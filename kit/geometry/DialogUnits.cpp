#include "DialogUnits.h"

#include <algorithm>
#include <cstdint>

int MulDivRounded(int n, int numerator, int denominator)
{
    if (denominator == 0)
        return 0;
    int64_t product = int64_t{n} * numerator;
    int64_t divisor = denominator;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    const int64_t half = divisor / 2;
    const int64_t rounded = product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
    return static_cast<int>(std::clamp<int64_t>(rounded, INT32_MIN, INT32_MAX));
}

int AverageCharWidth(int nWidthOfLetters)
{
    return (nWidthOfLetters / 26 + 1) / 2;
}

int FontHeightForPoints(int nPoints, int dpi)
{
    return -MulDivRounded(nPoints, dpi, 72);
}

PixelRect DialogUnitsToPixels(int x, int y, int cx, int cy, DialogBaseUnits base)
{
    const int left = MulDivRounded(x, base.cx, 4);
    const int top = MulDivRounded(y, base.cy, 8);
    return PixelRect{left, top, left + MulDivRounded(cx, base.cx, 4), top + MulDivRounded(cy, base.cy, 8)};
}
