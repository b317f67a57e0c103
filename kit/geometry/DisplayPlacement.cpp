#include "DisplayPlacement.h"

#include "ScaledLayout.h"

const DisplayArea* DisplayAreaOfCursor(const DisplayArea* pDisplays, int nCount, PixelPoint cursor)
{
    if (!pDisplays || nCount <= 0)
        return nullptr;
    const DisplayArea* pBest = pDisplays;
    for (int i = 1; i < nCount; ++i)
        if (DistanceSquared(pDisplays[i].monitor, cursor) < DistanceSquared(pBest->monitor, cursor))
            pBest = pDisplays + i;
    return pBest;
}

PixelPoint PlaceBesideCursor(const PixelRect& window, const PixelRect& workArea, PixelPoint cursor,
                             const CursorPlacement& placement)
{
    return KeepWithinWorkArea(window, MoveNearCursor(window, workArea, cursor, placement), workArea);
}

PixelRect PlaceForScaleChange(const PixelRect& window, PixelSize newSize, const PixelRect& workArea)
{
    const PixelRect sized{window.left, window.top, window.left + newSize.cx, window.top + newSize.cy};
    const PixelPoint pos = KeepWithinWorkArea(sized, PixelPoint{window.left, window.top}, workArea);
    return PixelRect{pos.x, pos.y, pos.x + newSize.cx, pos.y + newSize.cy};
}
