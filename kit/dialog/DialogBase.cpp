#include "DialogBase.h"

#include "DialogGeometry.h"
#include "ScaledLayout.h"
#include "WindowDpi.h"

#include <vector>

#ifndef WM_GETDPISCALEDSIZE
#define WM_GETDPISCALEDSIZE 0x02E4
#endif

namespace {
PixelRect ToPixelRect(const RECT& rc)
{
    return PixelRect{rc.left, rc.top, rc.right, rc.bottom};
}

PixelRect WindowPixelRect(HWND hWnd)
{
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    return ToPixelRect(rc);
}

BOOL CALLBACK CollectDisplay(HMONITOR, HDC, LPRECT pRect, LPARAM lParam)
{
    auto* pDisplays = reinterpret_cast<std::vector<PixelRect>*>(lParam);
    if (pRect && pDisplays->size() < 64)
        pDisplays->push_back(ToPixelRect(*pRect));
    return TRUE;
}
}  // namespace

CDialogBase::CDialogBase(UINT nIDTemplate, HWND hParent)
    : CDialog(nIDTemplate, hParent), m_crBack(::GetSysColor(COLOR_BTNFACE))
{
    m_brBack.CreateSolidBrush(m_crBack);
}

CDialogBase::~CDialogBase() = default;

void CDialogBase::SetBackColor(COLORREF crBack)
{
    m_crBack = crBack;
    m_brBack.DeleteObject();
    m_brBack.CreateSolidBrush(crBack);
}

void CDialogBase::SetRegionVisible(bool bShow)
{
    m_bVisible = bShow;
    // Renewed after every change of size, a change of scale included.
    const PixelRect region = VisibleRegionOf(WindowPixelRect(m_hWnd), bShow);
    CRgn rgn;
    rgn.CreateRectRgn(region.left, region.top, region.right, region.bottom);
    // The window owns the region once it is set.
    if (rgn.GetSafeHandle() && ::SetWindowRgn(m_hWnd, rgn.GetSafeHandle(), TRUE))
        rgn.Detach();
    // A hidden window that keeps the keyboard leaves the player's keys nowhere.
    if (!bShow && m_hReturnFocus) {
        if (::GetForegroundWindow() == m_hWnd && ::IsWindow(m_hReturnFocus))
            ::SetForegroundWindow(m_hReturnFocus);
        m_hReturnFocus = nullptr;
    }
}

void CDialogBase::ShowWithoutActivating()
{
    m_bNeverActivateOnShow = true;
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
}

const std::vector<PixelRect>& CDialogBase::Displays()
{
    if (m_Displays.empty())
        ::EnumDisplayMonitors(nullptr, nullptr, CollectDisplay, reinterpret_cast<LPARAM>(&m_Displays));
    return m_Displays;
}

void CDialogBase::MoveNearCursor(POINT ptCursor, const CursorPlacement& placement)
{
    // With several displays the window stays on the one that holds the
    // cursor (the game's), not on the primary one.
    const PixelPoint cursor{ptCursor.x, ptCursor.y};
    const std::vector<PixelRect>& displays = Displays();
    const PixelRect fallback = displays.empty() ? WindowPixelRect(::GetDesktopWindow()) : PixelRect{};
    const PixelRect display = ::DisplayOfCursor(displays.data(), static_cast<int>(displays.size()), cursor, fallback);
    const PixelPoint pos = ::MoveNearCursor(WindowPixelRect(m_hWnd), display, cursor, placement);
    // Called on every refresh while the cursor may rest: no call when there
    // is nothing to move.
    const PixelRect current = WindowPixelRect(m_hWnd);
    if (pos.x == current.left && pos.y == current.top)
        return;
    // Moving must not activate: the window follows the cursor while the
    // player works in other windows (the game, an open drop-down list).
    ::SetWindowPos(m_hWnd, nullptr, pos.x, pos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDialogBase::RaiseToTopmostTop()
{
    // Under Wine without a window manager, a window brought to the front can
    // end up above a topmost one on the screen while the window order still
    // has the topmost one first; asking for the place it already has changes
    // nothing there. Leaving the topmost windows and joining them again is a
    // real change of order, which raises the window on the screen too.
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CDialogBase::FitToControls(HWND hRightControl, HWND hBottomControl)
{
    PixelRect dialog = WindowPixelRect(m_hWnd);
    const int dpi = m_Scaling.Dpi() > 0 ? m_Scaling.Dpi() : DpiOfWindow(m_hWnd);
    PixelSize size = ::FitToControls(dialog, WindowPixelRect(hRightControl), WindowPixelRect(hBottomControl),
                                     (GetExStyle() & WS_EX_WINDOWEDGE) != 0, SystemMetricForDpi(SM_CXEDGE, dpi),
                                     SystemMetricForDpi(SM_CYEDGE, dpi));
    // Sizing never activates: some platforms activate even a hidden window.
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, dialog.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CDialogBase::OnInitDialog()
{
    const BOOL bResult = CDialog::OnInitDialog();
    m_Scaling.Start(m_hWnd, m_nIDTemplate);
    return bResult;
}

void CDialogBase::OnDpiChanged(int) {}

LRESULT CDialogBase::HandleDpiChanged(WPARAM wParam, LPARAM lParam)
{
    const int dpi = m_Scaling.BeginChange(wParam, lParam);
    OnDpiChanged(dpi);
    KeepInWorkAreaIfAsked();
    m_Scaling.EndChange();
    SetRegionVisible(m_bVisible);
    return 0;
}

void CDialogBase::KeepInWorkAreaIfAsked()
{
    if (m_bKeepInWorkArea)
        KeepWindowWithinWorkArea(m_hWnd);
}

LRESULT CDialogBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsCtlColorMessage(message)) {
        // The default handling first offers the request to a kit child control.
        LRESULT result = CDialog::WindowProc(message, wParam, lParam);
        if (reinterpret_cast<HWND>(lParam) != m_hWnd)
            return result;
        ::SetBkColor(reinterpret_cast<HDC>(wParam), m_crBack);
        return reinterpret_cast<LRESULT>(m_brBack.GetSafeHandle());
    }
    switch (message) {
    case WM_DISPLAYCHANGE:
        m_Displays.clear();
        KeepInWorkAreaIfAsked();
        break;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETWORKAREA)
            KeepInWorkAreaIfAsked();
        break;
    case WM_DPICHANGED:
        return HandleDpiChanged(wParam, lParam);
    case WM_GETDPISCALEDSIZE:
        return m_Scaling.AnswerScaledSize(wParam, lParam);
    case WM_HELP:
        return TRUE;  // F1 goes no further than the dialog
    case WM_NCHITTEST: {
        LRESULT hit = CDialog::WindowProc(message, wParam, lParam);
        return m_bDragByClient && hit == HTCLIENT ? HTCAPTION : hit;
    }
    case WM_WINDOWPOSCHANGING:
        if (!m_bAllowShow && lParam)
            reinterpret_cast<WINDOWPOS*>(lParam)->flags &= ~SWP_SHOWWINDOW;
        // Also when the platform turns the first show into the one its
        // starter asked for, which may activate.
        if (m_bNeverActivateOnShow && lParam && (reinterpret_cast<WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW))
            reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOACTIVATE;
        break;
    case WM_MOUSEACTIVATE:
        // Before the click activates the dialog: who has the keyboard now.
        if (::GetForegroundWindow() != m_hWnd)
            m_hReturnFocus = ::GetForegroundWindow();
        break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
