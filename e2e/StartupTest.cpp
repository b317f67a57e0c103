// Starting the overlay: it starts its own panel from its own folder and binds
// it, whatever the current directory; a second overlay and an overlay without
// its panel end at once.
#include "DesktopBackdrop.h"
#include "MessageNames.h"
#include "ProcessWindows.h"
#include "ProgramPair.h"
#include "RemoteRead.h"
#include "WaitFor.h"
#include "XdoTool.h"

#include <gtest/gtest.h>

TEST(ProgramStartup, StartedFromAnotherFolderTheOverlayStartsAndBindsItsOwnPanel)
{
    CProgramPair pair;
    ASSERT_TRUE(pair.Start());
    ASSERT_TRUE(pair.FindWindows()) << pair.Problem();

    // Both wait hidden; the panel sits at the lower right of the screen.
    EXPECT_FALSE(IsRegionShown(pair.OverlayWindow()));
    EXPECT_FALSE(IsRegionShown(pair.PanelWindow()));
    RECT rcDesktop = {};
    GetWindowRect(GetDesktopWindow(), &rcDesktop);
    const RECT rcPanel = ScreenRectOf(pair.PanelWindow());
    EXPECT_EQ(rcPanel.left, rcDesktop.right - 695);
    EXPECT_EQ(rcPanel.top, rcDesktop.bottom - 243);

    // Bound: the overlay's mouse hook reaches the panel it started.
    MoveMouse(BareDesktop);
    HoldRightButton(800);
    EXPECT_TRUE(WaitFor([&] { return IsRegionShown(pair.PanelWindow()); })) << "a long right hold did not show it";
}

TEST(ProgramStartup, ASecondOverlayEndsAtOnceWithoutAWindow)
{
    CProgramPair pair;
    ASSERT_TRUE(pair.Start());
    ASSERT_TRUE(pair.FindWindows()) << pair.Problem();

    const HANDLE hSecond = pair.StartAnotherOverlay();
    ASSERT_TRUE(hSecond);
    const DWORD dwSecondId = GetProcessId(hSecond);
    bool bHadDialog = false;
    const bool bEnded = WaitFor([&] {
        bHadDialog = bHadDialog || DialogOf(dwSecondId);
        return HasEnded(hSecond);
    });
    CProgramPair::EndPanelsStartedBy(dwSecondId);
    TerminateProcess(hSecond, 1);
    CloseHandle(hSecond);

    EXPECT_TRUE(bEnded);
    EXPECT_FALSE(bHadDialog);
    EXPECT_TRUE(pair.IsOverlayRunning());
    EXPECT_TRUE(pair.IsPanelRunning());
}

TEST(ProgramStartup, AnOverlayWhoseFolderLacksThePanelCloses)
{
    CProgramPair pair;
    CProgramPair::Options options;
    options.bPanelBesideOverlay = false;
    options.bPanelInCurrentFolder = true;  // a panel where it must not look
    ASSERT_TRUE(pair.Start(options));
    EXPECT_TRUE(WaitFor([&] { return HasEnded(pair.OverlayProcess()); }));
    EXPECT_TRUE(ChildProcesses(pair.OverlayId(), PanelExeName).empty())
        << "it started the panel of its current directory";
}

TEST(ProgramStartup, APanelEndsWithItsKilledOverlayAndAStartAgainBindsANewPair)
{
    CProgramPair pair;
    ASSERT_TRUE(pair.Start());
    ASSERT_TRUE(pair.FindWindows()) << pair.Problem();

    // Stray private messages end nothing while the overlay runs. Posted
    // messages are handled in order: once the toggle posted last has shown
    // the panel, the ones before it have been handled.
    const HWND hPanel = pair.PanelWindow();
    for (UINT uMessage = WM_APP; uMessage < WM_APP + 8; ++uMessage)
        PostMessageW(hPanel, uMessage, 0, 0);
    PostMessageW(hPanel, RegisterWindowMessageW(MsgNameChangeVisible), 0, 0);
    ASSERT_TRUE(WaitFor([&] { return IsRegionShown(hPanel); })) << "the panel no longer handles messages";
    EXPECT_TRUE(pair.IsPanelRunning());

    // Left behind, the panel would keep its lock and every new panel would end.
    ASSERT_TRUE(TerminateProcess(pair.OverlayProcess(), 1));
    EXPECT_TRUE(WaitFor([&] { return !pair.IsPanelRunning(); }, 3000)) << "the panel outlives its overlay";

    ASSERT_TRUE(pair.Start());
    ASSERT_TRUE(pair.FindWindows()) << pair.Problem();
    MoveMouse(BareDesktop);
    HoldRightButton(800);
    EXPECT_TRUE(WaitFor([&] { return IsRegionShown(pair.PanelWindow()); })) << "the new panel is not bound";
}
