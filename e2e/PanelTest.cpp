// The panel next to the overlay and the game: toggled by a long right-button
// hold, naming units by hovering, overriding settings, swapping sides and
// switching a genma-user's technique. Figures are checked against the calculator.
#include "ActionList.h"
#include "DesktopBackdrop.h"
#include "GameTables.h"
#include "LivePairTest.h"
#include "MessageNames.h"
#include "OverlayReadback.h"
#include "PanelInput.h"
#include "RemoteRead.h"
#include "SnapshotDecoder.h"
#include "WaitFor.h"
#include "XdoTool.h"

#include <cwchar>

namespace {

class PanelWithOverlay : public LivePairTest
{
protected:
    // The side the overlay takes from a marked name-grid cell.
    SideState PanelSide(int nEntry) const
    {
        const MapInfo map = Game().Map();
        const TargetInfo game = Game().Target();
        TargetInfo target;
        target.time = game.time;
        target.rank = 1;
        if (nEntry == GenmaEntryRedUser || nEntry == GenmaEntryBlueUser) {
            const bool bRed = nEntry == GenmaEntryRedUser;
            target.kind = bRed ? UnitKindRedUser : UnitKindBlueUser;
            target.index = bRed ? map.redUser : map.blueUser;
            target.rank = bRed ? map.redRank : map.blueRank;
        } else if (nEntry == GenmaEntryNoUnit) {
            target.kind = UnitKindNone;
        } else {
            target.kind = UnitKindGenma;
            target.index = nEntry;
            target.lightRevision =
                LightRevision(map.brightnessKind, map.brightnessKind == 0 ? &game.time : nullptr, nEntry);
        }
        return StoredSide(target, false);
    }
    // The game's red genma-user pinned as the attack side on its first
    // technique, GuardGenma as the guard side, so that neither the game nor
    // the panel's grid moves them; nCount: the genma-user's techniques.
    void PinRedUserAgainstGuardGenma(TargetInfo& user, std::int32_t& nCount);
};

// A pair of its own: when this fails, the panel's mouse input may stay
// disturbed for the tests after it.
class PanelOverShownOverlay : public LivePairTest
{};

constexpr int AttackGenma = 1;
constexpr int GuardGenma = 5;

void PanelWithOverlay::PinRedUserAgainstGuardGenma(TargetInfo& user, std::int32_t& nCount)
{
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(AttackGenma));
    ASSERT_TRUE(Game().PointAtRedUser());
    WheelTowardUser();
    user = Game().Target();
    ASSERT_TRUE(OverlayShows({StoredSide(user, true, 0), StoredSide(user, false), {}}));
    ASSERT_TRUE(Game().PointAtGenma(GuardGenma));
    WheelAwayFromUser();
    ASSERT_TRUE(OverlayShows({StoredSide(user, true, 0), GenmaSide(GuardGenma, true), {}}));
    ASSERT_TRUE(CountSelectableTechniques(StoredSide(user, true), nCount));
    ASSERT_GE(nCount, 2) << "a genma-user with one technique cannot show the cycle";
}

}  // namespace

TEST_F(PanelWithOverlay, RightButtonHeldLongerThanHalfASecondTogglesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(HidePanel());
    MoveMouse(BareDesktop);
    // A short hold does nothing, so the long one after it shows the panel.
    HoldRightButton(200);
    HoldRightButton(800);
    EXPECT_TRUE(WaitFor([] { return IsRegionShown(Pair().PanelWindow()); }));
    HoldRightButton(800);
    EXPECT_TRUE(WaitFor([] { return !IsRegionShown(Pair().PanelWindow()); }));
}

TEST_F(PanelWithOverlay, ALeftPressOnTheTrayIconTogglesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(HidePanel());
    // Without a notification area on the display, Wine shows the icons in a
    // small window of its own; the overlay's icon is the only one there.
    const HWND hTray = ::FindWindowW(nullptr, L"Wine System Tray");
    if (!hTray)
        GTEST_SKIP() << "no window holding the tray icons";
    ::SetWindowPos(hTray, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    POINT icon{::GetSystemMetrics(SM_CXSMICON) / 2 + 2, ::GetSystemMetrics(SM_CYSMICON) / 2 + 2};
    ::ClientToScreen(hTray, &icon);
    ClickAt(icon);
    EXPECT_TRUE(WaitFor([] { return IsRegionShown(Pair().PanelWindow()); })) << "the first press did not show it";
    ClickAt(icon);
    EXPECT_TRUE(WaitFor([] { return !IsRegionShown(Pair().PanelWindow()); })) << "the second press did not hide it";
    ::SetWindowPos(hTray, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TEST_F(PanelWithOverlay, HoveringANameMakesTheOverlayShowThatUnit)
{
    ASSERT_NO_FATAL_FAILURE(ReleaseSidesAndFollow(AttackGenma));
    ASSERT_NO_FATAL_FAILURE(ShowPanel());
    const HWND hGrid = Pair().PanelItem(IdNameGrid);
    const struct {
        int nRow, nColumn, nEntry;
        std::wstring strText;
    } cells[] = {
        {2, 1, 10, GenmaNameTable[10]},
        {7, 3, 31, GenmaNameTable[31]},
        {8, 0, GenmaEntryRedUser, L"紅幻魔使い"},
        {8, 1, GenmaEntryBlueUser, L"蒼幻魔使い"},
        {8, 2, GenmaEntryNoUnit, L""},
    };
    for (const auto& cell : cells) {
        MoveMouse(NameGridCellCenter(hGrid, cell.nRow, cell.nColumn));
        const std::wstring strMarked = L"[" + cell.strText + L"]";
        EXPECT_TRUE(WaitFor([&] { return RemoteListCellText(hGrid, cell.nRow, cell.nColumn + 1) == strMarked; }))
            << "cell " << cell.nRow << "," << cell.nColumn << " is not marked";
        EXPECT_TRUE(OverlayShows({PanelSide(cell.nEntry), {}, {}})) << "entry " << cell.nEntry;
    }
    MoveMouse(BareDesktop);
}

TEST_F(PanelWithOverlay, EachComboBoxChangesTheFiguresAsItsSettingSays)
{
    ASSERT_NO_FATAL_FAILURE(PinBoth(AttackGenma, GuardGenma));
    // A setting redraws the figures whether the overlay is shown or not; it is
    // hidden here because a shown overlay closes the combo boxes' lists
    // (PanelOverShownOverlay).
    ASSERT_NO_FATAL_FAILURE(HideOverlay());
    ASSERT_NO_FATAL_FAILURE(ShowPanel());
    const ShowRequest plain = {GenmaSide(AttackGenma, true), GenmaSide(GuardGenma, true), {}};
    OverlayFigures plainFigures;
    std::string strError;
    ASSERT_TRUE(ExpectedFigures(Game().Image(), plain, plainFigures, strError)) << strError;

    const struct {
        int nCombo, nItem;
        const char* pszOption;
        const char* pszValue;
    } settings[] = {
        {IdBrightnessCombo, 4, "--brightness", "3"},  // 暗い
        {IdAttackRankCombo, 6, "--attack-rank", "5"},         {IdGuardRankCombo, 2, "--guard-rank", "1"},
        {IdAttackModifierCombo, 4, "--attack-modifier", "3"},  // 弱化
        {IdGuardModifierCombo, 3, "--guard-modifier", "2"},    // 通常
    };
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting.pszOption);
        ShowRequest changed = plain;
        changed.panelOptions = {setting.pszOption, setting.pszValue};
        OverlayFigures changedFigures;
        ASSERT_TRUE(ExpectedFigures(Game().Image(), changed, changedFigures, strError)) << strError;
        EXPECT_NE(changedFigures, plainFigures) << "this setting changes nothing for the chosen fight";

        const HWND hCombo = Pair().PanelItem(setting.nCombo);
        ASSERT_TRUE(ChooseComboItem(hCombo, setting.nItem));
        EXPECT_TRUE(OverlayShows(changed));
        ASSERT_TRUE(ChooseComboItem(hCombo, 1));  // 連動: follow the game again
        EXPECT_TRUE(OverlayShows(plain));
    }
}

TEST_F(PanelWithOverlay, SwapButtonExchangesAttackAndGuard)
{
    ASSERT_NO_FATAL_FAILURE(PinBoth(AttackGenma, GuardGenma));
    ASSERT_NO_FATAL_FAILURE(ShowPanel());
    const HWND hSwap = Pair().PanelItem(IdSwapButton);
    ClickAt(CenterOf(ScreenRectOf(hSwap)));
    EXPECT_TRUE(OverlayShows({GenmaSide(GuardGenma, true), GenmaSide(AttackGenma, true), {}}));
    ClickAt(CenterOf(ScreenRectOf(hSwap)));
    EXPECT_TRUE(OverlayShows({GenmaSide(AttackGenma, true), GenmaSide(GuardGenma, true), {}}));
}

TEST_F(PanelWithOverlay, TechniqueButtonAndTabCycleAPinnedGenmaUsersTechnique)
{
    TargetInfo user;
    std::int32_t nCount = 0;
    ASSERT_NO_FATAL_FAILURE(PinRedUserAgainstGuardGenma(user, nCount));
    const SideState guard = GenmaSide(GuardGenma, true);

    ASSERT_NO_FATAL_FAILURE(ShowPanel());
    ClickAt(CenterOf(ScreenRectOf(Pair().PanelItem(IdTechniqueButton))));
    ASSERT_TRUE(OverlayShows({StoredSide(user, true, 1), guard, {}})) << "button";

    // TAB is taken while the game or the pair is in front (here the panel,
    // whose button was clicked), held or tapped; the key goes to whichever
    // window lies under the pointer.
    const HWND hLabel = Pair().OverlayItem(IdAttackLabel);
    // The overlay following the pointer to the game's window shows a tick
    // since the panel came to the front: from that tick on TAB's key events
    // are taken.
    const RECT rcBeforeMove = ScreenRectOf(Pair().OverlayWindow());
    MoveMouse(CenterOf(Game().WindowRect()));
    ASSERT_TRUE(WaitFor([&] {
        const RECT rc = ScreenRectOf(Pair().OverlayWindow());
        return rc.left != rcBeforeMove.left || rc.top != rcBeforeMove.top;
    })) << "the overlay does not follow the pointer";
    // A quick tap (xdotool's press and release a few ms apart) counts, once:
    // it comes as key events (raw input, which Wine delivers as Windows
    // does), where a read of the key on a tick would have to find it down.
    PressKey(L"Tab");
    ASSERT_TRUE(OverlayShows({StoredSide(user, true, 2 % nCount), guard, {}})) << "a quick tap";
    const std::wstring strBefore = RemoteWindowText(hLabel);
    KeyDown(L"Tab");
    const bool bChanged = WaitFor([&] { return RemoteWindowText(hLabel) != strBefore; });
    KeyUp(L"Tab");
    EXPECT_TRUE(bChanged) << "holding TAB did not change the technique";
    // A slow machine may see the key held across two changes: the choice
    // after the next one is the only other answer that proves the cycle.
    const int nNext = 3 % nCount, nAfterNext = 4 % nCount;
    const ::testing::AssertionResult next = OverlayShows({StoredSide(user, true, nNext), guard, {}});
    if (!next && nAfterNext != 2 % nCount)
        EXPECT_TRUE(OverlayShows({StoredSide(user, true, nAfterNext), guard, {}})) << next.message();
    else
        EXPECT_TRUE(next);

    // Hidden, the overlay still takes TAB while it can change the pinned
    // genma-user's technique, as the hidden label shows. The double
    // click that hid it brought the desktop to the front: a click on the
    // game's window puts the game there again.
    ASSERT_NO_FATAL_FAILURE(HideOverlay());
    ClickAt(CenterOf(Game().WindowRect()));
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == Game().Window(); })) << "the game is not in front";
    const std::wstring strShown = RemoteWindowText(hLabel);
    KeyDown(L"Tab");
    const bool bChangedHidden = WaitFor([&] { return RemoteWindowText(hLabel) != strShown; });
    KeyUp(L"Tab");
    EXPECT_TRUE(bChangedHidden) << "TAB did not change the technique while the overlay was hidden";
    ASSERT_NO_FATAL_FAILURE(ShowOverlay());
    MoveMouse(BareDesktop);
}

// With no window manager, Alt+Tab and Win+Tab reach the overlay as a TAB with
// the key down, as on Windows, where the system takes them for itself and the
// game never sees that TAB. Each is followed by a plain TAB, which must make
// exactly one step: the label names the technique (the action table is the
// same for every choice).
TEST_F(PanelWithOverlay, AltTabAndWinTabLeaveTheTechnique)
{
    TargetInfo user;
    std::int32_t nCount = 0;
    ASSERT_NO_FATAL_FAILURE(PinRedUserAgainstGuardGenma(user, nCount));
    const SideState guard = GenmaSide(GuardGenma, true);
    ClickAt(CenterOf(Game().WindowRect()));
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == Game().Window(); })) << "the game is not in front";
    // Every press a little over the 200 ms apart within which TAB makes one
    // change, as a player's are: the pace of the input, not a wait for it.
    const auto PressAfterPause = [](const std::wstring& strKeys) { RunXdotool(L"sleep 0.25 key " + strKeys); };
    int nChoice = 0;
    PressAfterPause(L"Tab");
    ASSERT_TRUE(OverlayShows({StoredSide(user, true, ++nChoice % nCount), guard, {}})) << "a plain TAB first";
    // Shift+Tab and Ctrl+Tab are the game's and step at once; the system
    // keys' TABs are not, and the plain TAB after them makes the one step.
    const struct {
        const wchar_t* pszKeys;
        bool bGames;
    } presses[] = {{L"alt+Tab", false},       {L"super+Tab", false}, {L"shift+Tab", true},
                   {L"alt+shift+Tab", false}, {L"ctrl+Tab", true},   {L"super+shift+Tab", false}};
    for (const auto& press : presses) {
        const std::wstring strKeys = press.pszKeys;
        const std::string strWhat(strKeys.begin(), strKeys.end());
        PressAfterPause(strKeys);
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == Game().Window(); }))
            << strWhat << " took the game from the front";
        if (!press.bGames) {
            // Also a step the TAB below would hide for a moment shows here or,
            // at the latest, at the next press's check.
            EXPECT_TRUE(OverlayShows({StoredSide(user, true, nChoice % nCount), guard, {}})) << strWhat;
            PressAfterPause(L"Tab");
        }
        EXPECT_TRUE(OverlayShows({StoredSide(user, true, ++nChoice % nCount), guard, {}}))
            << (press.bGames ? strWhat : "a plain TAB after " + strWhat);
    }
    PressAfterPause(L"Tab");
    EXPECT_TRUE(OverlayShows({StoredSide(user, true, ++nChoice % nCount), guard, {}})) << "a plain TAB last";
}

// TAB's key events are taken while another program is in front too, and each
// press is judged by the window in front at its moment: a tap moments after a
// click brings the game to the front counts, one typed into the other program
// just before does not. Under Wine such taps counted also when the key events
// were taken only from the tick after the game came to the front; the rule is
// shown in refresh-tests, this keeps the whole path (raw input, the platform's
// foreground events, the display pass) a guard.
TEST_F(PanelWithOverlay, TabTapRightAfterAClickBringsTheGameToTheFrontCounts)
{
    TargetInfo user;
    std::int32_t nCount = 0;
    ASSERT_NO_FATAL_FAILURE(PinRedUserAgainstGuardGenma(user, nCount));
    const SideState guard = GenmaSide(GuardGenma, true);
    const POINT game = CenterOf(Game().WindowRect());
    const std::wstring strGame = std::to_wstring(game.x) + L" " + std::to_wstring(game.y);
    // The double-click time passes between the two clicks, in xdotool's own
    // pace: the input as a player's, not a wait for it.
    const std::wstring strPause = L"sleep " + std::to_wstring((::GetDoubleClickTime() + 150) / 1000.0) + L" ";
    int nChoice = 0;
    const struct {
        const wchar_t* pszKeys;  // from the desktop in front: the click on the game and the tap around it
        bool bCounts;
    } taps[] = {
        {L"click 1 sleep 0.01 key Tab", true},
        {L"click 1 sleep 0.03 key Tab", true},
        {L"click 1 sleep 0.06 key Tab", true},
        {L"key Tab sleep 0.03 click 1", false},
    };
    for (const auto& tap : taps) {
        const std::string strWhat(tap.pszKeys, tap.pszKeys + wcslen(tap.pszKeys));
        ClickAt(BareDesktop);
        ASSERT_TRUE(WaitFor([] { return GetForegroundWindow() == CDesktopBackdrop::Window(); }))
            << "the desktop is not in front";
        RunXdotool(strPause + L"mousemove " + strGame + L" " + tap.pszKeys);
        DelayNextLeftPress();
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == Game().Window(); })) << "the game is not in front";
        if (!tap.bCounts) {
            // Also a wrong step the TAB below would hide shows here or, at
            // the latest, after it.
            EXPECT_TRUE(OverlayShows({StoredSide(user, true, nChoice % nCount), guard, {}})) << strWhat;
            RunXdotool(L"sleep 0.25 key Tab");
        }
        EXPECT_TRUE(OverlayShows({StoredSide(user, true, ++nChoice % nCount), guard, {}}))
            << (tap.bCounts ? strWhat : "a plain TAB after " + strWhat);
    }
    MoveMouse(BareDesktop);
}

TEST_F(PanelOverShownOverlay, ComboBoxListStaysOpenForAPick)
{
    ASSERT_NO_FATAL_FAILURE(ShowOverlay());
    ASSERT_NO_FATAL_FAILURE(ShowPanel());
    // "連動" means the same as the header item: the figures stay as they are.
    const HWND hCombo = Pair().PanelItem(IdGuardModifierCombo);
    const int nItem = RemoteComboSelection(hCombo) == 1 ? 0 : 1;
    EXPECT_TRUE(ChooseComboItem(hCombo, nItem)) << "a player cannot pick an item while the overlay is shown";
}
