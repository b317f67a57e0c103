// Starting the overlay: it starts its own panel from its own folder and binds
// it, whatever the current directory, also on a machine too busy to start the
// panel quickly; a second overlay (with a word when started as administrator)
// and an overlay without its panel end at once.
#include "AdministratorStartNotice.h"
#include "DesktopBackdrop.h"
#include "MessageNames.h"
#include "PanelStartNotice.h"
#include "ProcessWindows.h"
#include "ProgramPair.h"
#include "RemoteRead.h"
#include "SuspendedProcess.h"
#include "WaitFor.h"
#include "XdoTool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

bool IsThisProcessElevated()
{
    HANDLE hToken = nullptr;
    TOKEN_ELEVATION elevation{};
    DWORD cbReturned = 0;
    const bool bRead = OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &hToken) &&
                       GetTokenInformation(hToken, TokenElevation, &elevation, sizeof elevation, &cbReturned);
    if (hToken)
        CloseHandle(hToken);
    return bRead && elevation.TokenIsElevated;
}

constexpr DWORD HeldStoppedMs = 600, HeldRunningMs = 60;  // of every 660 ms
constexpr DWORD HeldAtLeastMs = 6000;
constexpr DWORD HeldAtMostMs = 30000;

// A process's dialog, looked for until found, then only asked whether it is
// shown: a quick question, asked often.
class CDialogWatch
{
public:
    explicit CDialogWatch(DWORD dwProcessId) : m_dwProcessId(dwProcessId) {}
    bool Exists()
    {
        if (!m_hDialog)
            m_hDialog = DialogOf(m_dwProcessId);
        return m_hDialog != nullptr;
    }
    bool IsShown() { return Exists() && IsWindowVisible(m_hDialog); }

private:
    DWORD m_dwProcessId;
    HWND m_hDialog = nullptr;
};

// A busy machine during the pair's start: the panel is stopped 600 ms of
// every 660 ms over its first 6 s, and again from the moment its window
// shows until the overlay has bound it (the overlay's window shows once the
// hand-over is done), so that the hand-over meets a panel that answers late.
// While it runs, its window is watched closely, to stop it as soon as the
// window shows.
void HoldBackPanelStart(DWORD dwOverlayId, DWORD dwPanelId, CSuspendedProcess& panel, HANDLE hOverlay)
{
    CDialogWatch panelDialog(dwPanelId), overlayDialog(dwOverlayId);
    const DWORD dwStart = GetTickCount();
    const auto elapsed = [&] { return GetTickCount() - dwStart; };
    const auto isStartOver = [&] { return HasEnded(hOverlay) || overlayDialog.IsShown(); };
    const auto isHandOverDue = [&] { return panelDialog.IsShown() && !isStartOver(); };
    while (elapsed() < HeldAtMostMs && (elapsed() < HeldAtLeastMs || !isStartOver())) {
        const bool bHeldForHandOver = isHandOverDue();
        if (elapsed() < HeldAtLeastMs || bHeldForHandOver) {
            panel.Suspend();
            Sleep(HeldStoppedMs);
            panel.Resume();
        }
        // Its running slot is cut short only by the window showing, never
        // while it is held for the hand-over: a panel stopped all the time
        // is hung, not late.
        for (const DWORD dwRun = GetTickCount();
             GetTickCount() - dwRun < HeldRunningMs && (bHeldForHandOver || !isHandOverDue());)
            Sleep(panelDialog.Exists() ? 0 : 2);
    }
}

// Starts the pair and acts on its panel from the panel's first moment.
bool StartWithPanel(CProgramPair& pair, const std::function<void(DWORD)>& onPanelStarted)
{
    bool bCalled = false;
    CProgramPair::Options options;
    options.onPanelStarted = [&](DWORD dwPanelId) {
        bCalled = true;
        onPanelStarted(dwPanelId);
    };
    return pair.Start(options) && bCalled;
}

// Whether one of the window's controls reads strText (a message box's text
// control has no fixed id on every platform).
}  // namespace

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

// Started the same way as the running pair, a second overlay leaves it be.
// Without elevation it ends at once without a window. Elevated (Wine reports
// every process so), it is a start as administrator beside its own account's
// elevated pair: it says so in one box and ends once that is closed. The two
// tokens' accounts and elevation are read for real here; the staged overlay
// of AdministratorStartTest shows the start without elevation under Wine.
TEST(ProgramStartup, ASecondOverlayLeavesThePairAndSpeaksOnlyWhenStartedAsAdministrator)
{
    CProgramPair pair;
    ASSERT_TRUE(pair.Start());
    ASSERT_TRUE(pair.FindWindows()) << pair.Problem();
    // The programs run as this test does.
    const bool bElevated = IsThisProcessElevated();

    const HANDLE hSecond = pair.StartAnotherOverlay();
    ASSERT_TRUE(hSecond);
    const DWORD dwSecondId = GetProcessId(hSecond);
    std::set<HWND> dialogs;  // every dialog of the second start, as seen
    HWND hBox = nullptr;
    const bool bEnded = WaitFor([&] {
        if (const HWND hDialog = DialogOf(dwSecondId)) {
            dialogs.insert(hDialog);
            if (HasControlReading(hDialog, AdministratorStartAlreadyElevatedText)) {
                hBox = hDialog;
                PostMessageW(hBox, WM_COMMAND, IDOK, 0);
            }
        }
        return HasEnded(hSecond);
    });
    const bool bStartedPanel = !ChildProcesses(dwSecondId, PanelExeName).empty();
    CProgramPair::EndPanelsStartedBy(dwSecondId);
    TerminateProcess(hSecond, 1);
    CloseHandle(hSecond);

    EXPECT_TRUE(bEnded);
    EXPECT_EQ(dialogs.size(), hBox ? 1u : 0u) << "a window beside the box, or no box";
    EXPECT_FALSE(bStartedPanel);
    EXPECT_EQ(hBox != nullptr, bElevated) << (bElevated ? "the elevated start said nothing" : "a normal start spoke");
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

TEST(ProgramStartup, APanelHeldBackDuringItsStartIsBoundAndARightHoldShowsIt)
{
    CProgramPair pair;
    bool bHeld = false;
    ASSERT_TRUE(StartWithPanel(pair, [&](DWORD dwPanelId) {
        CSuspendedProcess panel(dwPanelId);
        bHeld = panel.IsOpen();
        HoldBackPanelStart(pair.OverlayId(), dwPanelId, panel, pair.OverlayProcess());
    }));
    ASSERT_TRUE(bHeld);
    ASSERT_TRUE(pair.FindWindows()) << pair.Problem();

    MoveMouse(BareDesktop);
    HoldRightButton(800);
    EXPECT_TRUE(WaitFor([&] { return IsRegionShown(pair.PanelWindow()); })) << "the panel is not bound";
}

TEST(ProgramStartup, APanelThatNeverGetsReadyEndsWithItsOverlayWhichTellsThePlayerWhy)
{
    CProgramPair pair;
    std::unique_ptr<CSuspendedProcess> panel;
    ASSERT_TRUE(StartWithPanel(pair, [&](DWORD dwPanelId) {
        panel = std::make_unique<CSuspendedProcess>(dwPanelId);
        panel->Suspend();
    }));
    ASSERT_TRUE(panel->IsOpen());

    // The overlay gives its panel some seconds, then ends it and says why.
    HWND hNotice = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] { return (hNotice = DialogWithCaption(pair.OverlayId(), PanelStartNoticeCaption)) != nullptr; }, 30000))
        << "no message for the player";
    EXPECT_TRUE(WaitFor([&] { return HasEnded(panel->Process()); })) << "the panel is left running";
    // Its thread waited in the start-up without taking messages; the box's
    // own loop takes them again.
    EXPECT_TRUE(WaitFor([&] { return HasControlReading(hNotice, PanelStartNoticeText); }));
    EXPECT_TRUE(pair.IsOverlayRunning()) << "the overlay ended before the player read why";

    // Once the player has read it, the overlay ends too.
    PostMessageW(hNotice, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitFor([&] { return HasEnded(pair.OverlayProcess()); })) << "the overlay is left running alone";
}
