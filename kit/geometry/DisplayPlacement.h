// A window beside the cursor on a desktop of several displays, each maybe of
// another scale, free of any window API. The platform gives a window the
// scale of the display that holds the largest part of it; a window kept
// wholly within the cursor's display always gets that display's scale, so
// that placing it and scaling it agree and settle at once.
#pragma once

#include "DialogGeometry.h"

// One display: its whole rectangle and its work area (less the taskbar).
struct DisplayArea {
    PixelRect monitor;
    PixelRect work;
};

// The display that holds the cursor, or the nearest one; null without displays.
const DisplayArea* DisplayAreaOfCursor(const DisplayArea* pDisplays, int nCount, PixelPoint cursor);

// The top-left corner for the window beside the cursor: placement's edge
// rules against the work area of the cursor's display, then moved the least
// to lie wholly within it (a flip above the cursor can overshoot the top of a
// low display). The window keeps its size.
PixelPoint PlaceBesideCursor(const PixelRect& window, const PixelRect& workArea, PixelPoint cursor,
                             const CursorPlacement& placement);

// Where a window beside the cursor goes while its scale changes: newSize at
// its top-left corner, moved the least to lie within the work area of the
// cursor's display, so that the grown window reaches onto no other display
// (which would give it that display's scale) before it is placed again.
PixelRect PlaceForScaleChange(const PixelRect& window, PixelSize newSize, const PixelRect& workArea);
