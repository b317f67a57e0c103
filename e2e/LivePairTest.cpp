#include "LivePairTest.h"

#include "OverlayReadback.h"
#include "RemoteRead.h"
#include "WaitFor.h"
#include "XdoTool.h"

#include <memory>

namespace {

std::unique_ptr<CProgramPair> g_pPair;
std::unique_ptr<CGameSession> g_pGame;
std::string g_strProblem;

constexpr DWORD LongHoldMs = 800;  // the panel toggles after 500 ms

}  // namespace

void LivePairTest::SetUpTestSuite()
{
    g_strProblem.clear();
    g_pGame = std::make_unique<CGameSession>();
    g_pPair = std::make_unique<CProgramPair>();
    if (!g_pGame->Start())
        g_strProblem = "the game simulator did not start";
    else if (!g_pPair->Start() || !g_pPair->FindWindows())
        g_strProblem = "the pair did not start: " + g_pPair->Problem();
}

void LivePairTest::TearDownTestSuite()
{
    g_pPair.reset();
    g_pGame.reset();
}

void LivePairTest::SetUp()
{
    ASSERT_TRUE(g_strProblem.empty()) << g_strProblem;
    ASSERT_TRUE(g_pPair->IsOverlayRunning() && g_pPair->IsPanelRunning()) << "an earlier test ended the pair";
}

CProgramPair& LivePairTest::Pair()
{
    return *g_pPair;
}

CGameSession& LivePairTest::Game()
{
    return *g_pGame;
}

void LivePairTest::ShowOverlay()
{
    if (IsRegionShown(Pair().OverlayWindow()))
        return;
    DoubleClickAt(BareDesktop);
    ASSERT_TRUE(WaitFor([] { return IsRegionShown(Pair().OverlayWindow()); })) << "a double click did not show it";
}

void LivePairTest::HideOverlay()
{
    if (!IsRegionShown(Pair().OverlayWindow()))
        return;
    DoubleClickAt(BareDesktop);
    ASSERT_TRUE(WaitFor([] { return !IsRegionShown(Pair().OverlayWindow()); })) << "a double click did not hide it";
}

void LivePairTest::ShowPanel()
{
    if (IsRegionShown(Pair().PanelWindow()))
        return;
    MoveMouse(BareDesktop);
    HoldRightButton(LongHoldMs);
    ASSERT_TRUE(WaitFor([] { return IsRegionShown(Pair().PanelWindow()); })) << "a long right hold did not show it";
}

void LivePairTest::HidePanel()
{
    if (!IsRegionShown(Pair().PanelWindow()))
        return;
    MoveMouse(BareDesktop);
    HoldRightButton(LongHoldMs);
    ASSERT_TRUE(WaitFor([] { return !IsRegionShown(Pair().PanelWindow()); })) << "a long right hold did not hide it";
}

void LivePairTest::ReleaseSidesAndFollow(int nGenma)
{
    ASSERT_NO_FATAL_FAILURE(ShowOverlay());
    MoveMouse(BareDesktop);
    ASSERT_TRUE(Game().NextMinute());
    // A side released by the new minute is redrawn only when the followed
    // unit changes: point at another genma first, then at the one wanted.
    const int nOther = (nGenma + 1) % 32;
    ASSERT_TRUE(Game().PointAtGenma(nOther));
    const std::wstring strOther = [&] {
        OverlayFigures figures;
        std::string strError;
        ExpectedFigures(Game().Image(), Following(), figures, strError);
        return figures.attackLabel;
    }();
    ASSERT_TRUE(WaitFor([&] { return RemoteWindowText(Pair().OverlayItem(IdAttackLabel)) == strOther; }));
    ASSERT_TRUE(Game().PointAtGenma(nGenma));
    ASSERT_TRUE(OverlayShows(Following()));
}

void LivePairTest::PinBoth(int nAttack, int nGuard)
{
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(nAttack));
    WheelTowardUser();
    ASSERT_TRUE(OverlayShows({GenmaSide(nAttack, true), GenmaSide(nAttack, false), {}})) << "wheel toward the user";
    ASSERT_TRUE(Game().PointAtGenma(nGuard));
    WheelAwayFromUser();
    ASSERT_TRUE(OverlayShows({GenmaSide(nAttack, true), GenmaSide(nGuard, true), {}})) << "wheel away";
}

::testing::AssertionResult LivePairTest::OverlayShows(const ShowRequest& request)
{
    OverlayFigures expected;
    std::string strError;
    if (!ExpectedFigures(Game().Image(), request, expected, strError))
        return ::testing::AssertionFailure() << strError;
    OverlayFigures shown;
    if (WaitFor([&] { return (shown = ReadOverlayFigures(Pair().OverlayWindow())) == expected; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the overlay shows" << ::testing::PrintToString(shown)
                                         << "\nbut show prints" << ::testing::PrintToString(expected)
                                         << "\nfor --attack " << SideArgument(request.attack) << " --guard "
                                         << SideArgument(request.guard);
}

ShowRequest LivePairTest::Following() const
{
    return {StoredSide(Game().Target(), false), {}, {}};
}

SideState LivePairTest::GenmaSide(int nGenma, bool bPinned)
{
    return StoredSide(Game().TargetAtGenma(nGenma), bPinned);
}
