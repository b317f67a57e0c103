#include "DialogGeometry.h"

// A clamped window lies against the screen's own edges, so a display that
// does not start at the origin keeps it. Sums are taken in 64 bits so that odd coordinates (a window far off screen,
// huge offsets) can never overflow; results are narrowed back to pixels.
static int64_t W(const PixelRect& r)
{
    return int64_t{r.right} - r.left;
}
static int64_t H(const PixelRect& r)
{
    return int64_t{r.bottom} - r.top;
}
static int ToPixel(int64_t v)
{
    return static_cast<int>(v);
}

static unsigned EdgesAt(const PixelRect& window, int64_t x, int64_t y, const PixelRect& screen)
{
    unsigned edges = 0;
    if (y < screen.top)
        edges |= OFFSCREEN_TOP;
    if (y + H(window) > screen.bottom)
        edges |= OFFSCREEN_BOTTOM;
    if (x < screen.left)
        edges |= OFFSCREEN_LEFT;
    if (x + W(window) > screen.right)
        edges |= OFFSCREEN_RIGHT;
    return edges;
}

unsigned GetOffScreenEdges(const PixelRect& window, int x, int y, const PixelRect& screen)
{
    return EdgesAt(window, x, y, screen);
}

PixelPoint MoveNearCursor(const PixelRect& window, const PixelRect& screen, PixelPoint cursor,
                          const CursorPlacement& placement)
{
    const int dx = placement.dx;
    const int dy = placement.dy;
    const int64_t width = W(window);
    const int64_t height = H(window);
    const int64_t x0 = int64_t{cursor.x} + dx;
    const int64_t y0 = int64_t{cursor.y} + dy;

    const unsigned edges = EdgesAt(window, x0, y0, screen);

    int64_t x = x0;
    if (edges & OFFSCREEN_LEFT)
        x = placement.left.flip ? int64_t{cursor.x} + placement.left.offset - dx - width : screen.left;
    else if (edges & OFFSCREEN_RIGHT)
        x = placement.right.flip ? int64_t{cursor.x} + placement.right.offset - dx - width : screen.right - width;

    int64_t y = y0;
    if (edges & OFFSCREEN_TOP)
        y = placement.top.flip ? int64_t{cursor.y} + placement.top.offset - dy - height : screen.top;
    else if (edges & OFFSCREEN_BOTTOM)
        y = placement.bottom.flip ? int64_t{cursor.y} + placement.bottom.offset - dy - height : screen.bottom - height;

    return {ToPixel(x), ToPixel(y)};
}

PixelSize FitToControls(const PixelRect& dialog, const PixelRect& rightControl, const PixelRect& bottomControl,
                        bool hasWindowEdge, int edgeCx, int edgeCy)
{
    int64_t width = int64_t{rightControl.right} - dialog.left;
    int64_t height = int64_t{bottomControl.bottom} - dialog.top;
    if (hasWindowEdge) {
        width += 2 * int64_t{edgeCx};
        height += 2 * int64_t{edgeCy};
    }
    return {ToPixel(width), ToPixel(height)};
}

int64_t DistanceSquared(const PixelRect& r, PixelPoint pt)
{
    const int64_t dx = pt.x < r.left ? int64_t{r.left} - pt.x : pt.x >= r.right ? int64_t{pt.x} - r.right + 1 : 0;
    const int64_t dy = pt.y < r.top ? int64_t{r.top} - pt.y : pt.y >= r.bottom ? int64_t{pt.y} - r.bottom + 1 : 0;
    return dx * dx + dy * dy;
}
