// The game keeps the keyboard: neither program becomes the foreground window
// when it starts, shows or hides; the panel only when the player clicks it,
// and then the game gets the keyboard back when the panel hides.
#include "GameSession.h"
#include "PanelInput.h"
#include "ProgramPair.h"
#include "RemoteRead.h"
#include "WaitFor.h"
#include "XdoTool.h"

#include <gtest/gtest.h>

namespace {

// The overlay's tray icon reports to its window with this message; a left
// press on the icon shows or hides the panel.
constexpr UINT TrayIconMessage = WM_USER + 255;
constexpr DWORD SettleMs = 1000;  // long enough for a late activation to show

}  // namespace

TEST(ProgramActivation, TheGameStaysInFrontThroughStartShowAndHideAndGetsTheKeyboardBackFromThePanel)
{
    CGameSession game;
    ASSERT_TRUE(game.Start());
    const HWND hGame = game.Window();
    const auto gameInFront = [&] { return GetForegroundWindow() == hGame; };
    SetForegroundWindow(hGame);
    ASSERT_TRUE(WaitFor(gameInFront)) << "the game did not come to the front";

    CProgramPair pair;
    ASSERT_TRUE(pair.Start());
    ASSERT_TRUE(pair.FindWindows()) << pair.Problem();
    EXPECT_TRUE(HoldsFor(gameInFront, SettleMs)) << "the pair took the foreground at start";

    // Shown and hidden with the mouse on the game's window, as a player does.
    const POINT ptGame = CenterOf(game.WindowRect());
    DoubleClickAt(ptGame);
    ASSERT_TRUE(WaitFor([&] { return IsRegionShown(pair.OverlayWindow()); })) << "a double click did not show it";
    EXPECT_TRUE(HoldsFor(gameInFront, SettleMs)) << "the overlay took the foreground when shown";
    MoveMouse(ptGame);
    HoldRightButton(800);
    ASSERT_TRUE(WaitFor([&] { return IsRegionShown(pair.PanelWindow()); })) << "a right hold did not show the panel";
    EXPECT_TRUE(HoldsFor(gameInFront, SettleMs)) << "the panel took the foreground when shown";

    // The player clicks the panel: now it has the keyboard, until it hides.
    ClickAt(NameGridCellCenter(pair.PanelItem(IdNameGrid), 0, 0));
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == pair.PanelWindow(); })) << "a click did not activate it";
    PostMessageW(pair.OverlayWindow(), TrayIconMessage, 1, WM_LBUTTONDOWN);
    ASSERT_TRUE(WaitFor([&] { return !IsRegionShown(pair.PanelWindow()); })) << "the tray icon did not hide the panel";
    EXPECT_TRUE(WaitFor(gameInFront)) << "the hidden panel kept the keyboard";

    DoubleClickAt(ptGame);
    ASSERT_TRUE(WaitFor([&] { return !IsRegionShown(pair.OverlayWindow()); })) << "a double click did not hide it";
    EXPECT_TRUE(HoldsFor(gameInFront, SettleMs)) << "the overlay took the foreground when hidden";

    // Clicks pass through the overlay to the window beneath it, and it never
    // becomes the active window. Wine does not show either on its own (it
    // passes over every layered window when it looks for the window under
    // the pointer), so the styles with which Windows does are checked.
    const LONG_PTR exStyle = GetWindowLongPtrW(pair.OverlayWindow(), GWL_EXSTYLE);
    EXPECT_EQ(exStyle & (WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE),
              WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE);
    EXPECT_FALSE(GetWindowLongPtrW(pair.PanelWindow(), GWL_EXSTYLE) & WS_EX_NOACTIVATE)
        << "the player could not click the panel into the front";
}
