#include "TrayNotices.h"
#include "TrayShell.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <iterator>

TEST(TrayNotices, TipsAndTheUnreadableGameBalloonReachTheShellWhole)
{
    // The shell's fields are fixed arrays: a longer text would be cut short.
    NOTIFYICONDATAW nid{};
    for (const wchar_t* pszTip : {OverlayTrayTip, TabTapsMissedTip, GameAccessDeniedTitle})
        EXPECT_LT(wcslen(pszTip), std::size(nid.szTip));
    EXPECT_LT(wcslen(GameAccessDeniedTitle), std::size(nid.szInfoTitle));
    EXPECT_LT(wcslen(GameAccessDeniedText), std::size(nid.szInfo));

    HWND hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hWnd, nullptr);
    nid.cbSize = NOTIFYICONDATAW_V3_SIZE;
    nid.hWnd = hWnd;
    nid.uID = 1;
    nid.uFlags = NIF_ICON | NIF_TIP;
    nid.hIcon = ::LoadIconW(nullptr, IDI_INFORMATION);
    CTrayShell& shell = SystemTrayShell();
    if (!shell.AddIcon(nid)) {
        ::DestroyWindow(hWnd);
        GTEST_SKIP() << "no notification area on this display";
    }
    EXPECT_TRUE(shell.ShowBalloon(nid, GameAccessDeniedTitle, GameAccessDeniedText));
    shell.DeleteIcon(nid);
    // Without its icon the shell refuses the balloon, and the caller hears of it.
    EXPECT_FALSE(shell.ShowBalloon(nid, GameAccessDeniedTitle, GameAccessDeniedText));
    ::DestroyWindow(hWnd);
}
