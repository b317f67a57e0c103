#include "DesktopBackdrop.h"

#include "WaitFor.h"

#include <gtest/gtest.h>

namespace {

HWND g_hBackdrop = nullptr;

LRESULT CALLBACK BackdropProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_WINDOWPOSCHANGING) {
        // Activation raises a window; the desktop stays beneath everything.
        auto* pPos = reinterpret_cast<WINDOWPOS*>(lParam);
        pPos->hwndInsertAfter = HWND_BOTTOM;
        pPos->flags &= ~SWP_NOZORDER;
        return 0;
    }
    if (uMsg == WM_MOUSEWHEEL || uMsg == WM_CLOSE)
        return 0;
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

// Made before the first test, for every suite.
class BackdropEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { CDesktopBackdrop::Create(); }
};

const auto* const g_pEnvironment = ::testing::AddGlobalTestEnvironment(new BackdropEnvironment);

}  // namespace

void CDesktopBackdrop::Create()
{
    if (g_hBackdrop)
        return;
    WNDCLASSW wc = {};
    wc.lpfnWndProc = BackdropProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = L"OrvaskE2EDesktop";
    RegisterClassW(&wc);
    g_hBackdrop = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP, BackdropArea.left,
                                  BackdropArea.top, BackdropArea.right - BackdropArea.left,
                                  BackdropArea.bottom - BackdropArea.top, nullptr, nullptr, wc.hInstance, nullptr);
    ShowWindow(g_hBackdrop, SW_SHOWNOACTIVATE);
    SetWindowPos(g_hBackdrop, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    PumpMessages();
}

HWND CDesktopBackdrop::Window()
{
    return g_hBackdrop;
}

void CDesktopBackdrop::Activate()
{
    SetForegroundWindow(g_hBackdrop);
    WaitFor([] { return GetForegroundWindow() == g_hBackdrop; });
}
