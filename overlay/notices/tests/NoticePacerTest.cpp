#include "NoticePacer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
constexpr std::uint32_t kRetryMs = 5000;
}

TEST(NoticePacer, TriesAtOnceThenAtMostOncePerIntervalUntilThePlayerWasReached)
{
    // Each step: the problem at that moment, whether a try is due, and (when
    // one is made) whether it reached the player.
    const struct Step {
        const char* what;
        std::uint32_t dwNow;
        bool bProblem;
        bool bDue;
        bool bReached;
    } steps[] = {
        {"no problem: nothing to tell", 0, false, false, false},
        {"the problem appears: tried at once", 100, true, true, false},
        {"held back: not on the next tick", 200, true, false, false},
        {"nor just before the interval is over", 5099, true, false, false},
        {"once it is over, again", 5100, true, true, false},
        {"the problem gone: nothing owed", 20000, false, false, false},
        {"back: the interval since the last try has passed", 20100, true, true, true},
        {"told: never again", 40000, true, false, false},
    };
    CNoticePacer pacer(kRetryMs);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(pacer.IsTryDue(step.bProblem, step.dwNow), step.bDue);
        if (step.bDue)
            pacer.OnTried(step.bReached, step.dwNow);
    }
    EXPECT_FALSE(pacer.IsOwed(true));
}

TEST(NoticePacer, KeepsItsPaceAcrossTheTickCountersWrap)
{
    CNoticePacer pacer(kRetryMs);
    const std::uint32_t dwLast = 0xFFFFFF00u;
    pacer.OnTried(false, dwLast);
    EXPECT_FALSE(pacer.IsTryDue(true, dwLast + 1000));  // wrapped past zero
    EXPECT_TRUE(pacer.IsTryDue(true, dwLast + kRetryMs));
}
