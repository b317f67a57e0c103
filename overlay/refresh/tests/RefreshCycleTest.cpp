#include "ActionList.h"
#include "GameTables.h"
#include "MemoryImage.h"
#include "RefreshCycle.h"
#include "SnapshotDecoder.h"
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
class CScriptedHost : public COverlayHost
{
public:
    std::uint32_t dwNow = 1000;
    std::uint32_t dwDoubleClick = 500;
    // TAB as Windows has it. GetAsyncKeyState's high bit tells whether it is
    // down at the read; its low bit ("pressed since the last call") is always
    // already taken here, by the game or any other program polling keys, and
    // the cycle is never told of it. The key state is the whole desktop's,
    // whichever window is in front. Key events (raw input) are queued for the
    // window that takes them with the moment each happened; one that happens
    // while they are not taken never arrives.
    bool bTabHeld = false;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> tabTaps;  // [down, up) on the tick clock
    // Alt and the Windows keys, held [down, up) on the tick clock. With them
    // the system takes TAB for its own; a TAB with Alt down comes as a system
    // key (WM_SYSKEYDOWN). Their own events are queued as TAB's are.
    struct KeyHold {
        TabKey key;
        std::uint32_t dwDown, dwUp;
        bool bPressUnseen = false;  // pressed before the key events were taken
        bool Covers(std::uint32_t dwTime) const { return dwDown <= dwTime && dwTime < dwUp; }
    };
    std::vector<KeyHold> systemKeyHolds;
    bool bTabKeyEvents = false;  // TAB's key events are taken
    bool bGameInFront = true;    // the game's window or one of the pair's is the foreground window
    bool bTimer = true;          // the refresh timer runs (the dialog starts it)
    bool bTabPoll = false;       // the held TAB's poll timer runs
    bool bShown = false;
    int nInside = 0;
    int nGenmaIndex = -1;
    bool bMapOk = false;
    MapInfo mapFromDialog;
    CRefreshCycle* pCycle = nullptr;
    Calls calls;

    Calls Take() { return std::exchange(calls, {}); }

    std::uint32_t TickCount() override { return dwNow; }
    std::uint32_t DoubleClickTime() override { return dwDoubleClick; }
    bool IsTabDown() override
    {
        return bTabHeld || std::any_of(tabTaps.begin(), tabTaps.end(),
                                       [&](const auto& tap) { return tap.first <= dwNow && dwNow < tap.second; });
    }
    bool IsAltOrWinDown() override
    {
        return std::any_of(systemKeyHolds.begin(), systemKeyHolds.end(),
                           [&](const KeyHold& hold) { return hold.Covers(dwNow); });
    }
    bool IsAltDownAt(std::uint32_t dwTime) const
    {
        return std::any_of(systemKeyHolds.begin(), systemKeyHolds.end(), [&](const KeyHold& hold) {
            return (hold.key == TabKey::LeftAlt || hold.key == TabKey::RightAlt) && hold.Covers(dwTime);
        });
    }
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
    void RequestNextTechnique() override
    {
        calls.push_back("RequestNextTechnique");
        pCycle->NextTechnique();
    }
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
    bool StartTabKeyEvents() override
    {
        EXPECT_FALSE(bTabKeyEvents);
        bTabKeyEvents = true;
        calls.push_back("StartTabKeyEvents");
        return true;
    }
    void StopTabKeyEvents() override
    {
        EXPECT_TRUE(bTabKeyEvents);
        bTabKeyEvents = false;
        calls.push_back("StopTabKeyEvents");
    }
    void StartTabPoll() override
    {
        EXPECT_FALSE(bTabPoll);
        bTabPoll = true;
        calls.push_back("StartTabPoll");
    }
    void StopTabPoll() override
    {
        EXPECT_TRUE(bTabPoll);
        bTabPoll = false;
        calls.push_back("StopTabPoll");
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
    CRefreshCycle cycle{host, game};
    std::uint32_t dwLastTick = host.dwNow;  // the refresh timer's last tick
    std::uint32_t dwLastPoll = host.dwNow;  // the held TAB's poll's last tick
    std::uint64_t nGridTick = 0;            // the system timer's grid: tick n at n × 15.625 ms
    std::uint32_t dwNextGrid = 0;
    std::vector<std::pair<std::uint32_t, TabKeyEvent>> queuedKeys;  // key events not yet taken, with their times
    // The foreground window's changes: at each time, whether the game (or
    // the pair) comes to the front or leaves it. The platform's word of each
    // is queued with its time, apart from the key events: the thread may
    // take either queue first.
    std::vector<std::pair<std::uint32_t, bool>> foregroundSwitches;
    std::vector<std::pair<std::uint32_t, bool>> queuedForeground;
    bool bForegroundWordFirst = true;

    RefreshCycleTest() { host.pCycle = &cycle; }

    const SideState& Attack() { return cycle.SideOf(Side::Attack); }
    const SideState& Guard() { return cycle.SideOf(Side::Guard); }

    Calls Tick(std::uint32_t dwElapsed = 100)
    {
        host.dwNow += dwElapsed;
        dwLastTick = host.dwNow;
        cycle.OnTimerTick();
        return host.Take();
    }
    // Runs the overlay's thread as Windows does for dwMs, a millisecond at a
    // time. It takes its messages on the system timer's grid (15.6 ms), and
    // not at all while it is busy (a display pass, a send to the panel, the
    // game search: from dwBusyFrom for dwBusyMs); then first the queued key
    // events in order, with their times, and only then the timers that are
    // due: WM_TIMER comes only when nothing else is queued. The refresh tick
    // every 100 ms, the held TAB's poll every 15 ms while the host runs it.
    // Answers the number of technique changes.
    int RunTimers(std::uint32_t dwMs, std::uint32_t dwBusyFrom = 0, std::uint32_t dwBusyMs = 0)
    {
        int nChanges = 0;
        for (std::uint32_t i = 0; i < dwMs; ++i) {
            ++host.dwNow;
            for (const auto& [dwAt, bGame] : foregroundSwitches) {
                if (dwAt == host.dwNow) {
                    host.bGameInFront = bGame;
                    queuedForeground.emplace_back(dwAt, bGame);
                }
            }
            QueueKeyEventsAt(host.dwNow);
            const bool bBusy = host.dwNow - dwBusyFrom < dwBusyMs;
            if (bBusy || host.dwNow < dwNextGrid)
                continue;
            while (dwNextGrid <= host.dwNow)
                dwNextGrid = static_cast<std::uint32_t>(++nGridTick * 15625ull / 1000);
            if (bForegroundWordFirst)
                TakeForegroundWord();
            for (const auto& [dwTime, event] : std::exchange(queuedKeys, {}))
                cycle.OnTabKey(event, dwTime);
            TakeForegroundWord();
            if (host.bTimer && host.dwNow - dwLastTick >= 100) {
                dwLastTick = host.dwNow;
                cycle.OnTimerTick();
            }
            if (host.bTabPoll && host.dwNow - dwLastPoll >= 15) {
                dwLastPoll = host.dwNow;
                cycle.OnTabPollTick();
            }
            const Calls calls = host.Take();
            nChanges += static_cast<int>(std::count(calls.begin(), calls.end(), "RequestNextTechnique"));
        }
        return nChanges;
    }
    void TakeForegroundWord()
    {
        for (const auto& [dwTime, bGame] : std::exchange(queuedForeground, {}))
            cycle.OnForeground(bGame, dwTime);
    }
    // The game (or the pair) comes to the front at dwAt, or another program does.
    void BringToFront(bool bGame, std::uint32_t dwAt) { foregroundSwitches.emplace_back(dwAt, bGame); }
    // A TAB tap of dwLength ms from dwDown, with its two key events.
    void TapTab(std::uint32_t dwDown, std::uint32_t dwLength = 20)
    {
        host.tabTaps.emplace_back(dwDown, dwDown + dwLength);
    }
    // A 20 ms TAB tap phase ms after the next refresh tick: over before the
    // tick after it.
    void TapTabAfterNextTick(std::uint32_t phase) { TapTab(dwLastTick + 100 + phase); }
    // The key events of the taps and holds at dwTime, queued for the
    // overlay's window only while it takes them; a held TAB repeats its press
    // every 33 ms, as the keyboard does.
    void QueueKeyEventsAt(std::uint32_t dwTime)
    {
        if (!host.bTabKeyEvents)
            return;
        for (const CScriptedHost::KeyHold& hold : host.systemKeyHolds) {
            if (dwTime == hold.dwUp || (dwTime == hold.dwDown && !hold.bPressUnseen))
                queuedKeys.emplace_back(dwTime, TabKeyEvent{hold.key, dwTime == hold.dwDown, false});
        }
        for (const auto& [dwDown, dwUp] : host.tabTaps) {
            const bool bAlt = host.IsAltDownAt(dwTime);
            if (dwTime == dwUp)
                queuedKeys.emplace_back(dwTime, TabKeyEvent{TabKey::Tab, false, bAlt});
            else if (dwTime == dwDown || (dwTime > dwDown + 500 && dwTime < dwUp && (dwTime - dwDown) % 33 == 0))
                queuedKeys.emplace_back(dwTime, TabKeyEvent{TabKey::Tab, true, bAlt});
        }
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

TEST_F(RefreshCycleTest, HeldTabChangesTheTechniqueAtMostEvery200ms)
{
    cycle.SetSide(Side::Attack, PinnedUserWithChoices(2));
    host.bTabHeld = true;  // seen by the reads alone: no key events come
    const std::uint32_t steps[] = {100, 100, 1, 100, 100, 100};
    const bool changes[] = {false, false, true, false, false, true};
    for (int i = 0; i < 6; ++i) {
        Calls expected = changes[i] ? Calls{"RequestNextTechnique", "Clear", "Attack"} : Calls{};
        if (i == 0)
            expected.insert(expected.end(), {"StartTabKeyEvents", "StartTabPoll"});
        EXPECT_EQ(Tick(steps[i]), expected) << i;
    }
    // The held key's poll keeps the pace: every 200 ms and a poll.
    EXPECT_GE(RunTimers(2000), 9);
    host.bTabHeld = false;
    EXPECT_EQ(RunTimers(100), 0);
    EXPECT_FALSE(host.bTabPoll);

    // Held through its key events: the press counts at once, the keyboard's
    // own repeats add nothing to the poll's pace, the release ends it.
    dwLastTick = dwLastPoll = host.dwNow;
    TapTab(host.dwNow + 50, 2000);
    const int nHeld = RunTimers(2100);
    EXPECT_GE(nHeld, 9);
    EXPECT_LE(nHeld, 10);
    EXPECT_EQ(RunTimers(300), 0);
    EXPECT_FALSE(host.bTabPoll);
}

// On Windows' terms: the key state's "pressed since the last call" bit is
// always already taken, the thread takes its messages on the 15.6 ms grid and
// one of those times 60 ms late. A 20 ms tap, wherever it falls, counts once:
// its queued key events carry when it happened. (Under Wine the key events
// come as they do on Windows, and the real-input tests tap TAB too; how late
// a handler can be and still lose nothing is shown only here.)
TEST_F(RefreshCycleTest, TabTapOf20msCountsOnceWhereverItFallsAndHoweverLateItIsTaken)
{
    ASSERT_NO_FATAL_FAILURE(PinRedUserWithTwoChoices());
    ASSERT_TRUE(host.bTabKeyEvents);
    const auto gridAfter = [](std::uint32_t dwTime) {
        return static_cast<std::uint32_t>((dwTime * 1000ull / 15625 + 1) * 15625 / 1000);
    };
    const struct Case {
        const char* what;
        bool bShown;
        int nBusyFromTap;  // where the 60 ms late stretch starts, from the tap's press
    } cases[] = {
        {"hidden, taken on time", false, 1000},
        {"hidden, the whole tap inside the late stretch", false, -10},
        {"hidden, pressed before the stretch, released in it", false, 10},
        {"hidden, pressed in the stretch, released after it", false, -50},
        {"shown, the whole tap inside the late stretch", true, -20},
        {"shown, taken on time", true, 1000},
    };
    for (const Case& c : cases) {
        host.bShown = c.bShown;
        RunTimers(300);
        for (std::uint32_t phase : {0u, 3u, 7u, 11u, 15u}) {
            const std::int32_t nBefore = Attack().techniqueChoice;
            const std::uint32_t dwDown = gridAfter(host.dwNow + 150) + phase;
            TapTab(dwDown);
            EXPECT_EQ(RunTimers(400, dwDown + c.nBusyFromTap, 60), 1)
                << c.what << ", " << phase << " ms after the grid";
            EXPECT_NE(Attack().techniqueChoice, nBefore) << c.what;
        }
    }

    // Reads that saw the key down and then up first made the change: the
    // tap's events, taken after them, add nothing.
    RunTimers(300);
    host.bTabHeld = true;
    const Calls read = Tick();
    EXPECT_EQ(std::count(read.begin(), read.end(), "RequestNextTechnique"), 1);
    host.bTabHeld = false;
    host.dwNow += 15;
    cycle.OnTabPollTick();
    EXPECT_EQ(host.Take(), Calls{"StopTabPoll"});
    cycle.OnTabKey({TabKey::Tab, true}, host.dwNow - 20);
    cycle.OnTabKey({TabKey::Tab, false}, host.dwNow - 2);
    EXPECT_EQ(host.Take(), (Calls{"StartTabPoll", "StopTabPoll"}));
    // Two taps 150 ms apart are one change, 250 ms apart two.
    RunTimers(300);
    TapTab(host.dwNow + 100);
    TapTab(host.dwNow + 250);
    EXPECT_EQ(RunTimers(400, host.dwNow + 90, 200), 1);
    TapTab(host.dwNow + 100);
    TapTab(host.dwNow + 350);
    EXPECT_EQ(RunTimers(500, host.dwNow + 90, 300), 2);
}

// On Windows' terms: Alt+Tab and Win+Tab are the system's hotkeys, handled
// whatever a program registers; the program in front never gets that TAB,
// while a raw-input reader and the key state still see it. A TAB with Alt
// down comes as a system key. Shift and Ctrl are no such keys: their events
// never reach the cycle, and Shift+Tab or Ctrl+Tab is a plain TAB.
TEST_F(RefreshCycleTest, TabWithAltOrAWindowsKeyDownIsTheSystemsAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(PinRedUserWithTwoChoices());
    // Times from the start of each sequence.
    const struct Case {
        const char* what;
        std::uint32_t dwKeyDown, dwKeyUp, dwTabDown, dwTabUp;
        int nChanges;
        bool bPressUnseen;
    } cases[] = {
        {"key pressed first, TAB tapped inside it", 0, 300, 100, 130, 0, false},
        {"key pressed first, released before TAB", 0, 120, 100, 250, 0, false},
        {"key pressed first, TAB held in it", 0, 1300, 100, 1200, 0, false},
        {"key pressed first, released first, TAB held on", 0, 200, 100, 900, 0, false},
        {"TAB pressed first, released first", 50, 300, 0, 200, 1, false},
        {"TAB pressed first, released after the key", 50, 100, 0, 200, 1, false},
        {"TAB held, the key pressed in the hold", 500, 1300, 0, 1200, 3, false},
        {"key pressed before its events were taken", 0, 300, 100, 130, 0, true},
    };
    for (TabKey key : {TabKey::LeftAlt, TabKey::RightAlt, TabKey::LeftWin, TabKey::RightWin}) {
        for (const Case& c : cases) {
            // Only Alt shows in TAB's own event.
            if (c.bPressUnseen && key != TabKey::LeftAlt && key != TabKey::RightAlt)
                continue;
            RunTimers(300);
            const std::uint32_t dwStart = host.dwNow + 50;
            host.systemKeyHolds = {{key, dwStart + c.dwKeyDown, dwStart + c.dwKeyUp, c.bPressUnseen}};
            host.tabTaps = {{dwStart + c.dwTabDown, dwStart + c.dwTabUp}};
            EXPECT_EQ(RunTimers(1600), c.nChanges) << c.what << ", key " << static_cast<int>(key);
        }
    }
    // A plain tap still counts after them.
    host.systemKeyHolds.clear();
    host.tabTaps = {{host.dwNow + 50, host.dwNow + 70}};
    EXPECT_EQ(RunTimers(300), 1);
}

TEST_F(RefreshCycleTest, TabIntoAnotherProgramChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(PinRedUserWithTwoChoices());
    // TAB typed into another program, held or tapped, changes nothing; its
    // key events are still taken, for a tap the moment the game comes back.
    BringToFront(false, host.dwNow + 1);
    EXPECT_EQ(RunTimers(150), 0);
    EXPECT_TRUE(host.bTabKeyEvents);
    host.bTabHeld = true;
    EXPECT_EQ(RunTimers(500), 0);
    host.bTabHeld = false;
    TapTabAfterNextTick(30);
    EXPECT_EQ(RunTimers(300), 0);
    EXPECT_EQ(Attack().techniqueChoice, 0);

    // Back to the game: a tap counts at once, a held key on the next read.
    BringToFront(true, host.dwNow + 1);
    TapTab(host.dwNow + 20);
    EXPECT_EQ(RunTimers(300), 1);
    EXPECT_EQ(Attack().techniqueChoice, 1);
    host.bTabHeld = true;
    EXPECT_EQ(RunTimers(150), 1);
    host.bTabHeld = false;
    RunTimers(300);

    // Another program comes to the front between two ticks: a tap there is
    // not the game's, whichever the thread hears of first.
    for (bool bWordFirst : {true, false}) {
        bForegroundWordFirst = bWordFirst;
        BringToFront(false, dwLastTick + 5);
        TapTab(dwLastTick + 10);
        EXPECT_EQ(RunTimers(200), 0) << bWordFirst;
        BringToFront(true, host.dwNow + 1);
        RunTimers(300);
    }
}

// On Windows' terms: the window in front changes at once on a click, and the
// platform's word of it (the foreground event, taken out of context) is queued
// with its moment for the thread that asked, as the key events are, each
// queue in its own order; the thread takes its messages on the 15.6 ms grid
// and may be busy. Under Wine a tap 10 to 60 ms after a click that brought
// the game to the front counted also when key events were only taken from
// the next tick on, so only this model shows a tap lost there.
TEST_F(RefreshCycleTest, TabTapRightAfterTheGameComesToTheFrontCountsOnce)
{
    ASSERT_NO_FATAL_FAILURE(PinRedUserWithTwoChoices());
    const struct Case {
        const char* what;
        std::int32_t nTapFromSwitch;  // the 20 ms tap's press, from the game's coming to the front
        int nChanges;
    } cases[] = {
        {"a tap 10 ms after", 10, 1},
        {"a tap 30 ms after", 30, 1},
        {"a tap 60 ms after", 60, 1},
        {"a tap into the other program just before", -25, 0},
        {"a tap into the other program released as the game comes", -20, 0},
    };
    const struct Thread {
        const char* what;
        std::int32_t nBusyFromSwitch;  // a 60 ms busy stretch from here
        bool bForegroundWordFirst;
    } threads[] = {
        {"on time", 1000, true},
        {"on time, the key events first", 1000, false},
        {"busy across the switch", -30, true},
        {"busy across the switch, the key events first", -30, false},
    };
    for (const Thread& t : threads) {
        bForegroundWordFirst = t.bForegroundWordFirst;
        for (const Case& c : cases) {
            BringToFront(false, host.dwNow + 1);
            RunTimers(300);
            // Just after a tick: the next one comes after every tap.
            const std::uint32_t dwSwitch = dwLastTick + 100 + 5;
            BringToFront(true, dwSwitch);
            TapTab(dwSwitch + c.nTapFromSwitch);
            EXPECT_EQ(RunTimers(400, dwSwitch + t.nBusyFromSwitch, 60), c.nChanges) << c.what << ", " << t.what;
        }
    }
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

TEST_F(RefreshCycleTest, TabPressWhileTheTimerSleptDoesNotCountWhenItWakes)
{
    EXPECT_EQ(Tick(), Calls{"StopTimer"});
    TapTabAfterNextTick(10);  // nothing takes the key meanwhile
    RunTimers(1000);
    cycle.SetSide(Side::Guard, PinnedUserWithChoices(2));
    EXPECT_EQ(cycle.SwapSides(), 1);
    EXPECT_EQ(host.Take(), (Calls{"Clear", "Attack", "StartTimer", "StartTabKeyEvents"}));
    dwLastTick = dwLastPoll = host.dwNow;
    EXPECT_EQ(RunTimers(300), 0);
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
    EXPECT_EQ(Tick(), (Calls{"RequestNextTechnique", "Clear", "Attack", "StartTabPoll"}));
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
