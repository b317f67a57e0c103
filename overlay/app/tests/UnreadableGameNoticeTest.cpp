// The unreadable-game notice against a stand-in for the shell: Wine has no
// focus modes and no full-screen state, so the player's notification state
// and the shell's answers come from the test, with Windows' meanings.
#include "TrayNotices.h"
#include "UnreadableGameNotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CFakeTrayShell : public CTrayShell
{
public:
    bool bPlayerReachable = true;
    bool bShellTakesBalloons = true;
    int nBalloonTries = 0;
    std::vector<std::wstring> tips;  // every tip written, in order

    bool AddIcon(const NOTIFYICONDATAW&) override { return true; }
    bool HoldsIcon(const NOTIFYICONDATAW&) override { return true; }
    void DeleteIcon(const NOTIFYICONDATAW&) override {}
    bool CanPlayerReceiveNotifications() override { return bPlayerReachable; }
    bool ShowBalloon(const NOTIFYICONDATAW&, const wchar_t* pszTitle, const wchar_t*) override
    {
        EXPECT_STREQ(pszTitle, GameAccessDeniedTitle);
        // Asked only while the player can see it.
        EXPECT_TRUE(bPlayerReachable);
        ++nBalloonTries;
        return bShellTakesBalloons;
    }
    void SetTip(NOTIFYICONDATAW& nid, const wchar_t* pszTip) override
    {
        wcsncpy(nid.szTip, pszTip, 127);
        tips.push_back(pszTip);
    }
};

constexpr std::uint32_t kTick = 100;
constexpr std::uint32_t kRetry = CUnreadableGameNotice::RetryMs;

}  // namespace

TEST(UnreadableGameNotice, HeldBackWhileThePlayerCannotSeeItAndTriedAgainAtAPaceUntilShown)
{
    CFakeTrayShell shell;
    CUnreadableGameNotice notice(shell);
    NOTIFYICONDATAW nid{};

    // A full-screen game or a focus mode holds notifications back: no
    // balloon, the tip says it, and a try is still owed.
    shell.bPlayerReachable = false;
    EXPECT_TRUE(notice.Update(nid, true, 0));
    EXPECT_EQ(shell.nBalloonTries, 0);
    EXPECT_STREQ(nid.szTip, GameAccessDeniedTitle);

    // Able to see it again; tried once the interval is over, not on every tick.
    shell.bPlayerReachable = true;
    shell.bShellTakesBalloons = false;
    for (std::uint32_t dwNow = kTick; dwNow < kRetry; dwNow += kTick)
        notice.Update(nid, true, dwNow);
    EXPECT_EQ(shell.nBalloonTries, 0);
    // The shell refuses it: owed still, tried again an interval later.
    EXPECT_TRUE(notice.Update(nid, true, kRetry));
    EXPECT_EQ(shell.nBalloonTries, 1);
    shell.bShellTakesBalloons = true;
    EXPECT_TRUE(notice.Update(nid, true, kRetry + kTick));
    EXPECT_FALSE(notice.Update(nid, true, 2 * kRetry));
    EXPECT_EQ(shell.nBalloonTries, 2);

    // Shown once: never again, however long the game stays unreadable.
    EXPECT_FALSE(notice.Update(nid, true, 10 * kRetry));
    EXPECT_EQ(shell.nBalloonTries, 2);
    // The tip was written once, and is back once the game is read again.
    EXPECT_FALSE(notice.Update(nid, false, 10 * kRetry + kTick));
    EXPECT_STREQ(nid.szTip, OverlayTrayTip);
    EXPECT_EQ(shell.tips, (std::vector<std::wstring>{GameAccessDeniedTitle, OverlayTrayTip}));
}

TEST(UnreadableGameNotice, AReadableGameOwesNothingAndLeavesTheTip)
{
    CFakeTrayShell shell;
    CUnreadableGameNotice notice(shell);
    NOTIFYICONDATAW nid{};
    for (std::uint32_t dwNow = 0; dwNow < 3 * kRetry; dwNow += kTick)
        EXPECT_FALSE(notice.Update(nid, false, dwNow));
    EXPECT_EQ(shell.nBalloonTries, 0);
    EXPECT_TRUE(shell.tips.empty());
}

TEST(UnreadableGameNotice, TheUsualTipChangesWhileTheUnreadableGameStillComesFirst)
{
    CFakeTrayShell shell;
    CUnreadableGameNotice notice(shell);
    NOTIFYICONDATAW nid{};
    // TAB's key events refused: the usual tip says so from the next update.
    notice.SetUsualTip(TabTapsMissedTip);
    notice.Update(nid, false, 0);
    notice.Update(nid, false, kTick);
    EXPECT_STREQ(nid.szTip, TabTapsMissedTip);
    // An unreadable game's tip stands over it and gives way to it again.
    notice.Update(nid, true, 2 * kTick);
    EXPECT_STREQ(nid.szTip, GameAccessDeniedTitle);
    notice.Update(nid, false, 3 * kTick);
    EXPECT_STREQ(nid.szTip, TabTapsMissedTip);
    // Taken again: back to the plain tip.
    notice.SetUsualTip(OverlayTrayTip);
    notice.Update(nid, false, 4 * kTick);
    EXPECT_EQ(shell.tips,
              (std::vector<std::wstring>{TabTapsMissedTip, GameAccessDeniedTitle, TabTapsMissedTip, OverlayTrayTip}));
}
