// Faults on the programs' side: the panel killed under a running overlay, and
// a stranger sending the protocol's messages with random parameters. Each
// suite runs a pair of its own, since each leaves its pair disturbed.
#include "GameTables.h"
#include "LivePairTest.h"
#include "MessageNames.h"
#include "OverlayReadback.h"
#include "PanelInput.h"
#include "RandomMessages.h"
#include "RemoteRead.h"
#include "WaitFor.h"
#include "XdoTool.h"

namespace {

constexpr int FollowedGenma = 1;
constexpr int OtherGenma = 5;
constexpr int HoveredRow = 2, HoveredColumn = 1, HoveredGenma = 10;  // as the panel's grid lays them out

class OverlayWithKilledPanel : public LivePairTest
{};
class ProgramsUnderRandomMessages : public LivePairTest
{
protected:
    // What the random messages may have left behind, put back: the panel's
    // overrides on "follow the game", no right press counting as held, the
    // overlay shown and its sides released.
    void RestoreKnownState()
    {
        static const UINT s_uRevision = RegisterWindowMessageW(MsgNameRevisionChange);
        for (int nSetting = RevisionBrightness; nSetting <= RevisionGuardModifier; ++nSetting) {
            DWORD_PTR dwResult = 0;
            ASSERT_TRUE(SendMessageTimeoutW(Pair().OverlayWindow(), s_uRevision, nSetting, 0, SMTO_NORMAL,
                                            SendTimeoutMs, &dwResult));
        }
        MoveMouse(BareDesktop);
        HoldRightButton(100);
        // A reported left press may be fresh: the next double click waits it out.
        DelayNextLeftPress();
        ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(FollowedGenma));
    }

    static constexpr DWORD SendTimeoutMs = 5000;
};

}  // namespace

TEST_F(OverlayWithKilledPanel, KeepsFollowingTheGameAndARestartedPairBindsANewPanel)
{
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(FollowedGenma));
    ASSERT_TRUE(TerminateProcess(Pair().PanelProcess(), 1));
    ASSERT_TRUE(WaitFor([] { return !Pair().IsPanelRunning(); }));
    // A long right hold now asks a panel that is gone to show itself.
    MoveMouse(BareDesktop);
    HoldRightButton(800);
    ASSERT_TRUE(Game().PointAtGenma(OtherGenma));
    EXPECT_TRUE(OverlayShows(Following())) << "the overlay no longer follows the game";
    ASSERT_TRUE(Pair().IsOverlayRunning());

    Pair().Stop();
    ASSERT_TRUE(Pair().Start());
    ASSERT_TRUE(Pair().FindWindows()) << Pair().Problem();
    // Bound both ways: the overlay's hold reaches the new panel, and the new
    // panel's hovered name reaches the overlay.
    ASSERT_NO_FATAL_FAILURE(ShowPanel());
    ASSERT_NO_FATAL_FAILURE(ShowOverlay());
    MoveMouse(NameGridCellCenter(Pair().PanelItem(IdNameGrid), HoveredRow, HoveredColumn));
    const std::wstring strName = GenmaNameTable[HoveredGenma];
    std::wstring strLabel;
    EXPECT_TRUE(WaitFor([&] {
        strLabel = RemoteWindowText(Pair().OverlayItem(IdAttackLabel));
        return strLabel.compare(0, strName.size(), strName) == 0;
    })) << "the overlay's title is "
        << Utf8Of(strLabel) << ", not the hovered " << Utf8Of(strName);
    MoveMouse(BareDesktop);
}

TEST_F(ProgramsUnderRandomMessages, NeitherEndsNorHangsAndBothStillServeThePlayer)
{
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(FollowedGenma));
    const HWND hOverlay = Pair().OverlayWindow();
    const HWND hPanel = Pair().PanelWindow();
    // Window handles among the values: the panel, bound once, must take none
    // of them (not even its own overlay's again) as the window it sends to.
    constexpr std::uint64_t Seed = 20261215;
    SCOPED_TRACE("seed " + std::to_string(Seed));
    CRandomParameters parameters(Seed, {hOverlay, hPanel, CDesktopBackdrop::Window()});
    const std::vector<const wchar_t*> names = HarmlessMessageNames();
    ASSERT_EQ(names.size(), 8u) << "every name but the exit and the map dialog messages";
    const SendReport report = SendRandomMessages({hOverlay, hPanel}, names, 160, parameters, SendTimeoutMs);
    EXPECT_TRUE(report.strFailure.empty()) << "send " << report.nSent << " failed: " << report.strFailure;
    ASSERT_TRUE(Pair().IsOverlayRunning()) << "the overlay has ended";
    ASSERT_TRUE(Pair().IsPanelRunning()) << "the panel has ended";

    ASSERT_NO_FATAL_FAILURE(RestoreKnownState());
    ASSERT_TRUE(Game().PointAtGenma(OtherGenma));
    EXPECT_TRUE(OverlayShows(Following())) << "the overlay no longer follows the game";

    // The panel still sends to the overlay: its swap button swaps the sides.
    ASSERT_NO_FATAL_FAILURE(PinBoth(FollowedGenma, OtherGenma));
    ASSERT_NO_FATAL_FAILURE(ShowPanel());
    ClickAt(CenterOf(ScreenRectOf(Pair().PanelItem(IdSwapButton))));
    EXPECT_TRUE(OverlayShows({GenmaSide(OtherGenma, true), GenmaSide(FollowedGenma, true), {}}))
        << "the panel's swap button no longer reaches the overlay";
}
