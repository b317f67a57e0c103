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

BOOL CALLBACK CollectDisplay(HMONITOR hMonitor, HDC, LPRECT pRect, LPARAM lParam)
{
    auto* pDisplays = reinterpret_cast<std::vector<DisplayArea>*>(lParam);
    if (!pRect || pDisplays->size() >= 64)
        return TRUE;
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    const PixelRect monitor = ToPixelRect(*pRect);
    const bool bInfo = ::GetMonitorInfoW(hMonitor, &info) != FALSE;
    pDisplays->push_back(DisplayArea{monitor, bInfo ? ToPixelRect(info.rcWork) : monitor});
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

const std::vector<DisplayArea>& CDialogBase::Displays()
{
    if (m_Displays.empty())
        ::EnumDisplayMonitors(nullptr, nullptr, CollectDisplay, reinterpret_cast<LPARAM>(&m_Displays));
    return m_Displays;
}

DisplayArea CDialogBase::DisplayOfCursor(POINT ptCursor)
{
    const std::vector<DisplayArea>& displays = Displays();
    if (const DisplayArea* pDisplay = ::DisplayAreaOfCursor(displays.data(), static_cast<int>(displays.size()),
                                                            PixelPoint{ptCursor.x, ptCursor.y}))
        return *pDisplay;
    const PixelRect desktop = WindowPixelRect(::GetDesktopWindow());
    return DisplayArea{desktop, WorkAreaOf(m_hWnd)};
}

void CDialogBase::MoveNearCursor(POINT ptCursor, const CursorPlacement& placement)
{
    m_Placement.MoveNearCursor(PixelPoint{ptCursor.x, ptCursor.y}, placement);
}

void CDialogBase::FollowCursor(POINT ptCursor, const CDialogPlacement::PlacementAt& placementAt)
{
    m_Placement.FollowCursor(PixelPoint{ptCursor.x, ptCursor.y}, placementAt);
}

PixelRect CDialogBase::WindowRect()
{
    return WindowPixelRect(m_hWnd);
}

void CDialogBase::SetWindowPlace(const PixelRect& place, bool bSized)
{
    // Moving must not activate: the window follows the cursor while the
    // player works in other windows (the game, an open drop-down list).
    ::SetWindowPos(m_hWnd, nullptr, place.left, place.top, place.Width(), place.Height(),
                   (bSized ? 0 : SWP_NOSIZE) | SWP_NOZORDER | SWP_NOACTIVATE);
}

PixelRect CDialogBase::WorkAreaOfCursor(PixelPoint cursor)
{
    return DisplayOfCursor(POINT{cursor.x, cursor.y}).work;
}

bool CDialogBase::TemplateSizeAt(int dpi, PixelSize& size)
{
    SIZE templateSize{};
    if (!m_Scaling.TemplateSizeAt(dpi, templateSize))
        return false;
    size = PixelSize{templateSize.cx, templateSize.cy};
    return true;
}

void CDialogBase::LayOutOwnPartAt(int dpi)
{
    OnDpiChanged(dpi);
    KeepInWorkAreaIfAsked();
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
    const int dpi = m_Placement.Dpi() > 0 ? m_Placement.Dpi() : DpiOfWindow(m_hWnd);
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
    m_Placement.Start(DpiOfWindow(m_hWnd));
    return bResult;
}

void CDialogBase::OnDpiChanged(int) {}

LRESULT CDialogBase::HandleDpiChanged(WPARAM wParam, LPARAM lParam)
{
    // Anyone may send or post this message, so the suggested rectangle is
    // read only when it points at readable memory of this process and is a
    // plausible one.
    RECT rcSuggested{};
    const bool bSuggested = ReadSuggestedRect(lParam, rcSuggested);
    const PixelRect suggested = ToPixelRect(rcSuggested);
    if (m_Placement.DpiChanged(LOWORD(wParam), bSuggested ? &suggested : nullptr))
        SetRegionVisible(m_bVisible);
    return 0;
}

LRESULT CDialogBase::AnswerScaledSize(WPARAM wParam, LPARAM lParam)
{
    // Asked before a change of scale: the size the change will give the
    // window, so that the rectangle the platform then suggests has it.
    SIZE* pSize = ReadDpiScaledSize(lParam);
    PixelSize size{};
    if (!pSize || !m_Placement.ScaledSizeAt(static_cast<int>(wParam), size))
        return FALSE;
    *pSize = SIZE{size.cx, size.cy};
    return TRUE;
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
        if (wParam == SPI_SETWORKAREA) {
            m_Displays.clear();
            KeepInWorkAreaIfAsked();
        }
        break;
    case WM_DPICHANGED:
        return HandleDpiChanged(wParam, lParam);
    case WM_GETDPISCALEDSIZE:
        return AnswerScaledSize(wParam, lParam);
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
