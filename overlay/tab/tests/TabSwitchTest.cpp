// The TAB rules against a model of Windows: the key state, the key events and
// the platform's word of the window in front, and the overlay's thread that
// takes them as Windows hands them out. Wine shows none of the timing: under
// it a poll of the key state saw every tap, and key events arrive as on
// Windows, so the real-input tests show only that nothing broke.
#include "TabSwitch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// TAB as Windows has it. GetAsyncKeyState's high bit tells whether it is down
// at the read; its low bit ("pressed since the last call") is always already
// taken here, by the game or any other program polling keys, and is never
// told. The key state is the whole desktop's, whichever window is in front.
// Key events (raw input) are queued for the window that takes them with the
// moment each happened; one that happens while they are not taken never
// arrives, and none arrive where the platform refused them.
class CModelledPlatform : public CTabSwitchHost
{
public:
    std::uint32_t dwNow = 1000;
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
    bool bGameInFront = true;  // the game's window or one of the pair's is the foreground window
    bool bRefusesKeyEvents = false;
    bool bKeyEvents = false;  // asked for (taken unless refused)
    bool bPoll = false;       // the held TAB's poll timer runs
    Calls calls;

    Calls Take() { return std::exchange(calls, {}); }
    bool KeyEventsArrive() const { return bKeyEvents && !bRefusesKeyEvents; }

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
    void SetTabKeyEvents(bool bOn) override
    {
        EXPECT_NE(bKeyEvents, bOn);
        bKeyEvents = bOn;
        calls.push_back(bOn ? "StartTabKeyEvents" : "StopTabKeyEvents");
    }
    void SetTabPoll(bool bOn) override
    {
        EXPECT_NE(bPoll, bOn);
        bPoll = bOn;
        calls.push_back(bOn ? "StartTabPoll" : "StopTabPoll");
    }
};

class TabSwitchTest : public ::testing::Test
{
protected:
    CModelledPlatform platform;
    CTabSwitch tab{platform, platform.dwNow};
    // Whether a tap could change the technique; the refresh cycle tells it on
    // every tick (a pinned genma-user with two or more techniques).
    bool bWanted = true;
    std::uint32_t dwLastTick = platform.dwNow;  // the refresh timer's last tick
    std::uint32_t dwLastPoll = platform.dwNow;  // the held TAB's poll's last tick
    bool bTimerAsleep = false;                  // the refresh timer is stopped
    std::uint64_t nGridTick = 0;                // the system timer's grid: tick n at n × 15.625 ms
    std::uint32_t dwNextGrid = 0;
    std::vector<std::pair<std::uint32_t, TabKeyEvent>> queuedKeys;  // key events not yet taken, with their times
    // The foreground window's changes: at each time, whether the game (or the
    // pair) comes to the front or leaves it. The platform's word of each (the
    // foreground event, taken out of context) is queued with its time, apart
    // from the key events: the thread may take either queue first.
    std::vector<std::pair<std::uint32_t, bool>> foregroundSwitches;
    std::vector<std::pair<std::uint32_t, bool>> queuedForeground;
    bool bForegroundWordFirst = true;
    bool bForegroundSilent = false;  // the platform tells nothing of the window in front

    // One refresh tick dwElapsed ms after the last: the number of changes.
    int Tick(std::uint32_t dwElapsed = 100)
    {
        platform.dwNow += dwElapsed;
        dwLastTick = platform.dwNow;
        return RefreshTick();
    }
    int RefreshTick()
    {
        const bool bChange = tab.OnRefreshTick(platform.dwNow);
        tab.SetWanted(bWanted);
        return bChange ? 1 : 0;
    }
    // Runs the overlay's thread as Windows does for dwMs, a millisecond at a
    // time. It takes its messages on the system timer's grid (15.6 ms), and
    // not at all while it is busy (a display pass, a send to the panel, the
    // game search: from dwBusyFrom for dwBusyMs); then the queued key events
    // and foreground words, each queue in order with their times, and only
    // then the timers that are due: WM_TIMER comes only when nothing else is
    // queued. The refresh tick every 100 ms, the held TAB's poll every 15 ms
    // while it runs. Answers the number of technique changes.
    int RunTimers(std::uint32_t dwMs, std::uint32_t dwBusyFrom = 0, std::uint32_t dwBusyMs = 0)
    {
        int nChanges = 0;
        for (std::uint32_t i = 0; i < dwMs; ++i) {
            const std::uint32_t dwNow = ++platform.dwNow;
            for (const auto& [dwAt, bGame] : foregroundSwitches) {
                if (dwAt == dwNow) {
                    platform.bGameInFront = bGame;
                    if (!bForegroundSilent)
                        queuedForeground.emplace_back(dwAt, bGame);
                }
            }
            QueueKeyEventsAt(dwNow);
            if (dwNow - dwBusyFrom < dwBusyMs || dwNow < dwNextGrid)
                continue;
            while (dwNextGrid <= dwNow)
                dwNextGrid = static_cast<std::uint32_t>(++nGridTick * 15625ull / 1000);
            if (bForegroundWordFirst)
                TakeForegroundWord();
            for (const auto& [dwTime, event] : std::exchange(queuedKeys, {}))
                nChanges += tab.OnKey(event, dwTime, dwNow) ? 1 : 0;
            TakeForegroundWord();
            if (!bTimerAsleep && dwNow - dwLastTick >= 100) {
                dwLastTick = dwNow;
                nChanges += RefreshTick();
            }
            if (platform.bPoll && dwNow - dwLastPoll >= 15) {
                dwLastPoll = dwNow;
                nChanges += tab.OnPollTick(dwNow) ? 1 : 0;
            }
        }
        platform.Take();
        return nChanges;
    }
    void TakeForegroundWord()
    {
        for (const auto& [dwTime, bGame] : std::exchange(queuedForeground, {}))
            tab.OnForeground(bGame, dwTime);
    }
    // The game (or the pair) comes to the front at dwAt, or another program does.
    void BringToFront(bool bGame, std::uint32_t dwAt) { foregroundSwitches.emplace_back(dwAt, bGame); }
    // A TAB tap of dwLength ms from dwDown, with its two key events.
    void TapTab(std::uint32_t dwDown, std::uint32_t dwLength = 20)
    {
        platform.tabTaps.emplace_back(dwDown, dwDown + dwLength);
    }
    // A 20 ms TAB tap phase ms after the next refresh tick: over before the
    // tick after it.
    void TapTabAfterNextTick(std::uint32_t phase) { TapTab(dwLastTick + 100 + phase); }
    // The key events of the taps and holds at dwTime, queued for the
    // overlay's window only while it takes them; a held TAB repeats its press
    // every 33 ms, as the keyboard does.
    void QueueKeyEventsAt(std::uint32_t dwTime)
    {
        if (!platform.KeyEventsArrive())
            return;
        for (const CModelledPlatform::KeyHold& hold : platform.systemKeyHolds) {
            if (dwTime == hold.dwUp || (dwTime == hold.dwDown && !hold.bPressUnseen))
                queuedKeys.emplace_back(dwTime, TabKeyEvent{hold.key, dwTime == hold.dwDown, false});
        }
        for (const auto& [dwDown, dwUp] : platform.tabTaps) {
            const bool bAlt = platform.IsAltDownAt(dwTime);
            if (dwTime == dwUp)
                queuedKeys.emplace_back(dwTime, TabKeyEvent{TabKey::Tab, false, bAlt});
            else if (dwTime == dwDown || (dwTime > dwDown + 500 && dwTime < dwUp && (dwTime - dwDown) % 33 == 0))
                queuedKeys.emplace_back(dwTime, TabKeyEvent{TabKey::Tab, true, bAlt});
        }
    }
};

TEST_F(TabSwitchTest, HeldTabChangesTheTechniqueAtMostEvery200ms)
{
    platform.bRefusesKeyEvents = true;
    platform.bTabHeld = true;  // seen by the reads alone: no key events come
    const std::uint32_t steps[] = {100, 100, 1, 100, 100, 100};
    const bool changes[] = {false, false, true, false, false, true};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Tick(steps[i]), changes[i] ? 1 : 0) << i;
        if (i == 0) {
            EXPECT_EQ(platform.Take(), (Calls{"StartTabKeyEvents", "StartTabPoll"}));
        }
    }
    // The held key's poll keeps the pace: every 200 ms and a poll, also where
    // the key events are refused.
    EXPECT_GE(RunTimers(2000), 9);
    platform.bTabHeld = false;
    EXPECT_EQ(RunTimers(100), 0);
    EXPECT_FALSE(platform.bPoll);

    // Held through its key events: the press counts at once, the keyboard's
    // own repeats add nothing to the poll's pace, the release ends it.
    platform.bRefusesKeyEvents = false;
    TapTab(platform.dwNow + 50, 2000);
    const int nHeld = RunTimers(2100);
    EXPECT_GE(nHeld, 9);
    EXPECT_LE(nHeld, 10);
    EXPECT_EQ(RunTimers(300), 0);
    EXPECT_FALSE(platform.bPoll);
}

// On Windows' terms: the key state's "pressed since the last call" bit is
// always already taken, the thread takes its messages on the 15.6 ms grid and
// may be 60 ms late. A 20 ms tap, wherever it falls, counts once: its queued
// key events carry when it happened. Where the key events are refused, only
// the reads remain, and such a tap between them is missed (the tip says so).
TEST_F(TabSwitchTest, TabTapOf20msCountsOnceWhereverItFallsAndHoweverLateItIsTaken)
{
    const auto gridAfter = [](std::uint32_t dwTime) {
        return static_cast<std::uint32_t>((dwTime * 1000ull / 15625 + 1) * 15625 / 1000);
    };
    const struct Case {
        const char* what;
        int nBusyFromTap;  // where the 60 ms late stretch starts, from the tap's press
    } cases[] = {
        {"taken on time", 1000},
        {"the whole tap inside the late stretch", -10},
        {"pressed before the stretch, released in it", 10},
        {"pressed in the stretch, released after it", -50},
        {"the whole tap inside a late stretch just begun", -20},
    };
    for (const Case& c : cases) {
        RunTimers(300);
        for (std::uint32_t phase : {0u, 3u, 7u, 11u, 15u}) {
            const std::uint32_t dwDown = gridAfter(platform.dwNow + 150) + phase;
            TapTab(dwDown);
            EXPECT_EQ(RunTimers(400, dwDown + c.nBusyFromTap, 60), 1)
                << c.what << ", " << phase << " ms after the grid";
        }
    }
    // Where the key events are refused only the reads remain: such a tap
    // between two of them is missed (the tip says so).
    platform.bRefusesKeyEvents = true;
    RunTimers(300);
    TapTabAfterNextTick(30);
    EXPECT_EQ(RunTimers(300), 0);
    platform.bRefusesKeyEvents = false;

    // Reads that saw the key down and then up first made the change: the
    // tap's events, taken after them, add nothing.
    RunTimers(300);
    platform.bTabHeld = true;
    EXPECT_EQ(Tick(), 1);
    platform.bTabHeld = false;
    platform.dwNow += 15;
    EXPECT_FALSE(tab.OnPollTick(platform.dwNow));
    EXPECT_EQ(platform.Take(), (Calls{"StartTabPoll", "StopTabPoll"}));
    EXPECT_FALSE(tab.OnKey({TabKey::Tab, true}, platform.dwNow - 20, platform.dwNow));
    EXPECT_FALSE(tab.OnKey({TabKey::Tab, false}, platform.dwNow - 2, platform.dwNow));
    EXPECT_EQ(platform.Take(), (Calls{"StartTabPoll", "StopTabPoll"}));
    // Two taps 150 ms apart are one change, 250 ms apart two.
    RunTimers(300);
    TapTab(platform.dwNow + 100);
    TapTab(platform.dwNow + 250);
    EXPECT_EQ(RunTimers(400, platform.dwNow + 90, 200), 1);
    TapTab(platform.dwNow + 100);
    TapTab(platform.dwNow + 350);
    EXPECT_EQ(RunTimers(500, platform.dwNow + 90, 300), 2);
}

// On Windows' terms: Alt+Tab and Win+Tab are the system's hotkeys, handled
// whatever a program registers; the program in front never gets that TAB,
// while a raw-input reader and the key state still see it. A TAB with Alt
// down comes as a system key. Shift and Ctrl are no such keys: their events
// never reach the rules, and Shift+Tab or Ctrl+Tab is a plain TAB.
TEST_F(TabSwitchTest, TabWithAltOrAWindowsKeyDownIsTheSystemsAndChangesNothing)
{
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
    RunTimers(300);
    for (TabKey key : {TabKey::LeftAlt, TabKey::RightAlt, TabKey::LeftWin, TabKey::RightWin}) {
        for (const Case& c : cases) {
            // Only Alt shows in TAB's own event.
            if (c.bPressUnseen && key != TabKey::LeftAlt && key != TabKey::RightAlt)
                continue;
            RunTimers(300);
            const std::uint32_t dwStart = platform.dwNow + 50;
            platform.systemKeyHolds = {{key, dwStart + c.dwKeyDown, dwStart + c.dwKeyUp, c.bPressUnseen}};
            platform.tabTaps = {{dwStart + c.dwTabDown, dwStart + c.dwTabUp}};
            EXPECT_EQ(RunTimers(1600), c.nChanges) << c.what << ", key " << static_cast<int>(key);
        }
    }
    // A plain tap still counts after them.
    platform.systemKeyHolds.clear();
    platform.tabTaps = {{platform.dwNow + 50, platform.dwNow + 70}};
    EXPECT_EQ(RunTimers(300), 1);
}

TEST_F(TabSwitchTest, TabIntoAnotherProgramChangesNothing)
{
    RunTimers(300);
    // TAB typed into another program, held or tapped, changes nothing; its
    // key events are still taken, for a tap the moment the game comes back.
    BringToFront(false, platform.dwNow + 1);
    EXPECT_EQ(RunTimers(150), 0);
    EXPECT_TRUE(platform.bKeyEvents);
    platform.bTabHeld = true;
    EXPECT_EQ(RunTimers(500), 0);
    platform.bTabHeld = false;
    TapTabAfterNextTick(30);
    EXPECT_EQ(RunTimers(300), 0);

    // Back to the game: a tap counts at once, a held key on the next read.
    BringToFront(true, platform.dwNow + 1);
    TapTab(platform.dwNow + 20);
    EXPECT_EQ(RunTimers(300), 1);
    platform.bTabHeld = true;
    EXPECT_EQ(RunTimers(150), 1);
    platform.bTabHeld = false;
    RunTimers(300);

    // Another program comes to the front between two ticks: a tap there is
    // not the game's, whichever the thread hears of first.
    for (bool bWordFirst : {true, false}) {
        bForegroundWordFirst = bWordFirst;
        BringToFront(false, dwLastTick + 5);
        TapTab(dwLastTick + 10);
        EXPECT_EQ(RunTimers(200), 0) << bWordFirst;
        BringToFront(true, platform.dwNow + 1);
        RunTimers(300);
    }
}

// On Windows' terms: the window in front changes at once on a click, and the
// platform's word of it (the foreground event, taken out of context) is queued
// with its moment for the thread that asked, as the key events are, each
// queue in its own order; the thread takes its messages on the 15.6 ms grid
// and may be busy. Under Wine a tap 10 to 60 ms after a click that brought
// the game to the front counted also when key events were only taken from
// the next tick on (its key state holds a tap for the next read), and Wine 8
// sends no foreground events at all, so only this model shows the rule.
TEST_F(TabSwitchTest, TabTapRightAfterTheGameComesToTheFrontCountsOnce)
{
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
        bool bPlatformSilent;  // no word of the change ever comes (so under Wine 8)
    } threads[] = {
        {"on time", 1000, true, false},
        {"on time, the key events first", 1000, false, false},
        {"busy across the switch", -30, true, false},
        {"busy across the switch, the key events first", -30, false, false},
        {"on time, the platform silent", 1000, true, true},
    };
    RunTimers(300);
    for (const Thread& t : threads) {
        bForegroundWordFirst = t.bForegroundWordFirst;
        bForegroundSilent = t.bPlatformSilent;
        for (const Case& c : cases) {
            BringToFront(false, platform.dwNow + 1);
            RunTimers(300);
            // Just after a tick: the next one comes after every tap.
            const std::uint32_t dwSwitch = dwLastTick + 100 + 5;
            BringToFront(true, dwSwitch);
            TapTab(dwSwitch + c.nTapFromSwitch);
            EXPECT_EQ(RunTimers(400, dwSwitch + t.nBusyFromSwitch, 60), c.nChanges) << c.what << ", " << t.what;
        }
    }
}

TEST_F(TabSwitchTest, TakenOnlyWhileWantedAndNothingQueuedBeforeCounts)
{
    // Nothing TAB could change and the refresh timer asleep: no key events,
    // so a tap then does not count once wanted again.
    bWanted = false;
    EXPECT_EQ(Tick(), 0);
    bTimerAsleep = true;
    EXPECT_FALSE(platform.bKeyEvents);
    TapTabAfterNextTick(10);
    RunTimers(1000);
    bWanted = true;
    bTimerAsleep = false;
    tab.SetWanted(true);
    EXPECT_EQ(platform.Take(), Calls{"StartTabKeyEvents"});
    dwLastTick = platform.dwNow;
    EXPECT_EQ(RunTimers(300), 0);

    // Held, then no longer wanted: the poll stops before the key events.
    platform.bTabHeld = true;
    EXPECT_EQ(Tick(), 1);
    EXPECT_TRUE(platform.bPoll);
    platform.Take();
    tab.SetWanted(false);
    EXPECT_EQ(platform.Take(), (Calls{"StopTabPoll", "StopTabKeyEvents"}));
    // Events and poll ticks queued before they stopped change nothing.
    EXPECT_FALSE(tab.OnKey({TabKey::Tab, true}, platform.dwNow + 300, platform.dwNow + 300));
    EXPECT_FALSE(tab.OnPollTick(platform.dwNow + 300));
    EXPECT_EQ(platform.Take(), Calls{});
    platform.bTabHeld = false;
}

}  // namespace
