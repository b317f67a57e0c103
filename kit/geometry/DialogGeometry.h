// Window placement arithmetic of the dialog base, free of any window API.
// CDialogBase reads the rectangles (window, desktop, controls) and the cursor,
// asks these functions where the window goes, and applies the answer. Inside
// CDialogBase the members of the same names hide these, so call them as ::Name.
#pragma once

#include <cstdint>

// Screen rectangle in pixels, right and bottom exclusive (laid out like RECT).
struct PixelRect {
    int left;
    int top;
    int right;
    int bottom;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

struct PixelPoint {
    int x;
    int y;
};

struct PixelSize {
    int cx;
    int cy;
};

// Screen edges a window would cross at a proposed position.
constexpr unsigned OFFSCREEN_TOP = 1;
constexpr unsigned OFFSCREEN_BOTTOM = 2;
constexpr unsigned OFFSCREEN_LEFT = 4;
constexpr unsigned OFFSCREEN_RIGHT = 8;

// Edges that a window of window's size crosses with its top-left corner at (x, y).
unsigned GetOffScreenEdges(const PixelRect& window, int x, int y, const PixelRect& screen);

// What a window beside the cursor does at a screen edge it would cross: it is
// clamped to that edge, or with flip it is mirrored to the other side of the
// cursor and moved by offset.
struct EdgeRule {
    bool flip = false;
    int offset = 0;
};

// A window's place beside the cursor: its top-left corner at the cursor
// moved by (dx, dy), and a rule for each screen edge.
struct CursorPlacement {
    int dx = 0;
    int dy = 0;
    EdgeRule left;
    EdgeRule top;
    EdgeRule right;
    EdgeRule bottom;
};

// Where to move the window (its size unchanged) for a cursor at cursor, as
// placement says. Left wins over right and top over bottom.
PixelPoint MoveNearCursor(const PixelRect& window, const PixelRect& screen, PixelPoint cursor,
                          const CursorPlacement& placement);

// Distance from pt to the rectangle, squared; 0 inside it.
int64_t DistanceSquared(const PixelRect& r, PixelPoint pt);

// New size of the dialog so that it ends at rightControl's right edge and
// bottomControl's bottom edge; a dialog with a window edge adds twice the edge
// metrics (edgeCx, edgeCy). Apply the width first, then the height.
PixelSize FitToControls(const PixelRect& dialog, const PixelRect& rightControl, const PixelRect& bottomControl,
                        bool hasWindowEdge, int edgeCx, int edgeCy);
