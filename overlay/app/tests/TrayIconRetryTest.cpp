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
    EXPECT_EQ(icon.RetryDelayMs(), CTrayIcon::FirstRetryMs);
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

TEST_F(TrayIconRetry, AnAddThatKeepsFailingIsTriedLessAndLessOftenAndANewTaskbarTriesAtOnce)
{
    CTrayIcon icon(m_Shell);
    m_Shell.nAddsRefused = 1000000;
    icon.Add(m_hWnd, OverlayTrayTip);
    // An hour of a shell that never takes it: the waits double up to the longest.
    std::vector<UINT> waits;
    for (unsigned dwElapsed = 0; dwElapsed < 3600000; dwElapsed += icon.RetryDelayMs()) {
        waits.push_back(icon.RetryDelayMs());
        FireRetry(icon);
    }
    ASSERT_GE(waits.size(), 6u);
    EXPECT_EQ(std::vector<UINT>(waits.begin(), waits.begin() + 6),
              (std::vector<UINT>{5000, 10000, 20000, 40000, 60000, 60000}));
    for (UINT dwWait : waits)
        EXPECT_LE(dwWait, CTrayIcon::LongestRetryMs);
    // At most two shell calls per try (the add, and whether it arrived late).
    EXPECT_LE(m_Shell.nShellCalls, 2 * static_cast<int>(waits.size()) + 1);
    EXPECT_LE(waits.size(), 70u);

    // A new taskbar announces a shell that is up: tried at once, and the
    // waits start over.
    const int nCallsBefore = m_Shell.nShellCalls;
    m_Shell.nAddsRefused = 0;
    icon.OnWindowMessage(TaskbarCreatedMessage(), 0);
    EXPECT_TRUE(icon.IsHeld());
    EXPECT_EQ(m_Shell.nShellCalls, nCallsBefore + 1);
    // A stray tick of the old timer asks the shell nothing.
    FireRetry(icon);
    EXPECT_EQ(m_Shell.nShellCalls, nCallsBefore + 1);

    // Gone with its window, and tried no more.
    icon.OnWindowMessage(WM_DESTROY, 0);
    EXPECT_FALSE(m_Shell.bHeld);
    FireRetry(icon);
    icon.OnWindowMessage(TaskbarCreatedMessage(), 0);
    EXPECT_EQ(m_Shell.nShellCalls, nCallsBefore + 1);
}
