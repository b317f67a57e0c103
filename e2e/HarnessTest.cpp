// The harness itself against the simulator alone: when these fail, the
// programs' tests cannot say anything.
#include "ExpectedFigures.h"
#include "GameSession.h"
#include "GameSimProtocol.h"
#include "RemoteRead.h"
#include "SnapshotDecoder.h"
#include "WaitFor.h"
#include "XdoTool.h"

#include <gtest/gtest.h>

TEST(Harness, XdotoolMovesTheRealPointer)
{
    for (POINT pt : {POINT{123, 234}, POINT{321, 432}}) {
        MoveMouse(pt);
        POINT now = {};
        EXPECT_TRUE(WaitFor([&] { return GetCursorPos(&now) && now.x == pt.x && now.y == pt.y; }))
            << "pointer at " << now.x << "," << now.y;
    }
}

TEST(Harness, ReadsAnotherProcesssCombosAndSeesItsKeys)
{
    CGameSession game;
    ASSERT_TRUE(game.Start());
    HWND hSim = FindWindowW(L"OrvaskGameSimulator", nullptr);
    ASSERT_TRUE(hSim);
    HWND hLevel = GetDlgItem(hSim, IdLevel);
    EXPECT_EQ(RemoteComboSelection(hLevel), 2);  // level 3 in the example
    EXPECT_EQ(RemoteComboSelectedText(hLevel), RemoteComboItemText(hLevel, 2));
    EXPECT_GT(RemoteComboCount(hLevel), 4);

    // A real click on the level box opens its list; a real click on an item picks it.
    const RECT rcLevel = ScreenRectOf(hLevel);
    ClickAt(CenterOf(rcLevel));
    HWND hDropDown = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        DWORD dwPid = 0;
        GetWindowThreadProcessId(hSim, &dwPid);
        hDropDown = FindWindowW(L"ComboLBox", nullptr);
        return hDropDown && IsWindowVisible(hDropDown);
    }));
    ClickAt(CenterOf(RemoteListBoxItemScreenRect(hDropDown, 4)));
    EXPECT_TRUE(WaitFor([&] { return RemoteComboSelection(hLevel) == 4; }));

    MoveMouse(CenterOf(ScreenRectOf(hSim)));
    KeyDown(L"Tab");
    const bool bSeen = WaitFor([] { return GetAsyncKeyState(VK_TAB) < 0; });
    KeyUp(L"Tab");
    EXPECT_TRUE(bSeen) << "TAB held through xdotool is not seen by GetAsyncKeyState";
    EXPECT_TRUE(WaitFor([] { return GetAsyncKeyState(VK_TAB) >= 0; }));
}

TEST(Harness, ExpectedFiguresReadShowsTablesWhole)
{
    CMemoryImage image;
    std::string strError;
    ASSERT_TRUE(LoadMemoryImage(HostPathOnWine(EXAMPLE_IMAGE), image, strError)) << strError;
    MapInfo map;
    TargetInfo target;
    ASSERT_TRUE(ReadMapInfo(image, map) && ReadTargetInfo(image, map, target));
    OverlayFigures figures;
    ASSERT_TRUE(ExpectedFigures(image, {StoredSide(target, true), StoredSide(target, true), {}}, figures, strError))
        << strError;
    EXPECT_EQ(figures.attackLabel.front(), L'【');
    EXPECT_EQ(figures.actions.size(), 11u);
    EXPECT_EQ(figures.upper.size(), 5u);
    EXPECT_EQ(figures.lower.size(), 5u);
    EXPECT_EQ(figures.upper[0][0], L" 0%");
    EXPECT_TRUE(figures.HasDamageFigures()) << ::testing::PrintToString(figures);
}
