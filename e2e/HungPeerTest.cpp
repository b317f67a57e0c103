// One program of the pair stops taking messages, as a hung program does: the
// other must go on serving the player, counting the silent one as gone.
#include "GameTables.h"
#include "LivePairTest.h"
#include "MessageNames.h"
#include "OverlayReadback.h"
#include "PanelInput.h"
#include "RemoteRead.h"
#include "StoppedThread.h"
#include "WaitFor.h"
#include "XdoTool.h"

namespace {

constexpr int FollowedGenma = 1;
constexpr int OtherGenma = 5;
constexpr int HoveredRow = 2, HoveredColumn = 1, HoveredGenma = 10;  // as the panel's grid lays them out

class OverlayWithStoppedPanel : public LivePairTest
{};
class PanelWithStoppedOverlay : public LivePairTest
{};

bool TitleStartsWith(HWND hLabel, const std::wstring& strName)
{
    return RemoteWindowText(hLabel).compare(0, strName.size(), strName) == 0;
}

}  // namespace

TEST_F(OverlayWithStoppedPanel, FollowsTheGameUnderTheCursorAndAfterARightHoldAndHearsThePanelAgainOnceItAnswers)
{
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(FollowedGenma));
    ASSERT_NO_FATAL_FAILURE(ShowPanel());
    // The cursor over a name of the panel: the overlay shows that unit.
    MoveMouse(NameGridCellCenter(Pair().PanelItem(IdNameGrid), HoveredRow, HoveredColumn));
    ASSERT_TRUE(WaitFor([] {
        return TitleStartsWith(Pair().OverlayItem(IdAttackLabel), GenmaNameTable[HoveredGenma]);
    })) << "the hovered name did not reach the overlay";

    CStoppedThread panel(Pair().PanelWindow());
    ASSERT_TRUE(panel.IsStopped());
    // The cursor still lies in the silent panel's window: no name counts as
    // marked (no genma 0 either), so the overlay follows the game.
    ASSERT_TRUE(Game().PointAtGenma(OtherGenma));
    EXPECT_TRUE(OverlayShows(Following())) << "the overlay waits for a panel that does not answer";

    // A long right hold asks the silent panel to hide; the overlay goes on.
    MoveMouse(BareDesktop);
    HoldRightButton(800);
    ASSERT_TRUE(Game().PointAtGenma(FollowedGenma));
    EXPECT_TRUE(OverlayShows(Following())) << "the overlay no longer follows the game after a right hold";
    // Taking messages again, the panel gets the hold's request late (it
    // hides) and is heard again: a hovered name counts.
    panel.Resume();
    ASSERT_TRUE(Pair().IsOverlayRunning());
    EXPECT_TRUE(WaitFor([] { return !IsRegionShown(Pair().PanelWindow()); })) << "the hold's request was lost";
    ASSERT_NO_FATAL_FAILURE(ShowPanel());
    MoveMouse(NameGridCellCenter(Pair().PanelItem(IdNameGrid), HoveredRow, HoveredColumn));
    EXPECT_TRUE(WaitFor([] {
        return TitleStartsWith(Pair().OverlayItem(IdAttackLabel), GenmaNameTable[HoveredGenma]);
    })) << "the overlay no longer hears the panel once it answers again";
    MoveMouse(BareDesktop);
}

TEST_F(PanelWithStoppedOverlay, ItsBoxesAndButtonsReturnAndTheEndButtonClosesIt)
{
    const HWND hPanel = Pair().PanelWindow();
    CStoppedThread overlay(Pair().OverlayWindow());
    ASSERT_TRUE(overlay.IsStopped());

    // Each of these sends to the silent overlay.
    PostMessageW(Pair().PanelItem(IdSwapButton), BM_CLICK, 0, 0);
    PostMessageW(Pair().PanelItem(IdTechniqueButton), BM_CLICK, 0, 0);
    const HWND hCombo = Pair().PanelItem(IdAttackRankCombo);
    PostMessageW(hCombo, CB_SETCURSEL, 4, 0);
    PostMessageW(hPanel, WM_COMMAND, MAKEWPARAM(IdAttackRankCombo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
    // Posted messages are handled in order: once the panel has taken the
    // toggle posted last, it has come back from every send before it.
    static const UINT s_uChangeVisible = RegisterWindowMessageW(MsgNameChangeVisible);
    const bool bWasShown = IsRegionShown(hPanel);
    PostMessageW(hPanel, s_uChangeVisible, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return IsRegionShown(hPanel) != bWasShown; }))
        << "the panel is still waiting for the overlay";
    EXPECT_EQ(SendMessageW(hCombo, CB_GETCURSEL, 0, 0), 4);

    PostMessageW(Pair().PanelItem(IdEndButton), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitFor([] { return !Pair().IsPanelRunning(); })) << "the end button did not close the panel";
}
