#include "WindowsAbove.h"

#include "SystemLibrary.h"

namespace {

using DwmGetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
constexpr DWORD kDwmwaCloaked = 14;  // DWMWA_CLOAKED: a DWORD, non-zero when cloaked

// Looked up once, from the system folder: the composition library is not
// there on every system.
DwmGetWindowAttributeFn DwmGetWindowAttributePtr()
{
    static const DwmGetWindowAttributeFn pFn =
        LibraryFunction<DwmGetWindowAttributeFn>(LoadSystemLibrary(L"dwmapi.dll"), "DwmGetWindowAttribute");
    return pFn;
}

// Layered and transparent to the mouse: an overlay the player sees through.
bool IsClickThrough(HWND hWnd)
{
    const LONG_PTR exStyle = ::GetWindowLongPtrW(hWnd, GWL_EXSTYLE);
    return (exStyle & (WS_EX_LAYERED | WS_EX_TRANSPARENT)) == (WS_EX_LAYERED | WS_EX_TRANSPARENT);
}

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

bool IsCloaked(HWND hWnd)
{
    const DwmGetWindowAttributeFn pFn = DwmGetWindowAttributePtr();
    DWORD dwCloaked = 0;
    return pFn && SUCCEEDED(pFn(hWnd, kDwmwaCloaked, &dwCloaked, sizeof dwCloaked)) && dwCloaked != 0;
}

bool IsCoveredFromAbove(HWND hWnd, CloakedQuery isCloaked)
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
        // The cheap tests first: most windows above overlap nothing.
        if (::IntersectRect(&rcBoth, &rcOwn, &rcAbove) && !IsClickThrough(hAbove) && !isCloaked(hAbove))
            return true;
    }
    return false;
}

bool IsForegroundInProcessOf(std::initializer_list<HWND> windows)
{
    return IsWindowInProcessOf(::GetForegroundWindow(), windows);
}

bool IsWindowInProcessOf(HWND hWnd, std::initializer_list<HWND> windows)
{
    DWORD dwProcessOfWindow = 0;
    if (!hWnd || !::GetWindowThreadProcessId(hWnd, &dwProcessOfWindow))
        return false;
    for (HWND hOf : windows) {
        DWORD dwProcess = 0;
        if (hOf && ::GetWindowThreadProcessId(hOf, &dwProcess) && dwProcess == dwProcessOfWindow)
            return true;
    }
    return false;
}
