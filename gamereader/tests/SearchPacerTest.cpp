#include "SearchPacer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// One refresh every 100 ms, each searching when the pacer lets it; the game
// appears at dwGameFrom. Returns the time of the first search that found it.
std::uint32_t RunUntilFound(std::uint32_t dwStart, std::uint32_t dwGameFrom, int& nSearches)
{
    CSearchPacer pacer;
    nSearches = 0;
    for (std::uint32_t dwNow = dwStart;; dwNow += 100) {
        pacer.BeginRefresh();
        // Several reads per refresh, each of which would search.
        for (int read = 0; read < 5; ++read) {
            if (!pacer.MaySearch(dwNow))
                continue;
            ++nSearches;
            const bool bFound = static_cast<std::int32_t>(dwNow - dwGameFrom) >= 0;
            pacer.Searched(dwNow, bFound);
            if (bFound)
                return dwNow;
        }
    }
}

}  // namespace

TEST(SearchPacer, AbsentGameIsSearchedAboutOncePerSecondAndFoundWithinASecond)
{
    struct Case {
        std::uint32_t dwStart, dwGameFrom;
        int nSearches;  // one at the start, then one per second
    };
    // The last case runs across the wrap of the tick counter.
    for (Case c : {Case{0, 0, 1}, Case{0, 50, 2}, Case{0, 2950, 4}, Case{0xFFFFF000u, 0xFFFFF000u + 2950, 4}}) {
        int nSearches = 0;
        const std::uint32_t dwFound = RunUntilFound(c.dwStart, c.dwGameFrom, nSearches);
        EXPECT_LE(static_cast<std::uint32_t>(dwFound - c.dwGameFrom), 1000u) << c.dwGameFrom;
        EXPECT_EQ(nSearches, c.nSearches) << c.dwGameFrom;
    }
}

TEST(SearchPacer, FoundGameLeavesTheNextSearchFree)
{
    CSearchPacer pacer;
    pacer.BeginRefresh();
    pacer.Searched(10, true);
    // The game closed and started again: the very next read searches.
    EXPECT_TRUE(pacer.MaySearch(10));
    pacer.Searched(10, true);
    EXPECT_TRUE(pacer.MaySearch(11));

    // It closed for good: no more searches in this refresh, nor before the interval.
    pacer.Searched(11, false);
    EXPECT_FALSE(pacer.MaySearch(5000));
    pacer.BeginRefresh();
    EXPECT_FALSE(pacer.MaySearch(11 + CSearchPacer::kDefaultIntervalMs - 1));
    EXPECT_TRUE(pacer.MaySearch(11 + CSearchPacer::kDefaultIntervalMs));
}
