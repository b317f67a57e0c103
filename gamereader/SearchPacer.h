#pragma once

#include <cstdint>

// Decides when the reader may search the desktop for the game's window again.
// A search walks every top-level window and reads each visible one's
// caption, so while the game stays absent it runs at most once per refresh and
// at most once per interval; a game started later is still found within
// about one interval. A search that found the game sets no limit: a running
// game that was restarted is found again at once.
// Times are ticks of a 32-bit millisecond counter; elapsed times are unsigned
// differences, so the counter's wrap does no harm.
class CSearchPacer
{
public:
    static constexpr std::uint32_t kDefaultIntervalMs = 1000;

    explicit CSearchPacer(std::uint32_t dwIntervalMs = kDefaultIntervalMs) : m_dwIntervalMs(dwIntervalMs) {}

    // A new refresh begins.
    void BeginRefresh() { m_bRefreshSinceMiss = true; }
    bool MaySearch(std::uint32_t dwNow) const;
    // Notes a search that ran at dwNow and whether it found the game.
    void Searched(std::uint32_t dwNow, bool bFound);

private:
    std::uint32_t m_dwIntervalMs;
    bool m_bMissed = false;  // the last search did not find the game
    std::uint32_t m_dwMissedAt = 0;
    bool m_bRefreshSinceMiss = false;
};
