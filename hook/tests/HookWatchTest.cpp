#include "HookWatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kNever = 0xFFFFFFFFu;

struct Span {
    std::uint32_t dwFrom = kNever, dwTo = kNever;  // offsets from the start, both ends inside
    bool Holds(std::uint32_t t) const { return dwFrom != kNever && t >= dwFrom && t <= dwTo; }
};

// A desktop checked about once a second for dwDurationMs, as Windows runs
// it: the player moves the mouse during mouse (the hook sees it while set,
// except over an elevated window, during elevated, where a hook that is not
// elevated is told nothing); keys typed during keys move no cursor; a program
// places the cursor at dwPlacedAt (no input); the cursor cannot be read
// during unreadable (secure desktop, locked session); the system drops the
// hook after the check at dwLostAt.
struct Desktop {
    Span mouse;
    Span keys;
    Span elevated;
    Span unreadable;
    std::uint32_t dwPlacedAt = kNever;
    std::uint32_t dwLostAt = kNever;
    std::uint32_t dwDurationMs = 240000;
};

// A timer runs late, never early: check k reads its tick up to 49 ms after
// k seconds, so the gap between two checks reads anywhere from 951 ms on.
std::uint32_t Lateness(std::uint32_t k)
{
    return (k * 37) % 50;
}

// Runs the watch over the desktop, its tick counter starting at dwStart;
// answers at which checks (offsets in whole seconds, as ms) it set the hook again.
std::vector<std::uint32_t> SetAgainTimes(const Desktop& d, std::uint32_t dwStart)
{
    CursorSample cursor{true, 400, 300};
    CHookWatch watch(cursor);
    bool bHookSet = true;
    std::vector<std::uint32_t> times;
    for (std::uint32_t k = 1; k * 1000 <= d.dwDurationMs; ++k) {
        const std::uint32_t t = k * 1000;
        bool bReported = false;
        if (d.mouse.Holds(t) || d.elevated.Holds(t)) {
            cursor.x += 7;  // the player moves the mouse
            bReported = bHookSet && !d.elevated.Holds(t);
        }
        if (t == d.dwPlacedAt)
            cursor.y += 100;  // SetCursorPos: the cursor jumps, no input
        CursorSample read = cursor;
        if (d.unreadable.Holds(t))
            read = CursorSample{};  // GetCursorPos failed
        if (watch.Check(dwStart + t + Lateness(k), read, bReported)) {
            bHookSet = true;
            times.push_back(t);
        }
        if (t == d.dwLostAt)
            bHookSet = false;
    }
    return times;
}

}  // namespace

// Windows terms modelled here (Wine hides some): the cursor moves only for
// mouse input and programs that place it; a hook that is not elevated sees
// nothing over an elevated window; GetCursorPos fails on the secure desktop.
TEST(HookWatch, SetsALostHookAgainWithinFiveSecondsOfTheMouseMovingWhateverCameBefore)
{
    using Times = std::vector<std::uint32_t>;
    Desktop inUse;
    inUse.mouse = {0, kNever};
    Desktop idleLost;
    idleLost.dwLostAt = 5000;
    Desktop lostInUse = inUse;
    lostInUse.dwLostAt = 10000;
    Desktop typingThenLost;  // four minutes of keys only, then the hook lost and the mouse moved
    typingThenLost.keys = {0, 240000};
    typingThenLost.dwLostAt = 239000;
    typingThenLost.mouse = {241000, kNever};
    typingThenLost.dwDurationMs = 250000;
    Desktop elevatedThenLost;  // minutes over an elevated game, then the hook lost over a normal window
    elevatedThenLost.elevated = {0, 180000};
    elevatedThenLost.dwLostAt = 185000;
    elevatedThenLost.mouse = {190000, kNever};
    elevatedThenLost.dwDurationMs = 200000;
    Times elevatedTimes;  // one new hook per four checks while it stays unseen
    for (std::uint32_t t = 4000; t <= 180000; t += 4000)
        elevatedTimes.push_back(t);
    elevatedTimes.push_back(193000);
    Desktop placedByAProgram;
    placedByAProgram.dwPlacedAt = 20000;
    placedByAProgram.mouse = {30000, kNever};
    Desktop lockedThenLost;  // the cursor unreadable while locked; the hook lost meanwhile
    lockedThenLost.mouse = {0, 10000};
    lockedThenLost.unreadable = {11000, 60000};
    lockedThenLost.dwLostAt = 30000;
    Desktop lockedThenLostThenMoved = lockedThenLost;
    lockedThenLostThenMoved.mouse = {70000, kNever};
    lockedThenLostThenMoved.dwDurationMs = 90000;

    const struct Case {
        const char* what;
        Desktop desktop;
        Times times;
    } cases[] = {
        {"mouse in use, hook kept: no churn", inUse, {}},
        {"idle desktop, hook lost: nothing to notice", idleLost, {}},
        {"hook lost while the mouse is in use: set again once, 4 s after the first unseen move", lostInUse, {14000}},
        {"minutes of typing, then the hook lost and the mouse moved: set again within 5 s", typingThenLost, {244000}},
        {"every few seconds while the cursor moves over an elevated window, then within 5 s once the hook is lost",
         elevatedThenLost, elevatedTimes},
        {"a program places the cursor: set again once, then the mouse reports", placedByAProgram, {23000}},
        {"the cursor unreadable while the session is locked: no movement", lockedThenLost, {}},
        {"the mouse moved after the unlock: the lost hook is set again within 5 s", lockedThenLostThenMoved, {73000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SetAgainTimes(c.desktop, 7), c.times) << c.what;
        EXPECT_EQ(SetAgainTimes(c.desktop, 0xFFFFFFFFu - 60000), c.times) << c.what << ", across the counter's wrap";
    }
}

TEST(HookWatch, AnEventFromTheHookEndsTheWaitAndAFailedReadKeepsTheLastPosition)
{
    CHookWatch watch(CursorSample{true, 10, 10});
    EXPECT_FALSE(watch.Check(1000, {true, 20, 10}, false));  // unseen move: the wait begins
    EXPECT_FALSE(watch.Check(2000, {true, 20, 10}, true));   // the hook speaks: no new hook
    EXPECT_FALSE(watch.Check(5000, {true, 20, 10}, false));
    EXPECT_FALSE(watch.Check(6000, {}, false));  // unreadable: no movement, position kept
    EXPECT_FALSE(watch.Check(7000, {true, 20, 10}, false));
    EXPECT_FALSE(watch.Check(8000, {true, 20, 11}, false));  // one pixel is a move
    EXPECT_FALSE(watch.Check(10499, {}, false));
    EXPECT_TRUE(watch.Check(10500, {}, false));  // the wait ran out, the cursor unread meanwhile

    // A watch that never read the cursor takes its first read as the start.
    CHookWatch blind{CursorSample{}};
    EXPECT_FALSE(blind.Check(1000, {true, 5, 5}, false));
    EXPECT_FALSE(blind.Check(9000, {true, 5, 5}, false));
}
