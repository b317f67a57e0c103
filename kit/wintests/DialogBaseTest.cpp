#include "KitTestDialog.h"
#include "TrayIcon.h"
#include "WindowDpi.h"

#include <cstdlib>

namespace {

// A point of the dialog's bare surface (no control there), client coordinates.
POINT BarePoint(HWND hDlg)
{
    RECT rc{};
    ::GetClientRect(hDlg, &rc);
    return POINT{rc.right - 6, rc.bottom - 6};
}

POINT ToScreen(HWND hWnd, POINT pt)
{
    ::ClientToScreen(hWnd, &pt);
    return pt;
}

// Top-level window that counts the help requests reaching it.
int g_nOwnerHelps = 0;
LRESULT CALLBACK OwnerProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HELP)
        ++g_nOwnerHelps;
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

HWND CreateOwner()
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KitTestOwner";
    ::RegisterClassW(&wc);
    return ::CreateWindowExW(0, L"KitTestOwner", L"owner", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr,
                             wc.hInstance, nullptr);
}

}  // namespace

TEST_F(KitDialogTest, StartsWithDefaultsAndAnUnregisteredTrayRecord)
{
    EXPECT_FALSE(m_dlg.DragsByClient());
    EXPECT_TRUE(m_dlg.AllowsShow());
    EXPECT_TRUE(m_dlg.IsRegionVisible());
    EXPECT_EQ(m_dlg.BackColor(), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_NE(m_dlg.BackBrush(), nullptr);
    // The record layout that ends with guidItem: 952 bytes in a 32-bit build, 968 in ours.
    const CTrayIcon icon;
    const NOTIFYICONDATAW& nid = icon.Record();
    EXPECT_EQ(nid.cbSize, sizeof(void*) == 8 ? 968u : 952u);
    EXPECT_EQ(nid.hWnd, nullptr);
    EXPECT_EQ(nid.uID, 1u);
    EXPECT_EQ(nid.uFlags, 7u);
    EXPECT_EQ(nid.uCallbackMessage, 0x4FFu);
    EXPECT_EQ(nid.hIcon, ::LoadIconW(nullptr, IDI_INFORMATION));
    EXPECT_EQ(nid.szTip[0], L'\0');
}

namespace {
// The shell holds the icon of the record when a change of nothing to it
// succeeds.
bool ShellHoldsIcon(const CTrayIcon& icon, HWND hDlg)
{
    NOTIFYICONDATAW probe = icon.Record();
    probe.hWnd = hDlg;
    probe.uFlags = 0;
    return ::Shell_NotifyIconW(NIM_MODIFY, &probe) != FALSE;
}

// Asks the shell for the icon once the dialog has handled its destruction,
// while the window still exists: the shell may drop the icons of a window
// that is gone by itself.
class CTrayProbeDialog : public CKitTestDialog
{
public:
    CTrayIcon m_TrayIcon;
    bool m_bHeldAfterDestroy = true;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const HWND hWnd = m_hWnd;
        m_TrayIcon.OnWindowMessage(message, wParam);
        const LRESULT result = CKitTestDialog::WindowProc(message, wParam, lParam);
        if (message == WM_DESTROY)
            m_bHeldAfterDestroy = ShellHoldsIcon(m_TrayIcon, hWnd);
        return result;
    }
};
}  // namespace

TEST_F(KitDialogTest, AnAddedTrayIconComesBackWithANewTaskbarAndGoesWithItsWindow)
{
    CTrayProbeDialog dlg;
    ASSERT_TRUE(dlg.Create());
    const HWND hDlg = dlg;
    const UINT uTaskbarCreated = ::RegisterWindowMessageW(L"TaskbarCreated");
    // Never added, never registered: a new taskbar leaves the shell alone.
    ::SendMessageW(hDlg, uTaskbarCreated, 0, 0);
    EXPECT_FALSE(ShellHoldsIcon(dlg.m_TrayIcon, hDlg));

    dlg.m_TrayIcon.Add(hDlg, L"kit");
    if (!ShellHoldsIcon(dlg.m_TrayIcon, hDlg)) {
        ::DestroyWindow(hDlg);
        GTEST_SKIP() << "no notification area on this display";
    }
    EXPECT_STREQ(dlg.m_TrayIcon.Record().szTip, L"kit");
    // The old taskbar's icons are gone with it; the new one gets it again.
    NOTIFYICONDATAW nid = dlg.m_TrayIcon.Record();
    ASSERT_TRUE(::Shell_NotifyIconW(NIM_DELETE, &nid));
    ::SendMessageW(hDlg, uTaskbarCreated, 0, 0);
    EXPECT_TRUE(ShellHoldsIcon(dlg.m_TrayIcon, hDlg));

    ::DestroyWindow(hDlg);
    EXPECT_FALSE(dlg.m_bHeldAfterDestroy);
}

TEST_F(KitDialogTest, PaintsItsSurfaceInItsBackColourAndLeavesPlainChildrenAlone)
{
    m_dlg.SetBackColor(0x0000FF);
    ::InvalidateRect(m_dlg, nullptr, TRUE);
    POINT bare = BarePoint(m_dlg);
    EXPECT_EQ(PaintedPixel(m_dlg, bare.x, bare.y), 0x0000FFu);

    // The dialog's own request: its brush and background; the text colour is
    // what the platform's default handling left.
    HDC hDC = ::GetDC(m_dlg);
    HDC hDefaultDC = ::GetDC(m_dlg);
    ::DefWindowProcW(m_dlg, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(hDefaultDC),
                     reinterpret_cast<LPARAM>(m_dlg.m_hWnd));
    LRESULT brush =
        m_dlg.SendMessage(WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(m_dlg.m_hWnd));
    EXPECT_EQ(brush, reinterpret_cast<LRESULT>(m_dlg.BackBrush()));
    EXPECT_EQ(::GetBkColor(hDC), 0x0000FFu);
    EXPECT_EQ(::GetTextColor(hDC), ::GetTextColor(hDefaultDC));
    ::ReleaseDC(m_dlg, hDefaultDC);

    // A child that is no kit control gets exactly the platform's default.
    HWND hPlain = m_dlg.GetDlgItem(IDC_PLAIN);
    hDefaultDC = ::GetDC(hPlain);
    LRESULT expected = ::DefWindowProcW(m_dlg, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hDefaultDC),
                                        reinterpret_cast<LPARAM>(hPlain));
    brush = m_dlg.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(hPlain));
    EXPECT_EQ(brush, expected);
    EXPECT_EQ(::GetBkColor(hDC), ::GetBkColor(hDefaultDC));
    EXPECT_EQ(::GetTextColor(hDC), ::GetTextColor(hDefaultDC));
    ::ReleaseDC(hPlain, hDefaultDC);
    ::ReleaseDC(m_dlg, hDC);
}

TEST_F(KitDialogTest, HelpRequestsStopAtAKitDialog)
{
    HWND hOwner = CreateOwner();
    ASSERT_NE(hOwner, nullptr);
    struct Case {
        bool bKit;
        bool bKey;  // the F1 key on the focused grid, else WM_HELP sent to it
        int nExpectedAtOwner;
    };
    for (Case c : {Case{false, true, 1}, Case{true, true, 0}, Case{false, false, 1}, Case{true, false, 0}}) {
        CDialog plain(IDD_KIT);
        CKitTestDialog kit;
        CDialog& dlg = c.bKit ? static_cast<CDialog&>(kit) : plain;
        ASSERT_TRUE(dlg.Create(hOwner));
        HWND hGrid = dlg.GetDlgItem(IDC_GRID);
        g_nOwnerHelps = 0;
        if (c.bKey) {
            ::SetForegroundWindow(dlg);
            ::SetFocus(hGrid);
            ASSERT_EQ(::GetFocus(), hGrid);
            SendKey(VK_F1, true);
            SendKey(VK_F1, false);
        } else {
            HELPINFO info{sizeof(info), HELPINFO_WINDOW, IDC_GRID, hGrid, 0, {0, 0}};
            ::SendMessageW(hGrid, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        }
        PumpMessages();
        // A key sent again after a long delay may ask twice; what matters is
        // whether any request reaches the owner.
        if (c.nExpectedAtOwner == 0)
            EXPECT_EQ(g_nOwnerHelps, 0) << "kit dialog: " << c.bKit << ", key: " << c.bKey;
        else
            EXPECT_GE(g_nOwnerHelps, c.nExpectedAtOwner) << "kit dialog: " << c.bKit << ", key: " << c.bKey;
        ::DestroyWindow(dlg);
    }
    ::DestroyWindow(hOwner);
}

TEST_F(KitDialogTest, DragsByTheBareSurfaceOnlyWhenAsked)
{
    RECT rcGrid = WindowRect(m_dlg.m_grid);
    const POINT bare = ToScreen(m_dlg, BarePoint(m_dlg));
    const POINT onGrid{(rcGrid.left + rcGrid.right) / 2, rcGrid.bottom - 6};
    struct Case {
        bool bDrag;
        bool bOnGrid;
        bool bMoves;
    };
    for (Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        m_dlg.SetDragByClient(c.bDrag);
        const POINT at = c.bOnGrid ? onGrid : bare;
        EXPECT_EQ(::WindowFromPoint(at), c.bOnGrid ? m_dlg.m_grid.m_hWnd : m_dlg.m_hWnd);
        const RECT before = WindowRect(m_dlg);
        DragMouse(at, 40, 30);
        const RECT after = WindowRect(m_dlg);
        EXPECT_EQ(after.left - before.left, c.bMoves ? 40 : 0) << c.bDrag << " " << c.bOnGrid;
        EXPECT_EQ(after.top - before.top, c.bMoves ? 30 : 0) << c.bDrag << " " << c.bOnGrid;
        ::SetWindowPos(m_dlg, nullptr, before.left, before.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

TEST_F(KitDialogTest, RegionHidesAndShowsAtTheCurrentSize)
{
    struct Step {
        bool bShow;
        int cx, cy;  // window size before the call
    };
    for (Step s : {Step{false, 300, 200}, Step{true, 300, 200}, Step{false, 240, 130}, Step{true, 240, 130}}) {
        ::SetWindowPos(m_dlg, nullptr, 0, 0, s.cx, s.cy, SWP_NOMOVE | SWP_NOZORDER);
        m_dlg.SetRegionVisible(s.bShow);
        RECT box{};
        HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(::GetWindowRgn(m_dlg, hRgn), ERROR);
        ::GetRgnBox(hRgn, &box);
        ::DeleteObject(hRgn);
        RECT expected = s.bShow ? RECT{0, 0, s.cx, s.cy} : RECT{0, 0, 0, 0};
        EXPECT_TRUE(::EqualRect(&box, &expected)) << s.bShow << " " << s.cx;
        EXPECT_EQ(m_dlg.IsRegionVisible(), s.bShow);
        EXPECT_TRUE(::IsWindowVisible(m_dlg));  // hiding by region keeps the window visible
        // ... but the mouse finds the window only where its region is.
        const POINT inside{WindowRect(m_dlg).left + 5, WindowRect(m_dlg).top + 5};
        EXPECT_EQ(::WindowFromPoint(inside) == m_dlg.m_hWnd, s.bShow);
    }
}

TEST_F(KitDialogTest, ShowLockStripsShowRequestsButKeepsMovesAndSizes)
{
    for (bool bAllow : {true, false}) {
        ::ShowWindow(m_dlg, SW_HIDE);
        m_dlg.SetAllowShow(bAllow);
        ::ShowWindow(m_dlg, SW_SHOW);
        EXPECT_EQ(::IsWindowVisible(m_dlg) != FALSE, bAllow);
        ::ShowWindow(m_dlg, SW_HIDE);
        ::SetWindowPos(m_dlg, nullptr, 50, 60, 200, 100, SWP_NOZORDER | SWP_SHOWWINDOW);
        EXPECT_EQ(::IsWindowVisible(m_dlg) != FALSE, bAllow);
        RECT rc = WindowRect(m_dlg), expected{50, 60, 250, 160};
        EXPECT_TRUE(::EqualRect(&rc, &expected));
    }
}

TEST_F(KitDialogTest, MovesNextToTheCursorWithClampOrFlip)
{
    ::SetWindowPos(m_dlg, nullptr, 0, 0, 333, 200, SWP_NOMOVE | SWP_NOZORDER);
    RECT screen = WindowRect(::GetDesktopWindow());
    ASSERT_EQ(screen.bottom, 768);
    const int dx = -(333 / 2);
    struct Case {
        POINT cursor;
        bool bFlipBottom;
        POINT expected;
    };
    const Case cases[] = {
        {{500, 300}, true, {500 - 166, 340}},        // fits: centred, 40 below
        {{500, 758}, true, {500 - 166, 758 - 280}},  // bottom crossed: flipped above
        {{500, 758}, false, {500 - 166, 568}},       // bottom crossed: clamped
        {{5, 300}, true, {0, 340}},                  // left crossed: clamped at 0
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(::SetCursorPos(c.cursor.x, c.cursor.y));
        POINT pt{};
        ::GetCursorPos(&pt);
        ASSERT_EQ(pt.x, c.cursor.x);
        ASSERT_EQ(pt.y, c.cursor.y);
        CursorPlacement below;
        below.dx = dx;
        below.dy = 40;
        below.bottom = {c.bFlipBottom, -40};
        m_dlg.MoveNearCursor(pt, below);
        RECT rc = WindowRect(m_dlg);
        EXPECT_EQ(rc.left, c.expected.x) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(rc.top, c.expected.y) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(rc.right - rc.left, 333);
    }
}

TEST_F(KitDialogTest, FitsToTheLowerRightOfAControl)
{
    const int edge = ::GetSystemMetrics(SM_CXEDGE), edgeY = ::GetSystemMetrics(SM_CYEDGE);
    const LONG_PTR style = ::GetWindowLongPtrW(m_dlg, GWL_STYLE);
    for (bool bWindowEdge : {false, true}) {
        // The platform keeps the window edge only on windows with a dialog frame.
        ::SetWindowLongPtrW(m_dlg, GWL_STYLE, bWindowEdge ? style | WS_DLGFRAME : style);
        ::SetWindowLongPtrW(m_dlg, GWL_EXSTYLE, bWindowEdge ? WS_EX_WINDOWEDGE : 0);
        ::SetWindowPos(m_dlg, nullptr, 0, 0, 600, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
        ASSERT_EQ((m_dlg.GetExStyle() & WS_EX_WINDOWEDGE) != 0, bWindowEdge);
        m_dlg.FitToControls(m_dlg.m_grid, m_dlg.m_gridEdge);
        RECT rc = WindowRect(m_dlg), right = WindowRect(m_dlg.m_grid), bottom = WindowRect(m_dlg.m_gridEdge);
        EXPECT_EQ(rc.right, right.right + (bWindowEdge ? 2 * edge : 0));
        EXPECT_EQ(rc.bottom, bottom.bottom + (bWindowEdge ? 2 * edgeY : 0));
    }
}

namespace {
// Client rectangle of a control of the dialog, and its font's height.
RECT ControlRect(HWND hDlg, int nId)
{
    RECT rc = WindowRect(::GetDlgItem(hDlg, nId));
    ::MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

LONG FontHeightOf(HWND hControl)
{
    LOGFONTW lf{};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(hControl, WM_GETFONT, 0, 0)), sizeof lf, &lf);
    return lf.lfHeight;
}

std::pair<LONG, LONG> SizeOf(const RECT& rc)
{
    return {rc.right - rc.left, rc.bottom - rc.top};
}

std::pair<LONG, LONG> SizeOf(const SIZE& size)
{
    return {size.cx, size.cy};
}

constexpr UINT kGetDpiScaledSize = 0x02E4;  // WM_GETDPISCALEDSIZE
}  // namespace

// A change of scale lays the dialog out from its template as a start at that
// scale would; the size it answers beforehand is the size it then takes, and a
// change back gives the start's layout again. (Under Wine the window's own DPI
// stays the system's: the messages carry the scale.)
TEST_F(KitDialogTest, AChangeOfScaleLaysItOutFromItsTemplate)
{
    const int dpi = DpiOfWindow(m_dlg);
    const int other = dpi * 3 / 2;
    const std::pair<LONG, LONG> startSize = SizeOf(WindowRect(m_dlg));
    const RECT startPlain = ControlRect(m_dlg, IDC_PLAIN);
    const LONG startFont = FontHeightOf(::GetDlgItem(m_dlg, IDC_PLAIN));

    SIZE answered{1, 1};
    ASSERT_TRUE(::SendMessageW(m_dlg, kGetDpiScaledSize, other, reinterpret_cast<LPARAM>(&answered)));
    ::SendMessageW(m_dlg, WM_DPICHANGED, MAKEWPARAM(other, other), 0);
    EXPECT_EQ(SizeOf(WindowRect(m_dlg)), SizeOf(answered));
    EXPECT_EQ(FontHeightOf(::GetDlgItem(m_dlg, IDC_PLAIN)), -MulDiv(9, other, 72));
    EXPECT_EQ(FontHeightOf(m_dlg.m_combo), -MulDiv(9, other, 72));
    const RECT rcPlain = ControlRect(m_dlg, IDC_PLAIN);
    // Half as large again, give or take the rounding of the font's average
    // character width and height to whole pixels (up to a twelfth).
    const auto aboutHalfAsLargeAgain = [](LONG now, LONG start) { return std::abs(now * 2 - start * 3) <= start / 4; };
    EXPECT_TRUE(aboutHalfAsLargeAgain(rcPlain.left, startPlain.left)) << rcPlain.left << " " << startPlain.left;
    EXPECT_TRUE(aboutHalfAsLargeAgain(rcPlain.top, startPlain.top)) << rcPlain.top << " " << startPlain.top;
    EXPECT_TRUE(aboutHalfAsLargeAgain(rcPlain.right - rcPlain.left, startPlain.right - startPlain.left));
    EXPECT_TRUE(aboutHalfAsLargeAgain(rcPlain.bottom - rcPlain.top, startPlain.bottom - startPlain.top));

    answered = SIZE{1, 1};
    ASSERT_TRUE(::SendMessageW(m_dlg, kGetDpiScaledSize, dpi, reinterpret_cast<LPARAM>(&answered)));
    EXPECT_EQ(SizeOf(answered), startSize);
    ::SendMessageW(m_dlg, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0);
    EXPECT_EQ(SizeOf(WindowRect(m_dlg)), startSize);
    const RECT backPlain = ControlRect(m_dlg, IDC_PLAIN);
    EXPECT_TRUE(::EqualRect(&startPlain, &backPlain));
    EXPECT_EQ(FontHeightOf(::GetDlgItem(m_dlg, IDC_PLAIN)), startFont);

    // A stray question with no size behind it is refused.
    EXPECT_FALSE(::SendMessageW(m_dlg, kGetDpiScaledSize, other, 0x10));
}

// A dialog placed beside the cursor keeps to the cursor's display through a
// change of scale, wherever the platform suggests it go, and a change to the
// scale it is laid out for already changes nothing. (Wine gives every display
// one scale and never moves a window to another one: the test sends the
// platform's message itself. That placing and scaling settle at once across
// displays of different scale is shown on a model of the platform's rule, in
// the geometry tests, which drive this dialog's own steps, CDialogPlacement.)
TEST_F(KitDialogTest, BesideTheCursorAChangeOfScaleKeepsItOnTheCursorsDisplay)
{
    const int dpi = DpiOfWindow(m_dlg);
    const int other = dpi * 3 / 2;
    ASSERT_TRUE(::SetCursorPos(500, 300));
    CursorPlacement below;
    below.dx = -100;
    below.dy = 40;
    below.bottom = {true, -40};
    m_dlg.MoveNearCursor(POINT{500, 300}, below);
    const PixelRect work = WorkAreaOf(m_dlg);
    const auto withinWorkArea = [&](const RECT& rc) {
        return rc.left >= work.left && rc.top >= work.top && rc.right <= work.right && rc.bottom <= work.bottom;
    };
    ASSERT_TRUE(withinWorkArea(WindowRect(m_dlg)));

    SIZE answered{1, 1};
    ASSERT_TRUE(::SendMessageW(m_dlg, kGetDpiScaledSize, other, reinterpret_cast<LPARAM>(&answered)));
    // Far off every display: taken as it is, it would leave the window there.
    RECT suggested{5000, 5000, 5000 + answered.cx, 5000 + answered.cy};
    ::SendMessageW(m_dlg, WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&suggested));
    const RECT rcChanged = WindowRect(m_dlg);
    EXPECT_TRUE(withinWorkArea(rcChanged)) << rcChanged.left << "," << rcChanged.top;
    EXPECT_EQ(SizeOf(rcChanged), SizeOf(answered));
    EXPECT_EQ(m_dlg.LayoutDpi(), other);

    // Told again: it stays as it is.
    const LONG font = FontHeightOf(::GetDlgItem(m_dlg, IDC_PLAIN));
    suggested = RECT{0, 0, 10, 10};
    ::SendMessageW(m_dlg, WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&suggested));
    const RECT rcAgain = WindowRect(m_dlg);
    EXPECT_TRUE(::EqualRect(&rcAgain, &rcChanged));
    EXPECT_EQ(FontHeightOf(::GetDlgItem(m_dlg, IDC_PLAIN)), font);

    // Back at its scale, placed again: where it first was.
    ::SendMessageW(m_dlg, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0);
    m_dlg.MoveNearCursor(POINT{500, 300}, below);
    const RECT rcBack = WindowRect(m_dlg);
    EXPECT_TRUE(withinWorkArea(rcBack));
    EXPECT_EQ(rcBack.left, 400);
    EXPECT_EQ(rcBack.top, 340);
}
