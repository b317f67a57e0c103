// Started as administrator beside a pair of its account that runs without,
// the overlay asks the running overlay to end, waits for both programs' locks
// and takes the pair's place; when the running pair does not end in time, or
// is one it does not take over (elevated already, another account's, or one
// whose account and rights cannot be read), the new start says why and ends.
// Wine reports every process as elevated and runs all as one user, so these
// tests stage an overlay built to take its own and the running overlay's
// elevation, and the running overlay's account, from the test
// (ORVASK_UWithElevationSeam); finding the running overlay, reading its
// token, the request to end, the wait for the locks, the box and the new pair
// are the real ones. Which rights lead to a take-over is tested natively
// against Windows' documented rules (SecondStartTest).
#include "AdministratorStartNotice.h"
#include "ProcessWindows.h"
#include "ProgramPair.h"
#include "RemoteRead.h"
#include "SuspendedProcess.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT TrayIconMessage = WM_USER + 255;
// The new start waits up to 10 s for the running pair's locks; Wine's start
// of a program adds some.
constexpr DWORD TakeOverDeadlineMs = 30000;

// The rights the staged overlay reports for the starts made meanwhile: its
// own elevation, the running overlay's ("unreadable" too), and whether that
// one runs as another account.
class CElevationsForNextStart
{
public:
    CElevationsForNextStart(const wchar_t* pszOwn, const wchar_t* pszOwner, const wchar_t* pszOwnerAccount = nullptr)
    {
        SetEnvironmentVariableW(L"ORVASK_TEST_OWN_ELEVATION", pszOwn);
        SetEnvironmentVariableW(L"ORVASK_TEST_OWNER_ELEVATION", pszOwner);
        SetEnvironmentVariableW(L"ORVASK_TEST_OWNER_ACCOUNT", pszOwnerAccount);
    }
    ~CElevationsForNextStart()
    {
        SetEnvironmentVariableW(L"ORVASK_TEST_OWN_ELEVATION", nullptr);
        SetEnvironmentVariableW(L"ORVASK_TEST_OWNER_ELEVATION", nullptr);
        SetEnvironmentVariableW(L"ORVASK_TEST_OWNER_ACCOUNT", nullptr);
    }
};

// A further overlay process; ended with every panel it started.
class COtherOverlay
{
public:
    explicit COtherOverlay(HANDLE hProcess) : m_hProcess(hProcess) {}
    COtherOverlay(const COtherOverlay&) = delete;
    COtherOverlay& operator=(const COtherOverlay&) = delete;
    ~COtherOverlay()
    {
        if (!m_hProcess)
            return;
        CProgramPair::EndPanelsStartedBy(Id());
        TerminateProcess(m_hProcess, 1);
        WaitForSingleObject(m_hProcess, 10000);
        CloseHandle(m_hProcess);
    }
    HANDLE Process() const { return m_hProcess; }
    DWORD Id() const { return GetProcessId(m_hProcess); }

private:
    HANDLE m_hProcess;
};

bool StartStagedPair(CProgramPair& pair)
{
    CProgramPair::Options options;
    options.pszOverlayFolder = ELEVATION_SEAM_OVERLAY_DIR;
    return pair.Start(options) && pair.FindWindows();
}

}  // namespace

TEST(AdministratorStart, AnElevatedStartEndsThePairRunningWithoutAndTakesItsPlace)
{
    CProgramPair pair;
    ASSERT_TRUE(StartStagedPair(pair)) << pair.Problem();

    const CElevationsForNextStart elevations(L"elevated", L"normal");
    COtherOverlay elevated(pair.StartAnotherOverlay());
    ASSERT_TRUE(elevated.Process());

    // The running pair ends, the overlay on request and its panel after it.
    EXPECT_TRUE(WaitFor([&] { return !pair.IsOverlayRunning() && !pair.IsPanelRunning(); }, TakeOverDeadlineMs))
        << "the running pair did not end";
    // The new overlay runs with a panel of its own, bound to it: a left
    // press on its tray icon shows that panel.
    HWND hOverlay = nullptr, hPanel = nullptr;
    const bool bStarted = WaitFor(
        [&] {
            if (HasEnded(elevated.Process()))
                return true;
            hOverlay = DialogOf(elevated.Id());
            const std::vector<DWORD> panels = ChildProcesses(elevated.Id(), PanelExeName);
            hPanel = panels.empty() ? nullptr : DialogOf(panels.front());
            return IsWindowVisible(hOverlay) && IsWindowVisible(hPanel);
        },
        TakeOverDeadlineMs);
    ASSERT_TRUE(bStarted && !HasEnded(elevated.Process())) << "the elevated start did not take the pair's place";
    ASSERT_FALSE(HasControlReading(hOverlay, AdministratorStartNoticeText)) << "a take-over that worked says nothing";
    PostMessageW(hOverlay, TrayIconMessage, 1, WM_LBUTTONDOWN);
    EXPECT_TRUE(WaitFor([&] { return IsRegionShown(hPanel); })) << "the new panel is not bound to the new overlay";
}

TEST(AdministratorStart, WhenTheRunningPanelOutlastsTheWaitThePlayerIsToldAndTheStartEnds)
{
    CProgramPair pair;
    ASSERT_TRUE(StartStagedPair(pair)) << pair.Problem();
    // The running panel holds its lock past the wait: stopped, it never
    // sees its overlay end.
    CSuspendedProcess heldPanel(pair.PanelId());
    ASSERT_TRUE(heldPanel.Suspend());

    const CElevationsForNextStart elevations(L"elevated", L"normal");
    COtherOverlay elevated(pair.StartAnotherOverlay());
    ASSERT_TRUE(elevated.Process());
    HWND hBox = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            hBox = DialogOf(elevated.Id());
            return (hBox && HasControlReading(hBox, AdministratorStartNoticeText)) || HasEnded(elevated.Process());
        },
        TakeOverDeadlineMs))
        << "the player was not told";
    ASSERT_FALSE(HasEnded(elevated.Process()));
    // Only once the wait is over: the running overlay had ended, no panel
    // of the new start was made.
    EXPECT_FALSE(pair.IsOverlayRunning());
    EXPECT_TRUE(ChildProcesses(elevated.Id(), PanelExeName).empty());
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitFor([&] { return HasEnded(elevated.Process()); })) << "the start did not end after its message";
    // The running panel, let go, follows its overlay as ever.
    heldPanel.Resume();
    EXPECT_TRUE(WaitFor([&] { return !pair.IsPanelRunning(); }));
}

TEST(AdministratorStart, ASecondStartAtTheSameLevelStillEndsAtOnceAndLeavesThePair)
{
    CProgramPair pair;
    ASSERT_TRUE(StartStagedPair(pair)) << pair.Problem();

    const CElevationsForNextStart elevations(L"normal", L"normal");
    COtherOverlay second(pair.StartAnotherOverlay());
    ASSERT_TRUE(second.Process());
    bool bHadDialog = false;
    EXPECT_TRUE(WaitFor([&] {
        bHadDialog = bHadDialog || DialogOf(second.Id());
        return HasEnded(second.Process());
    }));
    EXPECT_FALSE(bHadDialog);
    EXPECT_TRUE(pair.IsOverlayRunning());
    EXPECT_TRUE(pair.IsPanelRunning());
}

TEST(AdministratorStart, AnElevatedStartThatDoesNotTakeOverSaysWhyBeforeAnyWindowAndLeavesThePair)
{
    CProgramPair pair;
    ASSERT_TRUE(StartStagedPair(pair)) << pair.Problem();
    const struct {
        const char* what;
        const wchar_t* pszOwner;
        const wchar_t* pszOwnerAccount;
        const wchar_t* pszNotice;
    } cases[] = {
        {"the running pair is elevated already", L"elevated", nullptr, AdministratorStartAlreadyElevatedText},
        {"the running pair is another account's", L"normal", L"other", AdministratorStartOtherAccountText},
        {"the running pair's account and rights cannot be read", L"unreadable", nullptr,
         AdministratorStartUnknownPairText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CElevationsForNextStart elevations(L"elevated", c.pszOwner, c.pszOwnerAccount);
        COtherOverlay elevated(pair.StartAnotherOverlay());
        ASSERT_TRUE(elevated.Process());
        HWND hBox = nullptr;
        ASSERT_TRUE(WaitFor(
            [&] {
                hBox = DialogOf(elevated.Id());
                return (hBox && HasControlReading(hBox, c.pszNotice)) || HasEnded(elevated.Process());
            },
            TakeOverDeadlineMs))
            << "the player was not told";
        ASSERT_FALSE(HasEnded(elevated.Process()));
        // The box is the start's only dialog: no overlay window, no panel.
        EXPECT_EQ(TopLevelWindowsOf(elevated.Id(), L"#32770"), std::vector<HWND>{hBox});
        EXPECT_TRUE(ChildProcesses(elevated.Id(), PanelExeName).empty());
        PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(WaitFor([&] { return HasEnded(elevated.Process()); })) << "the start did not end after its box";
        // The running pair was never asked to end.
        EXPECT_TRUE(pair.IsOverlayRunning());
        EXPECT_TRUE(pair.IsPanelRunning());
    }
}
