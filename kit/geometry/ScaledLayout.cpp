#include "ScaledLayout.h"

#include "DialogUnits.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {
constexpr int kActionColumns[] = {48, 34, 34, 34};
constexpr int kDamageColumns[] = {38, 26, 26, 26, 26};
constexpr int kLabelFontHeight = 14;
constexpr int kCursorOffsetY = 40;
constexpr int kFlipBottomOffset = -40;
constexpr int kPanelOffsetFromRight = 695;
constexpr int kPanelOffsetFromBottom = 243;
constexpr int kNameColumnWidth = 84;

template <std::size_t N>
void ScaleAll(const int (&from)[N], int (&to)[N], int dpi)
{
    for (std::size_t i = 0; i < N; ++i)
        to[i] = ScalePixels(from[i], dpi);
}
}  // namespace

int SaneDpi(int dpi)
{
    return dpi >= kMinDpi && dpi <= kMaxDpi ? dpi : kDefaultDpi;
}

int ScalePixels(int nPixels, int dpi)
{
    return MulDivRounded(nPixels, SaneDpi(dpi), kDefaultDpi);
}

ScaledLayout ScaledLayoutFor(int dpi)
{
    ScaledLayout layout{};
    layout.dpi = SaneDpi(dpi);
    ScaleAll(kActionColumns, layout.actionColumnWidths, layout.dpi);
    ScaleAll(kDamageColumns, layout.damageColumnWidths, layout.dpi);
    layout.labelFontHeight = ScalePixels(kLabelFontHeight, layout.dpi);
    layout.cursorOffsetY = ScalePixels(kCursorOffsetY, layout.dpi);
    layout.flipBottomOffset = ScalePixels(kFlipBottomOffset, layout.dpi);
    layout.panelOffsetFromRight = ScalePixels(kPanelOffsetFromRight, layout.dpi);
    layout.panelOffsetFromBottom = ScalePixels(kPanelOffsetFromBottom, layout.dpi);
    layout.nameColumnWidth = ScalePixels(kNameColumnWidth, layout.dpi);
    return layout;
}

CursorPlacement OverlayBelowCursor(const ScaledLayout& layout, int nWindowWidth)
{
    CursorPlacement below;
    below.dx = -(nWindowWidth / 2);
    below.dy = layout.cursorOffsetY;
    below.bottom = {true, layout.flipBottomOffset};
    return below;
}

CursorPlacement OverlayBelowCursorAt(int dpi, int nWindowWidth)
{
    return OverlayBelowCursor(ScaledLayoutFor(dpi), nWindowWidth);
}

PixelPoint KeepWithinWorkArea(const PixelRect& window, PixelPoint wanted, const PixelRect& workArea)
{
    // In 64 bits: odd rectangles must not overflow.
    auto fit = [](int64_t pos, int64_t size, int64_t low, int64_t high) {
        pos = std::min(pos, high - size);  // the far edge first, so a large window keeps the near one
        return static_cast<int>(std::max(pos, low));
    };
    return PixelPoint{fit(wanted.x, int64_t{window.right} - window.left, workArea.left, workArea.right),
                      fit(wanted.y, int64_t{window.bottom} - window.top, workArea.top, workArea.bottom)};
}

PixelRect VisibleRegionOf(const PixelRect& window, bool bShown)
{
    if (!bShown)
        return PixelRect{0, 0, 0, 0};
    return PixelRect{0, 0, window.Width(), window.Height()};
}
