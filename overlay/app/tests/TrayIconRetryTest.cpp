// The overlay's tray icon against a stand-in for the shell with Windows'
// terms: an add may fail (the shell not up yet at sign-in, or too busy to
// answer within its time-out, when the icon may still arrive late), a second
// add of an icon the shell holds fails, and a balloon needs the icon. Wine's
// shell takes every add at once, so the failures come from the test. The
// window is real (its retry timer is set on it); the timer's firing is the
// test's, so no test waits for it.
#include "TrayIcon.h"
#include "TrayNotices.h"
#include "UnreadableGameNotice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CBusyShell : public CTrayShell
{
public:
    int nAddsRefused = 0;           // the next adds that fail
    bool bRefusedAddLands = false;  // a refused add reaches the shell all the same (a time-out)
    bool bHeld = false;
    int nShellCalls = 0;  // adds and probes: each may hold the caller for the shell's time-out
    int nBalloonsShown = 0;

    bool AddIcon(const NOTIFYICONDATAW&) override
    {
        ++nShellCalls;
        if (nAddsRefused > 0) {
            --nAddsRefused;
            bHeld = bHeld || bRefusedAddLands;
            return false;
        }
        if (bHeld)
            return false;  // the same icon twice
        bHeld = true;
        return true;
    }
    bool HoldsIcon(const NOTIFYICONDATAW&) override
    {
        ++nShellCalls;
        return bHeld;
    }
    void DeleteIcon(const NOTIFYICONDATAW&) override { bHeld = false; }
    bool CanPlayerReceiveNotifications() override { return true; }
    bool ShowBalloon(const NOTIFYICONDATAW&, const wchar_t*, const wchar_t*) override
    {
        if (!bHeld)
            return false;
        ++nBalloonsShown;
        return true;
    }
    void SetTip(NOTIFYICONDATAW& nid, const wchar_t* pszTip) override { wcsncpy(nid.szTip, pszTip, 127); }
};

class TrayIconRetry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_hWnd, nullptr);
    }
    void TearDown() override { ::DestroyWindow(m_hWnd); }

    // The retry timer fires.
    void FireRetry(CTrayIcon& icon) { icon.OnWindowMessage(WM_TIMER, CTrayIcon::RetryTimerId); }
    // Whether the window has the retry timer running (ending it).
    bool EndRetryTimer() { return ::KillTimer(m_hWnd, CTrayIcon::RetryTimerId) != FALSE; }

    HWND m_hWnd = nullptr;
    CBusyShell m_Shell;
};

}  // namespace

TEST_F(TrayIconRetry, AFirstAddTheShellRefusedIsTriedAgainAndTheOwedBalloonThenShows)
{
    CTrayIcon icon(m_Shell);
    CUnreadableGameNotice notice(m_Shell);
    m_Shell.nAddsRefused = 1;
    icon.Add(m_hWnd, OverlayTrayTip);
    EXPECT_FALSE(icon.IsHeld());
    EXPECT_EQ(icon.RetryDelayMs(), 5000u);  // "after 5 seconds"
    EXPECT_TRUE(EndRetryTimer()) << "no retry timer on the window";

    // Meanwhile the game is found unreadable: the balloon needs the icon.
    EXPECT_TRUE(notice.Update(icon.Record(), true, 0));
    EXPECT_EQ(m_Shell.nBalloonsShown, 0);

    FireRetry(icon);
    EXPECT_TRUE(icon.IsHeld());
    EXPECT_EQ(icon.RetryDelayMs(), 0u);
    EXPECT_FALSE(EndRetryTimer()) << "the retries go on once the icon is there";
    // The notice's next try reaches the player.
    EXPECT_FALSE(notice.Update(icon.Record(), true, CUnreadableGameNotice::RetryMs));
    EXPECT_EQ(m_Shell.nBalloonsShown, 1);
    EXPECT_STREQ(icon.Record().szTip, GameAccessDeniedTitle);
}

TEST_F(TrayIconRetry, AnAddThatTimedOutButReachedTheShellCountsAsAddedOnTheRetry)
{
    CTrayIcon icon(m_Shell);
    m_Shell.nAddsRefused = 1;
    m_Shell.bRefusedAddLands = true;
    icon.Add(m_hWnd, OverlayTrayTip);
    EXPECT_FALSE(icon.IsHeld());
    // A second add of the icon fails; the shell is asked whether it holds it.
    FireRetry(icon);
    EXPECT_TRUE(icon.IsHeld());
    EXPECT_EQ(icon.RetryDelayMs(), 0u);
}

// The rule the player is told: an icon the shell refused is added again
// after 5 seconds, then less and less often, at most once a minute, until the
// shell takes it, and at once when a new taskbar announces itself. How the
// waits grow on the way is the icon's own business.
TEST_F(TrayIconRetry, AnAddThatKeepsFailingIsTriedLessAndLessOftenUpToOnceAMinuteAndANewTaskbarTriesAtOnce)
{
    constexpr UINT kFirstWaitMs = 5000;
    constexpr UINT kOnceAMinuteMs = 60000;
    constexpr unsigned kHourMs = 3600000;
    CTrayIcon icon(m_Shell);
    m_Shell.nAddsRefused = 1000000;
    icon.Add(m_hWnd, OverlayTrayTip);
    EXPECT_EQ(icon.RetryDelayMs(), kFirstWaitMs);

    // An hour of a shell that never takes it.
    std::vector<UINT> waits;
    unsigned dwElapsed = 0;
    while (dwElapsed < kHourMs && icon.RetryDelayMs() != 0) {
        const UINT dwWait = icon.RetryDelayMs();
        if (!waits.empty()) {
            // Less and less often, until once a minute; never less often than that.
            if (waits.back() < kOnceAMinuteMs)
                EXPECT_GT(dwWait, waits.back()) << "at " << dwElapsed << " ms";
            else
                EXPECT_EQ(dwWait, kOnceAMinuteMs) << "at " << dwElapsed << " ms";
        }
        EXPECT_LE(dwWait, kOnceAMinuteMs) << "at " << dwElapsed << " ms";
        waits.push_back(dwWait);
        dwElapsed += dwWait;
        FireRetry(icon);
    }
    // Still trying after the hour, by then once a minute.
    EXPECT_GE(dwElapsed, kHourMs);
    EXPECT_EQ(icon.RetryDelayMs(), kOnceAMinuteMs);
    EXPECT_TRUE(EndRetryTimer()) << "no retry timer on the window";
    // At most two shell calls per try (the add, and whether it arrived late).
    EXPECT_LE(m_Shell.nShellCalls, 2 * static_cast<int>(waits.size()) + 1);

    // Tried until added: the first try once the shell takes it adds it, and
    // the retries end.
    m_Shell.nAddsRefused = 0;
    FireRetry(icon);
    EXPECT_TRUE(icon.IsHeld());
    EXPECT_EQ(icon.RetryDelayMs(), 0u);

    // A new taskbar holds none of the old icons: added at once. Refused
    // there, the waits start over from the first.
    m_Shell.bHeld = false;
    m_Shell.nAddsRefused = 1;
    icon.OnWindowMessage(TaskbarCreatedMessage(), 0);
    EXPECT_FALSE(icon.IsHeld());
    EXPECT_EQ(icon.RetryDelayMs(), kFirstWaitMs);
    // Another new taskbar, which takes it: tried at once, not at the next wait.
    int nCallsBefore = m_Shell.nShellCalls;
    icon.OnWindowMessage(TaskbarCreatedMessage(), 0);
    EXPECT_TRUE(icon.IsHeld());
    EXPECT_EQ(m_Shell.nShellCalls, nCallsBefore + 1);
    EXPECT_FALSE(EndRetryTimer()) << "the retries go on once the icon is there";
    // A stray tick of the old timer asks the shell nothing.
    nCallsBefore = m_Shell.nShellCalls;
    FireRetry(icon);
    EXPECT_EQ(m_Shell.nShellCalls, nCallsBefore);

    // Gone with its window, and tried no more.
    icon.OnWindowMessage(WM_DESTROY, 0);
    EXPECT_FALSE(m_Shell.bHeld);
    FireRetry(icon);
    icon.OnWindowMessage(TaskbarCreatedMessage(), 0);
    EXPECT_EQ(m_Shell.nShellCalls, nCallsBefore);
}
