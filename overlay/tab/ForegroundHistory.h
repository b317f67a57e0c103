#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Whether the game's window or one of the pair's was the foreground window at
// a given moment of the last few changes: a key event handled late is judged
// by the window in front when it happened, not when it is handled. Times are
// on the 32-bit millisecond tick clock; they are compared as differences, so
// the counter's wrap does no harm.
class CForegroundHistory
{
public:
    // The foreground is (or became) the game's or not at dwAt. Noted in the
    // order of the moments, whatever order they are told in; a note that
    // changes nothing is not kept.
    void Note(bool bGameOrPairInFront, std::uint32_t dwAt);
    // As the latest note at or before dwAt tells; false before the first.
    bool WasGameOrPairInFront(std::uint32_t dwAt) const;

private:
    struct Entry {
        std::uint32_t dwAt;
        bool bInFront;
    };
    // Enough for the changes within a busy stretch of the overlay's thread.
    static constexpr std::size_t kKept = 16;
    std::array<Entry, kKept> m_Entries{};  // oldest first
    std::size_t m_nCount = 0;
};
