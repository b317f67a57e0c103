#include "HookWatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kNever = 0xFFFFFFFFu;

// A desktop checked once a second for dwDurationMs. The mouse is in use
// between dwMouseFrom and dwMouseTo, keys are typed between dwKeysFrom and
// dwKeysTo (offsets from the start); the system drops the hook after the
// check at dwLostAt. The mouse's events reach the hook while it is set.
struct Desktop {
    std::uint32_t dwMouseFrom = kNever, dwMouseTo = kNever;
    std::uint32_t dwKeysFrom = kNever, dwKeysTo = kNever;
    std::uint32_t dwLostAt = kNever;
    std::uint32_t dwDurationMs = 240000;
};

bool Within(std::uint32_t t, std::uint32_t dwFrom, std::uint32_t dwTo)
{
    return dwFrom != kNever && t >= dwFrom && (dwTo == kNever || t <= dwTo);
}

// Runs the watch over the desktop; answers when (offsets) it set the hook again.
std::vector<std::uint32_t> SetAgainTimes(const Desktop& d, std::uint32_t dwStart)
{
    std::uint32_t dwLastInput = dwStart - 5000;
    CHookWatch watch(dwLastInput);
    bool bHookSet = true;
    std::vector<std::uint32_t> times;
    for (std::uint32_t t = 1000; t <= d.dwDurationMs; t += 1000) {
        const bool bMouse = Within(t, d.dwMouseFrom, d.dwMouseTo);
        if (bMouse || Within(t, d.dwKeysFrom, d.dwKeysTo))
            dwLastInput = dwStart + t - 10;
        if (watch.Check(dwStart + t, dwLastInput, bMouse && bHookSet)) {
            bHookSet = true;
            times.push_back(t);
        }
        if (t == d.dwLostAt)
            bHookSet = false;
    }
    return times;
}

}  // namespace

TEST(HookWatch, SetsTheHookAgainWhenInputGoesUnreportedAndPacesKeyOnlyInput)
{
    using Times = std::vector<std::uint32_t>;
    const struct Case {
        const char* what;
        Desktop desktop;
        Times times;
    } cases[] = {
        {"mouse in use, hook kept", {0, kNever}, {}},
        {"idle desktop, hook lost", {kNever, kNever, kNever, kNever, 0}, {}},
        {"hook lost while the mouse is in use: set again 3 s after the first unseen input, once",
         {0, kNever, kNever, kNever, 10000},
         {14000}},
        {"hook lost on an idle desktop, then one click", {20000, 20000, kNever, kNever, 5000}, {23000}},
        {"typing without the mouse: the wait doubles up to a minute",
         {kNever, kNever, 0, kNever},
         {4000, 11000, 24000, 49000, 98000, 159000, 220000}},
        {"typing, then the mouse again brings the first wait back for a hook lost later",
         {100000, kNever, 0, 100000, 150000},
         {4000, 11000, 24000, 49000, 98000, 154000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SetAgainTimes(c.desktop, 7), c.times) << c.what;
        EXPECT_EQ(SetAgainTimes(c.desktop, 0xFFFF0000u), c.times) << c.what << ", across the counter's wrap";
    }
}

TEST(HookWatch, LastInputTimeThatGoesBackCountsAsInput)
{
    // Input that supplies its own time may leave the last input time lower than before.
    CHookWatch watch(5000);
    EXPECT_FALSE(watch.Check(6000, 4000, false));
    EXPECT_FALSE(watch.Check(8000, 4000, false));
    EXPECT_TRUE(watch.Check(9000, 4000, false));
    EXPECT_EQ(watch.WaitMs(), 2 * CHookWatch::kFirstWaitMs);
    // An event from the hook ends the doubling.
    EXPECT_FALSE(watch.Check(10000, 4000, true));
    EXPECT_EQ(watch.WaitMs(), CHookWatch::kFirstWaitMs);
}
