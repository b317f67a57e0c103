// The overlay's tray icon outlives the taskbar: when the shell creates the
// taskbar again (Explorer restarted), it announces "TaskbarCreated" and every
// program must add its icons anew.
#include "ProgramPair.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <shellapi.h>

namespace {

// The overlay's icon, as the shell knows it: its window and id 1.
NOTIFYICONDATAW OverlayIcon(HWND hOverlay)
{
    NOTIFYICONDATAW nid{};
    nid.cbSize = NOTIFYICONDATAW_V3_SIZE;
    nid.hWnd = hOverlay;
    nid.uID = 1;
    return nid;
}

// A change of nothing succeeds only for an icon the shell holds.
bool HasIcon(HWND hOverlay)
{
    NOTIFYICONDATAW nid = OverlayIcon(hOverlay);
    return ::Shell_NotifyIconW(NIM_MODIFY, &nid) != FALSE;
}

}  // namespace

TEST(OverlayTrayIcon, IsAddedAgainWhenTheTaskbarIsCreatedAgain)
{
    CProgramPair pair;
    ASSERT_TRUE(pair.Start());
    ASSERT_TRUE(pair.FindWindows()) << pair.Problem();
    const HWND hOverlay = pair.OverlayWindow();
    if (!WaitFor([&] { return HasIcon(hOverlay); }))
        GTEST_SKIP() << "no notification area on this display";

    // The old taskbar's icons are gone with it.
    NOTIFYICONDATAW nid = OverlayIcon(hOverlay);
    ASSERT_TRUE(::Shell_NotifyIconW(NIM_DELETE, &nid));
    ASSERT_FALSE(HasIcon(hOverlay));

    ::PostMessageW(hOverlay, ::RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(WaitFor([&] { return HasIcon(hOverlay); }));
    EXPECT_TRUE(pair.IsOverlayRunning());
}
