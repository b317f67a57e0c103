#include "ForegroundHistory.h"

#include <gtest/gtest.h>

#include <cstdint>

// Notes come from two queues (the platform's words and the reads), so a later
// one may tell of an earlier moment.
TEST(ForegroundHistory, TellsTheWindowInFrontAtAMomentWhateverOrderTheNotesCameIn)
{
    CForegroundHistory history;
    EXPECT_FALSE(history.WasGameOrPairInFront(100));  // nothing known: not the game's
    history.Note(false, 100);
    history.Note(true, 300);
    history.Note(true, 200);  // told late
    const struct {
        std::uint32_t dwAt;
        bool bInFront;
    } moments[] = {{99, false}, {100, false}, {199, false}, {200, true}, {250, true}, {300, true}, {5000, true}};
    for (const auto& m : moments)
        EXPECT_EQ(history.WasGameOrPairInFront(m.dwAt), m.bInFront) << m.dwAt;

    // Across the tick counter's wrap.
    CForegroundHistory wrapped;
    wrapped.Note(true, 0xFFFFFFF0u);
    wrapped.Note(false, 0x10u);
    EXPECT_TRUE(wrapped.WasGameOrPairInFront(0xFFFFFFFFu));
    EXPECT_TRUE(wrapped.WasGameOrPairInFront(0x0Fu));
    EXPECT_FALSE(wrapped.WasGameOrPairInFront(0x10u));

    // Many changes: the latest ones are kept, and a note older than all of
    // them is of no use.
    CForegroundHistory busy;
    for (std::uint32_t i = 0; i < 40; ++i)
        busy.Note(i % 2 == 0, 1000 + 10 * i);
    busy.Note(true, 500);
    EXPECT_FALSE(busy.WasGameOrPairInFront(1395));
    EXPECT_TRUE(busy.WasGameOrPairInFront(1385));
    EXPECT_FALSE(busy.WasGameOrPairInFront(600));
}
