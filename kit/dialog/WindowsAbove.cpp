#include "WindowsAbove.h"

namespace {

// The screen rectangle hWnd paints into; empty when it paints nowhere.
RECT PaintedRect(HWND hWnd)
{
    RECT rc{};
    if (!::IsWindowVisible(hWnd) || ::IsIconic(hWnd) || !::GetWindowRect(hWnd, &rc))
        return RECT{};
    RECT rcRegion{};
    switch (::GetWindowRgnBox(hWnd, &rcRegion)) {
    case NULLREGION:
        return RECT{};
    case SIMPLEREGION:
    case COMPLEXREGION:
        ::OffsetRect(&rcRegion, rc.left, rc.top);
        ::IntersectRect(&rc, &rc, &rcRegion);
        break;
    default:  // no region: the whole window
        break;
    }
    return rc;
}

}  // namespace

bool IsCoveredFromAbove(HWND hWnd)
{
    const RECT rcOwn = PaintedRect(hWnd);
    if (::IsRectEmpty(&rcOwn))
        return false;
    // A bound on the walk, in case the order changes under it into a cycle.
    int nLeft = 10000;
    for (HWND hAbove = ::GetWindow(hWnd, GW_HWNDPREV); hAbove && nLeft > 0;
         hAbove = ::GetWindow(hAbove, GW_HWNDPREV), --nLeft) {
        const RECT rcAbove = PaintedRect(hAbove);
        RECT rcBoth{};
        if (::IntersectRect(&rcBoth, &rcOwn, &rcAbove))
            return true;
    }
    return false;
}
