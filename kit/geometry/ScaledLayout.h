// Every pixel figure of both programs' layouts, scaled to the dots per inch
// of the display a window is on, free of any window API. The figures are
// given for 96 DPI (100 %), where they are used exactly as they are.
#pragma once

#include "DialogGeometry.h"

constexpr int kDefaultDpi = 96;
// Displays report 96 to 480 DPI (100 % to 500 %); a figure outside a wider
// band than that is no real DPI and reads as the default.
constexpr int kMinDpi = 48;
constexpr int kMaxDpi = 960;

// dpi itself when it is a plausible DPI, the default otherwise.
int SaneDpi(int dpi);

// A length of nPixels at 96 DPI, at dpi: rounded to the nearest pixel (half
// away from zero), as the platform scales its own metrics.
int ScalePixels(int nPixels, int dpi);

struct ScaledLayout {
    int dpi;
    // The overlay's tables, caller columns left to right.
    int actionColumnWidths[4];
    int damageColumnWidths[5];
    // Cell height of the overlay's title labels' font.
    int labelFontHeight;
    // The overlay below the cursor; above it, its bottom this far from the flip point.
    int cursorOffsetY;
    int flipBottomOffset;
    // The panel's top-left corner, from its display's lower right corner.
    int panelOffsetFromRight;
    int panelOffsetFromBottom;
    // Width of each cell of the panel's genma-name grid.
    int nameColumnWidth;
};

ScaledLayout ScaledLayoutFor(int dpi);

// The overlay's place beside the cursor for a window nWindowWidth wide:
// centred below the cursor, above it near the bottom of the display.
CursorPlacement OverlayBelowCursor(const ScaledLayout& layout, int nWindowWidth);
// The same for the overlay laid out at dpi.
CursorPlacement OverlayBelowCursorAt(int dpi, int nWindowWidth);

// The top-left corner for a window placed at wanted, moved the least so that
// it lies within the work area (the display less the taskbar). A window larger
// than the work area keeps its top or left edge on the work area's.
PixelPoint KeepWithinWorkArea(const PixelRect& window, PixelPoint wanted, const PixelRect& workArea);

// The region that shows a window: its whole window rectangle at its current
// (scaled) size in window coordinates, or nothing when hidden.
PixelRect VisibleRegionOf(const PixelRect& window, bool bShown);
