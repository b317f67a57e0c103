#include "KitTestDialog.h"

LRESULT CProbeGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == LVM_SCROLL)
        m_scrollsY.push_back(static_cast<int>(lParam));
    if (message == LVM_APPROXIMATEVIEWRECT)
        m_viewRectCounts.push_back(static_cast<int>(wParam));
    return CGrid::WindowProc(message, wParam, lParam);
}

void CKitTestDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRID, m_grid);
    DDX_Control(pDX, IDC_GRID_EDGE, m_gridEdge);
    DDX_Control(pDX, IDC_LABEL, m_label);
    DDX_Control(pDX, IDC_COMBO, m_combo);
    DDX_Control(pDX, IDC_COMBO_OFF, m_comboOff);
    DDX_Control(pDX, IDC_COMBO_EDIT, m_comboEdit);
}

void PumpMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

COLORREF PaintedPixel(HWND hWnd, int x, int y)
{
    ::UpdateWindow(hWnd);
    PumpMessages();
    HDC hDC = ::GetDC(hWnd);
    COLORREF cr = ::GetPixel(hDC, x, y);
    ::ReleaseDC(hWnd, hDC);
    return cr;
}

bool RectHasColor(HWND hWnd, const RECT& rc, COLORREF cr)
{
    ::UpdateWindow(hWnd);
    PumpMessages();
    HDC hDC = ::GetDC(hWnd);
    bool found = false;
    for (int y = rc.top; y < rc.bottom && !found; ++y)
        for (int x = rc.left; x < rc.right && !found; ++x)
            found = ::GetPixel(hDC, x, y) == cr;
    ::ReleaseDC(hWnd, hDC);
    return found;
}

RECT WindowRect(HWND hWnd)
{
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    return rc;
}

namespace {

void SendMouse(POINT pt, DWORD dwButton)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = (pt.x * 65536 + 65535) / ::GetSystemMetrics(SM_CXSCREEN);
    input.mi.dy = (pt.y * 65536 + 65535) / ::GetSystemMetrics(SM_CYSCREEN);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | dwButton;
    ::SendInput(1, &input, sizeof(input));
}

struct DragScript {
    POINT from;
    int dx, dy;
    int nStep;
} g_drag;

// A press on a caption starts the platform's own move loop, which only
// returns at the button's release: the rest of the drag is fed from a timer
// that the loop dispatches. Late ticks cancel whatever is still tracking.
void CALLBACK DragStep(HWND, UINT, UINT_PTR idTimer, DWORD)
{
    const POINT to{g_drag.from.x + g_drag.dx, g_drag.from.y + g_drag.dy};
    switch (++g_drag.nStep) {
    case 1:
        SendMouse(POINT{g_drag.from.x + g_drag.dx / 2, g_drag.from.y + g_drag.dy / 2}, 0);
        break;
    case 2:
        SendMouse(to, 0);
        break;
    case 3:
        SendMouse(to, MOUSEEVENTF_LEFTUP);
        break;
    default:
        if (g_drag.nStep >= 50) {
            ::KillTimer(nullptr, idTimer);
            ::ReleaseCapture();
        }
    }
}

}  // namespace

void DragMouse(POINT at, int dx, int dy)
{
    // A press soon after an earlier one at the same place is a double click.
    ::Sleep(::GetDoubleClickTime() + 50);
    // The platform moves only an active window by its caption.
    ::SetForegroundWindow(::GetAncestor(::WindowFromPoint(at), GA_ROOT));
    ::SetCursorPos(at.x, at.y);
    PumpMessages();
    g_drag = DragScript{at, dx, dy, 0};
    UINT_PTR idTimer = ::SetTimer(nullptr, 0, 30, DragStep);
    SendMouse(at, MOUSEEVENTF_LEFTDOWN);
    for (int i = 0; i < 300 && g_drag.nStep < 6; ++i) {
        PumpMessages();
        ::Sleep(10);
    }
    ::KillTimer(nullptr, idTimer);
    PumpMessages();
}

void SendKey(WORD vk, bool bDown)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
    // The key state follows once the input has gone through the system's
    // queue; a focus change just before may resynchronise the keyboard with
    // the display's and drop the key, so it is sent again then.
    // A busy machine only delays the key: wait long before sending again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        ::SendInput(1, &input, sizeof(input));
        const DWORD dwStart = ::GetTickCount();
        while (::GetTickCount() - dwStart < 3000) {
            PumpMessages();
            if (((::GetAsyncKeyState(vk) & 0x8000) != 0) == bDown)
                return;
            ::Sleep(10);
        }
    }
}

void KitDialogTest::SetUp()
{
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&icc);
    ASSERT_TRUE(m_dlg.Create());
    ::SetWindowPos(m_dlg, HWND_TOP, 100, 100, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    PumpMessages();
}

void KitDialogTest::TearDown()
{
    if (m_dlg.m_hWnd)
        ::DestroyWindow(m_dlg);
    PumpMessages();
}
