#include "ActionList.h"
#include "GameTables.h"
#include "MemoryImage.h"
#include "RefreshCycle.h"
#include "SnapshotDecoder.h"
#include "TableError.h"
#include "UsersWithChoices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Records, in order, every call that changes something: display passes,
// window placement and the sends to the panel and to the overlay itself.
class CScriptedHost : public COverlayHost, public CTabSwitchHost
{
public:
    std::uint32_t dwNow = 1000;
    std::uint32_t dwDoubleClick = 500;
    // TAB's platform, as far as the cycle's tests need it (the rules
    // themselves are tab-tests'): the key state and the window in front now.
    bool bTabHeld = false;
    bool bTabKeyEvents = false;  // TAB's key events are taken
    bool bGameInFront = true;    // the game's window or one of the pair's is the foreground window
    bool bTimer = true;          // the refresh timer runs (the dialog starts it)
    bool bTabPoll = false;       // the held TAB's poll timer runs
    bool bShown = false;
    int nInside = 0;
    int nGenmaIndex = -1;
    bool bMapOk = false;
    MapInfo mapFromDialog;
    bool bTableErrorInFrame = false;  // the next frame meets the table error
    Calls calls;

    Calls Take() { return std::exchange(calls, {}); }

    std::uint32_t TickCount() override { return dwNow; }
    std::uint32_t DoubleClickTime() override { return dwDoubleClick; }
    bool IsTabDown() override { return bTabHeld; }
    bool IsAltOrWinDown() override { return false; }
    bool IsGameOrPairInFront() override { return bGameInFront; }
    bool IsShown() override { return bShown; }
    void SetShown(bool b) override
    {
        bShown = b;
        calls.push_back(b ? "Show" : "Hide");
    }
    void PlaceNearCursor() override { calls.push_back("Place"); }
    int PanelCursorInside() override { return nInside; }
    int PanelGenmaIndex() override { return nGenmaIndex; }
    void TogglePanel() override { calls.push_back("TogglePanel"); }
    void StopTimer() override
    {
        bTimer = false;
        calls.push_back("StopTimer");
    }
    void StartTimer() override
    {
        bTimer = true;
        calls.push_back("StartTimer");
    }
    void SetTabKeyEvents(bool bOn) override
    {
        EXPECT_NE(bTabKeyEvents, bOn);
        bTabKeyEvents = bOn;
        calls.push_back(bOn ? "StartTabKeyEvents" : "StopTabKeyEvents");
    }
    void SetTabPoll(bool bOn) override
    {
        EXPECT_NE(bTabPoll, bOn);
        bTabPoll = bOn;
        calls.push_back(bOn ? "StartTabPoll" : "StopTabPoll");
    }
    bool RunMapDialog(MapInfo& map, bool bFirstOpening) override
    {
        calls.push_back(bFirstOpening ? "MapDialog(first)" : "MapDialog");
        if (bMapOk)
            map = mapFromDialog;
        return bMapOk;
    }
    // A frame as the parts it shows after clearing: a shown side always has
    // a title, and the damage is shown exactly when both sides are.
    void ShowFrame(const OverlayFrame& frame) override
    {
        if (std::exchange(bTableErrorInFrame, false))
            throw CTableError("table error");
        calls.push_back("Clear");
        const bool bAttack = !frame.attackTitle.text.empty();
        const bool bGuard = !frame.guardTitle.text.empty();
        if (bAttack)
            calls.push_back("Attack");
        if (bGuard)
            calls.push_back("Guard");
        if (bAttack && bGuard)
            calls.push_back("Damage");
    }
};

// A memory image of a game in a battle, counting the reads made of it.
class CGameImage : public CMemoryImage
{
public:
    int nReads = 0;

    CGameImage()
    {
        SetDword(AddrElapsedMinutes, 90);
        SetDword(AddrClockMinutes, 600);
        SetDword(AddrBrightnessWord, 0x01000000);  // always bright
        SetDword(AddrRedUserCode, 1);              // genma-user index 0
        SetDword(AddrBlueUserCode, 2);             // genma-user index 2
        for (std::uint32_t i = 0; i < 5; ++i) {
            SetDword(AddrRedUserStats + 4 * i, 0);  // matches no rank: rank 1
            SetDword(AddrBlueUserStats + 4 * i, 0);
        }
        PointAtNothing();
        SetDword(AddrDamagePercent, 100);
        SetDword(AddrStrengthened, 0);
        SetDword(AddrWeakened, 0);
    }
    void PointAtGenma(int index, int level = 1)
    {
        SetDword(AddrPointedUnit, GenmaIdentifierTable[index]);
        SetDword(AddrGenmaLevel, level - 1);
    }
    void PointAtNothing() { SetDword(AddrPointedUnit, 0); }
    void PointAtRedUser() { SetDword(AddrPointedUnit, RedUserIdentifier); }
    void SetClock(int minutes) { SetDword(AddrClockMinutes, minutes); }

    bool ReadDword(std::uint32_t dwAddress, std::int32_t& nValue) override
    {
        ++nReads;
        return CMemoryImage::ReadDword(dwAddress, nValue);
    }
};

constexpr std::intptr_t kWheelToUser = -120;
constexpr std::intptr_t kWheelAway = 120;

class RefreshCycleTest : public ::testing::Test
{
protected:
    CScriptedHost host;
    CGameImage game;
    CRefreshCycle cycle{host, host, game};

    const SideState& Attack() { return cycle.SideOf(Side::Attack); }
    const SideState& Guard() { return cycle.SideOf(Side::Guard); }

    Calls Tick(std::uint32_t dwElapsed = 100)
    {
        host.dwNow += dwElapsed;
        cycle.OnTimerTick();
        return host.Take();
    }
    // A mouse event reported at the host's current time.
    int Hook(std::uint64_t message, std::intptr_t lParam = 0) { return cycle.OnHookEvent(message, lParam, host.dwNow); }
    Calls Wheel(std::intptr_t lParam)
    {
        EXPECT_EQ(Hook(HookMouseWheel, lParam), 1);
        return host.Take();
    }
    // Attack side pinned on genma 0, guard side empty and following.
    void PinAttackOnGenma0()
    {
        game.PointAtGenma(0);
        Wheel(kWheelToUser);
        ASSERT_TRUE(Attack().pinned);
    }
    // The game's red genma-user, one with two techniques to choose from,
    // pinned as the attack side by the wheel.
    void PinRedUserWithTwoChoices()
    {
        const int nUser = UserWithSelectableCount(2);
        std::int32_t code = 0;
        while (code < GenmaUserCount && UserIndexOfCode(code) != nUser)
            ++code;
        game.SetDword(AddrRedUserCode, code);
        game.PointAtGenma(0);  // the level is read for any unit
        game.PointAtRedUser();
        Wheel(kWheelToUser);
        ASSERT_TRUE(Attack().pinned);
        ASSERT_EQ(Attack().index, nUser);
    }
    SideState PinnedUserWithChoices(int nWanted)
    {
        SideState side;
        side.kind = UnitKindRedUser;
        side.index = UserWithSelectableCount(nWanted);
        side.rank = 1;
        side.pinned = true;
        EXPECT_GE(side.index, 0);
        return side;
    }
};

TEST_F(RefreshCycleTest, HiddenOverlayReadsNothingOnTimerTicks)
{
    game.PointAtGenma(3);
    EXPECT_EQ(Tick(), Calls{"StopTimer"});
    EXPECT_EQ(game.nReads, 0);
    EXPECT_EQ(Attack().kind, UnitKindNone);
}

TEST_F(RefreshCycleTest, AttackSideFollowsTheCursorAndRedrawsOnlyOnChange)
{
    host.bShown = true;
    game.PointAtGenma(3, 2);
    EXPECT_EQ(Tick(), (Calls{"Place", "Clear", "Attack"}));
    EXPECT_EQ(Attack().index, 3);
    EXPECT_EQ(Attack().rank, 2);
    EXPECT_FALSE(Attack().pinned);

    game.SetClock(601);  // time alone is no change
    EXPECT_EQ(Tick(), Calls{"Place"});

    game.PointAtNothing();
    EXPECT_EQ(Tick(), (Calls{"Place", "Clear"}));
    EXPECT_EQ(Attack().kind, UnitKindNone);

    game.PointAtGenma(5);
    game.EraseDword(AddrDamagePercent);  // a failed read keeps what is shown
    EXPECT_EQ(Tick(), Calls{"Place"});
    EXPECT_EQ(Attack().kind, UnitKindNone);
}

TEST_F(RefreshCycleTest, WheelPinsReleasesAndIgnores)
{
    struct Step {
        const char* what;
        int genma;  // -1: empty ground
        std::intptr_t lParam;
        Calls expected;
        bool attackPinned;
    } steps[] = {
        {"zero wheel", 0, 0, {}, false},
        {"empty ground, not pinned", -1, kWheelToUser, {}, false},
        {"pin while hidden", 0, kWheelToUser, {"Clear", "Attack"}, true},
        {"same unit again", 0, kWheelToUser, {}, true},
        {"other unit re-pins", 4, kWheelToUser, {"Clear", "Attack"}, true},
        {"empty ground releases", -1, kWheelToUser, {"Clear"}, false},
    };
    for (const Step& s : steps) {
        if (s.genma < 0)
            game.PointAtNothing();
        else
            game.PointAtGenma(s.genma);
        EXPECT_EQ(Wheel(s.lParam), s.expected) << s.what;
        EXPECT_EQ(Attack().pinned, s.attackPinned) << s.what;
    }
    EXPECT_FALSE(host.bShown);
    EXPECT_EQ(Guard().kind, UnitKindNone);
}

TEST_F(RefreshCycleTest, GuardSideFollowsWhileTheAttackSideIsPinned)
{
    PinAttackOnGenma0();
    host.bShown = true;
    game.PointAtGenma(9);
    EXPECT_EQ(Tick(), (Calls{"Place", "Clear", "Attack", "Guard", "Damage"}));
    EXPECT_EQ(Attack().index, 0);
    EXPECT_EQ(Guard().index, 9);
    EXPECT_FALSE(Guard().pinned);

    game.PointAtNothing();
    EXPECT_EQ(Tick(), (Calls{"Place", "Clear", "Attack"}));
    EXPECT_EQ(Guard().kind, UnitKindNone);

    game.PointAtGenma(9);
    Wheel(kWheelAway);
    game.PointAtGenma(12);
    EXPECT_EQ(Tick(), Calls{"Place"});  // both pinned: left alone
    EXPECT_EQ(Guard().index, 9);
}

TEST_F(RefreshCycleTest, PinnedGuardIsRedrawnWhenTheFollowingAttackSideChanges)
{
    game.PointAtGenma(9);
    EXPECT_EQ(Wheel(kWheelAway), (Calls{"Clear", "Guard"}));
    host.bShown = true;
    game.PointAtGenma(1);
    EXPECT_EQ(Tick(), (Calls{"Place", "Clear", "Attack", "Guard", "Damage"}));
    game.PointAtNothing();
    EXPECT_EQ(Tick(), (Calls{"Place", "Clear", "Guard"}));
}

TEST_F(RefreshCycleTest, NewInGameMinuteReleasesPinnedSidesWithoutRedrawing)
{
    PinAttackOnGenma0();
    game.PointAtGenma(9);
    Wheel(kWheelAway);
    host.bShown = true;
    game.PointAtNothing();
    EXPECT_EQ(Tick(), Calls{"Place"});

    game.SetClock(601);
    EXPECT_EQ(Tick(), Calls{"Place"});  // released, but the empty target matches the empty attack side
    EXPECT_FALSE(Attack().pinned);
    EXPECT_FALSE(Guard().pinned);
    EXPECT_EQ(Guard().kind, UnitKindNone);

    game.PointAtGenma(9);
    EXPECT_EQ(Tick(), (Calls{"Place", "Clear", "Attack"}));
}

TEST_F(RefreshCycleTest, PanelSuppliesTheTargetWhileTheCursorIsOverIt)
{
    const MapInfo& map = cycle.GetMapInfo();
    struct Case {
        int answer;
        bool ok;
        std::int32_t kind, index, rank;
    } cases[] = {
        {5, true, UnitKindGenma, 5, 1},
        {32, true, UnitKindRedUser, 0, 1},
        {33, true, UnitKindBlueUser, 2, 1},
        {34, true, UnitKindNone, -1, 0},
        {-1, false, 0, 0, 0},
        {35, false, 0, 0, 0},
        {-2, false, 0, 0, 0},
    };
    host.nInside = 1;
    game.PointAtGenma(20, 4);
    game.SetDword(AddrStrengthened, 1);
    game.SetDword(AddrDamagePercent, 70);
    for (const Case& c : cases) {
        host.nGenmaIndex = c.answer;
        TargetInfo target;
        target.kind = 99;
        ASSERT_EQ(cycle.ReadCurrentTarget(target), c.ok) << c.answer;
        if (!c.ok)
            continue;
        EXPECT_EQ(target.kind, c.kind) << c.answer;
        EXPECT_EQ(target.index, c.index) << c.answer;
        EXPECT_EQ(target.rank, c.rank) << c.answer;
        EXPECT_EQ(target.abilityRevision, 0);
        EXPECT_EQ(target.reductionRow, 0);
        EXPECT_EQ(target.time, map.startTime + 60 * 90);
    }
    // The light revision follows the map's brightness, here always bright.
    int lightGenma = -1;
    for (int g = 0; g < GenmaCount && lightGenma < 0; ++g)
        if (LightTypeTable[g] == 1)
            lightGenma = g;
    host.nGenmaIndex = lightGenma;
    TargetInfo target;
    ASSERT_TRUE(cycle.ReadCurrentTarget(target));
    EXPECT_EQ(target.lightRevision, 2);

    // The game's time is still needed: a failed game read fails the panel too.
    game.EraseDword(AddrPointedUnit);
    EXPECT_FALSE(cycle.ReadCurrentTarget(target));
}

TEST_F(RefreshCycleTest, PanelGenmaUserOutsideTheTableIsNoTarget)
{
    game.SetDword(AddrRedUserCode, 77);         // unknown code: the map keeps no red genma-user
    ASSERT_EQ(cycle.GetMapInfo().redUser, -1);  // never read, nor chosen
    host.nInside = 1;
    host.nGenmaIndex = 32;
    game.PointAtGenma(1);
    TargetInfo target;
    EXPECT_FALSE(cycle.ReadCurrentTarget(target));
}

TEST_F(RefreshCycleTest, DeadPanelLeavesTheGameAsTheSource)
{
    host.nInside = 0;  // what a send to a vanished window answers
    host.nGenmaIndex = 0;
    game.PointAtGenma(7);
    TargetInfo target;
    ASSERT_TRUE(cycle.ReadCurrentTarget(target));
    EXPECT_EQ(target.index, 7);
}

TEST_F(RefreshCycleTest, LeftPressesWithinTheDoubleClickTimeToggleTheOverlay)
{
    struct Press {
        std::uint32_t dwAfter;
        Calls expected;
    } presses[] = {
        {600, {}},                 // first press, long after construction
        {500, {"Place", "Show"}},  // exactly the double-click time
        {100, {"Hide"}},           // third press within the time of the second
        {501, {}},
        {0, {"Place", "Show"}},
    };
    for (const Press& p : presses) {
        host.dwNow += p.dwAfter;
        EXPECT_EQ(Hook(HookLeftButtonDown), 1);
        EXPECT_EQ(host.Take(), p.expected) << p.dwAfter;
    }
    EXPECT_EQ(game.nReads, 0);  // toggling reads nothing
}

TEST_F(RefreshCycleTest, DoubleClickTimingSurvivesTheCounterWrap)
{
    host.dwNow = 0xFFFFFF00u;
    Hook(HookLeftButtonDown);
    host.dwNow = 0x40;  // 0x140 ms later
    Hook(HookLeftButtonDown);
    EXPECT_EQ(host.Take(), (Calls{"Place", "Show"}));
}

TEST_F(RefreshCycleTest, RightButtonHeldOverHalfASecondTogglesThePanelOnce)
{
    Hook(HookRightButtonDown);
    EXPECT_EQ(Tick(450), Calls{});
    Hook(HookRightButtonUp);
    EXPECT_EQ(Tick(200), Calls{"StopTimer"});  // hidden and idle: the timer sleeps

    Hook(HookRightButtonDown);  // wakes it
    EXPECT_EQ(Tick(400), Calls{"StartTimer"});
    EXPECT_EQ(Tick(100), Calls{});  // 500 is not more than 500
    EXPECT_EQ(Tick(100), (Calls{"TogglePanel", "StopTimer"}));
    EXPECT_EQ(Tick(100), Calls{});  // once per press
    EXPECT_FALSE(cycle.IsRightHeld());

    host.dwNow = 0xFFFFFF00u;
    Hook(HookRightButtonDown);
    EXPECT_EQ(Tick(0x200), (Calls{"StartTimer", "TogglePanel", "StopTimer"}));  // across the wrap
}

TEST_F(RefreshCycleTest, PressesAreTimedByWhenTheyHappenedNotWhenHandled)
{
    // After a busy stretch the overlay handles queued presses late, one
    // right after the other; only their own times tell a double click.
    struct Press {
        const char* what;
        std::uint32_t dwEvent, dwHandled;
        Calls expected;
    } presses[] = {
        {"a single press", 2000, 2000, {}},
        {"a press 3 s later, handled at once after a busy stretch", 5000, 5100, {}},
        {"handled with it, 4 s after the first", 6000, 5100, {}},
        {"a real double click: first half handled on time", 9000, 9000, {}},
        {"second half 200 ms later, handled 2 s late", 9200, 11200, {"Place", "Show"}},
    };
    for (const Press& p : presses) {
        host.dwNow = p.dwHandled;
        EXPECT_EQ(cycle.OnHookEvent(HookLeftButtonDown, 0, p.dwEvent), 1);
        EXPECT_EQ(host.Take(), p.expected) << p.what;
    }

    // A right press is held from when it happened.
    host.dwNow = 20400;
    cycle.OnHookEvent(HookRightButtonDown, 0, 20000);
    EXPECT_EQ(Tick(50), Calls{"Place"});                    // 450 ms held (the overlay is shown)
    EXPECT_EQ(Tick(100), (Calls{"TogglePanel", "Place"}));  // 550 ms
}

TEST_F(RefreshCycleTest, TabKeyEventsAreTakenOnlyWhileATapCouldChangeTheTechnique)
{
    const int nOne = UserWithSelectableCount(1);
    ASSERT_GE(nOne, 0);
    SideState following = PinnedUserWithChoices(2);
    following.pinned = false;
    SideState oneChoice = PinnedUserWithChoices(2);
    oneChoice.index = nOne;
    SideState genma;
    genma.kind = UnitKindGenma;
    genma.index = 0;
    genma.rank = 1;
    genma.pinned = true;
    // In this order: once nothing could change, the timer sleeps.
    const struct Case {
        const char* what;
        SideState attack;
        bool bInFront, bTaken;
    } cases[] = {
        {"a genma-user with two techniques pinned, the game in front", PinnedUserWithChoices(2), true, true},
        {"the same, another program in front", PinnedUserWithChoices(2), false, true},
        {"the same, the game in front again", PinnedUserWithChoices(2), true, true},
        {"the same genma-user following", following, true, false},
        {"a genma-user with one technique pinned", oneChoice, true, false},
        {"a genma pinned", genma, true, false},
        {"nothing", SideState{}, true, false},
    };
    for (const Case& c : cases) {
        cycle.SetSide(Side::Attack, c.attack);
        host.bGameInFront = c.bInFront;
        Tick();
        EXPECT_EQ(host.bTabKeyEvents, c.bTaken) << c.what;
        EXPECT_FALSE(host.bTabPoll) << c.what;
    }
    // Events queued before they stopped being taken change nothing.
    cycle.OnTabKey({TabKey::Tab, true}, host.dwNow);
    EXPECT_EQ(host.Take(), Calls{});
}

// A TAB change steps the technique within the pass it came in (the tick's,
// the key event's, the poll's), as its last step: a table error there ends
// that pass with the display cleared by the caller, the technique moved on,
// the press counted for the 200 ms repeat, and TAB's input and the timer as
// the press left them.
TEST_F(RefreshCycleTest, TabChangeStepsTheTechniqueLastInItsOwnPass)
{
    ASSERT_NO_FATAL_FAILURE(PinRedUserWithTwoChoices());
    ASSERT_TRUE(host.bTabKeyEvents);
    EXPECT_EQ(Tick(), Calls{});
    const auto press = [&](bool bDown, std::uint32_t dwLater) {
        host.dwNow += dwLater;
        cycle.OnTabKey({TabKey::Tab, bDown}, host.dwNow);
        return host.Take();
    };
    EXPECT_EQ(press(true, 300), (Calls{"StartTabPoll", "Clear", "Attack"}));
    EXPECT_EQ(Attack().techniqueChoice, 1);
    EXPECT_EQ(press(false, 20), Calls{"StopTabPoll"});

    host.bTableErrorInFrame = true;
    EXPECT_THROW(press(true, 300), CTableError);
    EXPECT_EQ(host.Take(), Calls{"StartTabPoll"});
    EXPECT_EQ(Attack().techniqueChoice, 0);
    EXPECT_EQ(press(false, 20), Calls{"StopTabPoll"});
    EXPECT_EQ(press(true, 100), Calls{"StartTabPoll"});  // 120 ms after the counted press
    EXPECT_EQ(press(false, 20), Calls{"StopTabPoll"});

    // On the tick, with the key held: the timer stays awake.
    host.bTabHeld = true;
    host.bTableErrorInFrame = true;
    host.dwNow += 300;
    EXPECT_THROW(cycle.OnTimerTick(), CTableError);
    EXPECT_EQ(host.Take(), Calls{"StartTabPoll"});
    EXPECT_EQ(Attack().techniqueChoice, 1);
    EXPECT_FALSE(cycle.IsAsleep());
    EXPECT_EQ(Tick(100), Calls{});
    EXPECT_EQ(Tick(101), (Calls{"Clear", "Attack"}));
    host.bTabHeld = false;
}

TEST_F(RefreshCycleTest, HiddenOverlaySleepsOnlyWhileNoTickCouldChangeAnything)
{
    EXPECT_EQ(Tick(), Calls{"StopTimer"});
    EXPECT_TRUE(cycle.IsAsleep());
    EXPECT_EQ(Tick(), Calls{});  // a stray tick while asleep changes nothing

    // The right-button hold is timed by ticks.
    Hook(HookRightButtonDown);
    EXPECT_EQ(host.Take(), Calls{"StartTimer"});
    EXPECT_EQ(Tick(300), Calls{});
    EXPECT_EQ(Tick(300), (Calls{"TogglePanel", "StopTimer"}));  // the release needs no tick
    Hook(HookRightButtonUp);
    EXPECT_EQ(host.Take(), Calls{});

    // A shown overlay follows the cursor on every tick.
    Hook(HookLeftButtonDown);
    Hook(HookLeftButtonDown);
    EXPECT_EQ(host.Take(), (Calls{"Place", "Show", "StartTimer"}));
    EXPECT_EQ(Tick(), Calls{"Place"});
    host.dwNow += 1000;
    Hook(HookLeftButtonDown);
    Hook(HookLeftButtonDown);
    EXPECT_EQ(host.Take(), Calls{"Hide"});
    EXPECT_EQ(Tick(), Calls{"StopTimer"});

    // A swap that makes a genma-user with choices the pinned attack side
    // wakes the timer, which then polls TAB while the overlay stays hidden.
    cycle.SetSide(Side::Guard, PinnedUserWithChoices(2));
    EXPECT_EQ(cycle.SwapSides(), 1);
    EXPECT_EQ(host.Take(), (Calls{"Clear", "Attack", "StartTimer", "StartTabKeyEvents"}));
    EXPECT_EQ(Tick(300), Calls{});
    host.bTabHeld = true;
    EXPECT_EQ(Tick(), (Calls{"StartTabPoll", "Clear", "Attack"}));
    EXPECT_EQ(Attack().techniqueChoice, 1);
    EXPECT_FALSE(cycle.IsAsleep());

    // The map dialog stops the timers and the key events; its end starts
    // them again.
    EXPECT_EQ(cycle.OpenMapDialog(), 1);
    EXPECT_EQ(host.Take(), (Calls{"StopTimer", "StopTabPoll", "StopTabKeyEvents", "MapDialog(first)", "StartTimer",
                                  "StartTabKeyEvents"}));
    EXPECT_FALSE(cycle.IsAsleep());

    // A side released stops taking TAB; the timer sleeps again.
    host.bTabHeld = false;
    cycle.SetSide(Side::Attack, SideState{});
    EXPECT_EQ(Tick(), (Calls{"StopTimer", "StopTabKeyEvents"}));
}

TEST_F(RefreshCycleTest, NextTechniqueCyclesOnlyAPinnedGenmaUserWithChoices)
{
    const int nThree = UserWithSelectableCount(3);
    const int nOne = UserWithSelectableCount(1);
    ASSERT_GE(nThree, 0);
    ASSERT_GE(nOne, 0);
    SideState attack;
    struct Case {
        const char* what;
        std::int32_t kind;
        int index;
        bool pinned;
        std::int32_t choice, expected;
    } cases[] = {
        {"three choices wrap", UnitKindRedUser, nThree, true, 2, 0},
        {"three choices advance", UnitKindBlueUser, nThree, true, 0, 1},
        {"one choice", UnitKindRedUser, nOne, true, 0, 0},
        {"following side", UnitKindRedUser, nThree, false, 1, 1},
        {"genma", UnitKindGenma, 0, true, 1, 1},
    };
    for (const Case& c : cases) {
        attack.kind = c.kind;
        attack.index = c.index;
        attack.rank = 1;
        attack.pinned = c.pinned;
        attack.techniqueChoice = c.choice;
        cycle.SetSide(Side::Attack, attack);
        EXPECT_EQ(cycle.NextTechnique(), 1);
        EXPECT_EQ(Attack().techniqueChoice, c.expected) << c.what;
        EXPECT_EQ(host.Take(), (Calls{"Clear", "Attack"})) << c.what;
    }
}

TEST_F(RefreshCycleTest, RevisionChangesAreRangeCheckedAndAlwaysRedisplay)
{
    PinAttackOnGenma0();
    EXPECT_EQ(cycle.ApplyRevision(1, 4), 1);
    EXPECT_EQ(cycle.GetRevision().attackRank, 4);
    EXPECT_EQ(host.Take(), (Calls{"Clear", "Attack"}));

    const std::uint64_t kMinusOne = static_cast<std::uint64_t>(-1);
    const std::uint64_t rejected[][2] = {{1, 6}, {5, 0}, {0, kMinusOne}, {4, 4}};
    for (const auto& r : rejected) {
        EXPECT_EQ(cycle.ApplyRevision(r[0], r[1]), 1);
        EXPECT_EQ(host.Take(), (Calls{"Clear", "Attack"}));
    }
    const RevisionSettings& rev = cycle.GetRevision();
    EXPECT_EQ(rev.brightness, 0);
    EXPECT_EQ(rev.attackRank, 4);
    EXPECT_EQ(rev.guardModifier, 0);
}

TEST_F(RefreshCycleTest, SwapMovesEveryFieldIncludingPinAndChoice)
{
    PinAttackOnGenma0();
    SideState pinned = Attack();
    pinned.techniqueChoice = 2;
    cycle.SetSide(Side::Attack, pinned);
    host.bShown = true;
    game.PointAtGenma(9);
    Tick();
    EXPECT_EQ(cycle.SwapSides(), 1);
    EXPECT_EQ(host.Take(), (Calls{"Clear", "Attack", "Guard", "Damage"}));
    EXPECT_EQ(Attack().index, 9);
    EXPECT_FALSE(Attack().pinned);
    EXPECT_EQ(Guard().index, 0);
    EXPECT_TRUE(Guard().pinned);
    EXPECT_EQ(Guard().techniqueChoice, 2);
}

TEST_F(RefreshCycleTest, MapDialogCancelKeepsEverythingAndOkResetsBothSides)
{
    PinAttackOnGenma0();
    const MapInfo before = cycle.GetMapInfo();
    ASSERT_TRUE(before.redStatsFromGame && before.blueStatsFromGame);
    host.bMapOk = false;
    EXPECT_EQ(cycle.OpenMapDialog(), 1);
    EXPECT_EQ(host.Take(), (Calls{"StopTimer", "MapDialog(first)", "StartTimer"}));
    EXPECT_TRUE(Attack().pinned);
    EXPECT_EQ(cycle.GetMapInfo().redRank, before.redRank);
    EXPECT_TRUE(cycle.GetMapInfo().redStatsFromGame);

    host.bMapOk = true;
    host.mapFromDialog = before;
    host.mapFromDialog.redUser = 7;
    host.mapFromDialog.blueRank = 33;
    host.mapFromDialog.startTime = before.startTime + 3600;
    host.mapFromDialog.brightnessKind = 3;
    EXPECT_EQ(cycle.OpenMapDialog(), 1);
    EXPECT_EQ(host.Take(), (Calls{"StopTimer", "MapDialog", "Clear", "StartTimer"}));
    EXPECT_EQ(Attack().kind, UnitKindNone);
    EXPECT_FALSE(Attack().pinned);
    EXPECT_EQ(cycle.GetMapInfo().redUser, 7);
    EXPECT_EQ(cycle.GetMapInfo().blueRank, 33);
    EXPECT_EQ(cycle.GetMapInfo().startTime, before.startTime + 3600);
    EXPECT_EQ(cycle.GetMapInfo().brightnessKind, 3);
    // Ranks entered by hand are calculated with their table rows.
    EXPECT_FALSE(cycle.GetMapInfo().redStatsFromGame);
    EXPECT_FALSE(cycle.GetMapInfo().blueStatsFromGame);
}

TEST_F(RefreshCycleTest, OtherMouseMessagesAreAnsweredAndIgnored)
{
    game.PointAtGenma(0);
    // A full-width message number is not cut down to a known one.
    for (std::uint64_t message :
         {0x200ull, 0x202ull, 0x203ull, 0x206ull, 0x20Bull, 0xFFFFFFFFull, 0x100000201ull, 0x10000020Aull})
        EXPECT_EQ(Hook(message, -120), 1);
    EXPECT_EQ(host.Take(), Calls{});
    EXPECT_EQ(game.nReads, 0);
}

}  // namespace
