// Ending the pair: only the panel's end button ends them; Escape, Enter and
// the close command leave both running.
#include "DesktopBackdrop.h"
#include "MessageNames.h"
#include "PanelInput.h"
#include "ProgramPair.h"
#include "RemoteRead.h"
#include "WaitFor.h"
#include "XdoTool.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ProgramShutdown : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Pair.Start());
        ASSERT_TRUE(m_Pair.FindWindows()) << m_Pair.Problem();
        MoveMouse(BareDesktop);
        HoldRightButton(800);
        ASSERT_TRUE(WaitFor([&] { return IsRegionShown(m_Pair.PanelWindow()); })) << "the panel did not show";
    }

    // Posted messages are handled in order, and a dialog that ended handles
    // none: once a toggle posted now has shown, everything posted before it
    // (and whatever that posted in turn) has been handled by a live dialog.
    static void PostCloseRequests(HWND hDialog)
    {
        PostMessageW(hDialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        PostMessageW(hDialog, WM_CLOSE, 0, 0);
        PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }

    static bool TogglesTwice(HWND hDialog, const std::function<void()>& postToggle)
    {
        for (int i = 0; i < 2; ++i) {
            const bool bWasShown = IsRegionShown(hDialog);
            postToggle();
            if (!WaitFor([&] { return IsRegionShown(hDialog) != bWasShown; }))
                return false;
        }
        return true;
    }

    CProgramPair m_Pair;
};

}  // namespace

TEST_F(ProgramShutdown, EndButtonEndsBothPrograms)
{
    ClickAt(CenterOf(ScreenRectOf(m_Pair.PanelItem(IdEndButton))));
    EXPECT_TRUE(WaitFor([&] { return !m_Pair.IsOverlayRunning(); })) << "the overlay still runs";
    EXPECT_TRUE(WaitFor([&] { return !m_Pair.IsPanelRunning(); })) << "the panel still runs";
}

TEST_F(ProgramShutdown, EscapeEnterAndTheCloseCommandLeaveBothRunning)
{
    const HWND hPanel = m_Pair.PanelWindow();
    const HWND hOverlay = m_Pair.OverlayWindow();
    // The keys go to the window under the pointer, and from there to the
    // foreground window's focus: the panel's, which passes Enter and Escape
    // on to the dialog.
    MoveMouse(NameGridCellCenter(m_Pair.PanelItem(IdNameGrid), 0, 0));
    SetForegroundWindow(hPanel);
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(WaitFor([&] {
        return GetGUIThreadInfo(GetWindowThreadProcessId(hPanel, nullptr), &info) && info.hwndActive == hPanel;
    })) << "the panel did not become the active window";
    PressKey(L"Escape");
    PressKey(L"Return");
    PostCloseRequests(hPanel);
    PostCloseRequests(hOverlay);

    static const UINT s_uChangeVisible = RegisterWindowMessageW(MsgNameChangeVisible);
    static const UINT s_uHook = RegisterWindowMessageW(MsgNameGlobalMouseHook);
    EXPECT_TRUE(TogglesTwice(hPanel, [&] { PostMessageW(hPanel, s_uChangeVisible, 0, 0); }))
        << "the panel no longer handles messages";
    EXPECT_TRUE(TogglesTwice(hOverlay, [&] {
        // Two left presses at once are a double click; the next pair must
        // not count as one with these.
        Sleep(GetDoubleClickTime() + 100);
        PostMessageW(hOverlay, s_uHook, HookLeftButtonDown, 0);
        PostMessageW(hOverlay, s_uHook, HookLeftButtonDown, 0);
    })) << "the overlay no longer handles messages";
    EXPECT_TRUE(m_Pair.IsOverlayRunning());
    EXPECT_TRUE(m_Pair.IsPanelRunning());
    EXPECT_TRUE(IsWindow(hOverlay));
    EXPECT_TRUE(IsWindow(hPanel));
}
