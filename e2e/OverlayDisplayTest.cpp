// The overlay next to the running game: shown by a double click, following
// the pointed unit, pinning sides with the wheel, releasing them when the
// in-game minute moves on. The figures are checked against the calculator.
#include "DesktopBackdrop.h"
#include "LivePairTest.h"
#include "OverlayReadback.h"
#include "RemoteRead.h"
#include "WaitFor.h"
#include "XdoTool.h"

namespace {

class OverlayWithGame : public LivePairTest
{};

constexpr int FavouredGenma = 1;  // the example points at it
constexpr int OtherGenma = 5;
constexpr int ThirdGenma = 27;

COLORREF ScreenPixel(POINT pt)
{
    const HDC hScreen = GetDC(nullptr);
    const COLORREF cr = GetPixel(hScreen, pt.x, pt.y);
    ReleaseDC(nullptr, hScreen);
    return cr;
}

}  // namespace

TEST_F(OverlayWithGame, DoubleClickShowsItBesideTheCursorWithThePointedGenma)
{
    ASSERT_NO_FATAL_FAILURE(HideOverlay());
    ASSERT_TRUE(Game().PointAtGenma(FavouredGenma));
    const POINT pt = {300, 200};
    DoubleClickAt(pt);
    ASSERT_TRUE(WaitFor([] { return IsRegionShown(Pair().OverlayWindow()); }));

    // Centred under the cursor, 40 pixels below it.
    RECT rc = ScreenRectOf(Pair().OverlayWindow());
    EXPECT_NEAR((rc.left + rc.right) / 2, pt.x, 1);
    EXPECT_EQ(rc.top, pt.y + 40);
    EXPECT_TRUE(OverlayShows(Following()));

    // While shown it moves with the cursor.
    const POINT ptMoved = {360, 260};
    MoveMouse(ptMoved);
    EXPECT_TRUE(WaitFor([&] { return ScreenRectOf(Pair().OverlayWindow()).top == ptMoved.y + 40; }));

    DoubleClickAt(ptMoved);
    EXPECT_TRUE(WaitFor([] { return !IsRegionShown(Pair().OverlayWindow()); })) << "a second double click hides it";
}

TEST_F(OverlayWithGame, StaysInFrontOnTheScreenWhenTheGameComesToTheFront)
{
    // Wine raises a window brought to the front above every other on the
    // screen, while the window order still has the overlay on top: only the
    // screen's own pixels show which one the player sees.
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(FavouredGenma));  // the label in the side's colour
    const RECT rcGame = Game().WindowRect();
    const POINT ptOverGame = {(rcGame.left + rcGame.right) / 2, rcGame.top + 40};
    const auto OverlayAtCursor = [](POINT pt) {
        MoveMouse(pt);
        return WaitFor([&] { return ScreenRectOf(Pair().OverlayWindow()).top == pt.y + 40; });
    };
    ASSERT_TRUE(OverlayAtCursor(ptOverGame));
    // A point on the attack label's own background, and the game's pixel there
    // once the overlay has followed the cursor away.
    const RECT rcLabel = ScreenRectOf(Pair().OverlayItem(IdAttackLabel));
    const POINT ptProbe = {rcLabel.left + 3, rcLabel.top + 3};
    ASSERT_TRUE(OverlayAtCursor(BareDesktop));
    const COLORREF crGame = ScreenPixel(ptProbe);
    ASSERT_TRUE(OverlayAtCursor(ptOverGame));

    // A click on the game brings it to the front, as a player's would; a
    // single click, so the double-click time of the last press must be over.
    CDesktopBackdrop::Activate();
    const DWORD dwSince = GetTickCount();
    ASSERT_TRUE(WaitFor([&] { return GetTickCount() - dwSince > GetDoubleClickTime(); }));
    ClickAt({rcGame.right - 10, rcGame.bottom - 10});
    ASSERT_TRUE(OverlayAtCursor(ptOverGame));
    ASSERT_TRUE(WaitFor([] { return GetForegroundWindow() == Game().Window(); }));
    EXPECT_TRUE(WaitFor([&] { return ScreenPixel(ptProbe) != crGame; })) << "the game covers the overlay on the screen";
    MoveMouse(BareDesktop);
}

TEST_F(OverlayWithGame, FollowsTheUnitTheGamePointsAt)
{
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(FavouredGenma));
    const struct {
        const char* pszUnit;
        bool (CGameSession::*point)();
    } units[] = {
        {"red genma-user", &CGameSession::PointAtRedUser},
        {"blue genma-user", &CGameSession::PointAtBlueUser},
    };
    for (const auto& unit : units) {
        ASSERT_TRUE((Game().*unit.point)());
        EXPECT_TRUE(OverlayShows(Following())) << unit.pszUnit;
    }
    ASSERT_TRUE(Game().PointAtGenma(OtherGenma));
    EXPECT_TRUE(OverlayShows(Following())) << "genma " << OtherGenma;
}

TEST_F(OverlayWithGame, WheelPinsAttackTowardTheUserAndGuardAwayFillingBothDamageTables)
{
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(FavouredGenma));
    WheelTowardUser();
    // The pinned attack side is titled in brackets; the guard side now follows the game.
    ASSERT_TRUE(OverlayShows({GenmaSide(FavouredGenma, true), GenmaSide(FavouredGenma, false), {}}));

    ASSERT_TRUE(Game().PointAtGenma(OtherGenma));
    ASSERT_TRUE(OverlayShows({GenmaSide(FavouredGenma, true), GenmaSide(OtherGenma, false), {}}));

    WheelAwayFromUser();
    const ShowRequest bothPinned = {GenmaSide(FavouredGenma, true), GenmaSide(OtherGenma, true), {}};
    ASSERT_TRUE(OverlayShows(bothPinned));
    OverlayFigures expected;
    std::string strError;
    ASSERT_TRUE(ExpectedFigures(Game().Image(), bothPinned, expected, strError)) << strError;
    EXPECT_TRUE(expected.HasDamageFigures()) << "a fixture whose fight deals no damage proves nothing";
}

TEST_F(OverlayWithGame, NewInGameMinuteReleasesPinnedSidesAtTheNextRefresh)
{
    ASSERT_NO_FATAL_FAILURE(PinBoth(FavouredGenma, OtherGenma));
    ASSERT_TRUE(Game().PointAtGenma(ThirdGenma));
    ASSERT_TRUE(Game().NextMinute());
    EXPECT_TRUE(OverlayShows(Following()));
}
