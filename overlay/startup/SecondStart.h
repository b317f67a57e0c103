// A start of the overlay that finds its single-instance lock held. As a rule
// it ends at once and without a word: the running pair goes on. One start is
// different: the overlay run as administrator while the running pair is not.
// That is what the overlay advises when an elevated game cannot be read, and
// the pair that runs without elevation can never read it; so the new start
// asks the running overlay to end (a program may send to a less privileged
// one), waits a bounded time for both programs' locks and takes their place.
#pragma once

#include <cstdint>

enum class Elevation {
    Unknown,  // could not be read: counts as neither
    Normal,
    Elevated,
};

// What the start learns of the running pair, and what it does to it.
class CSecondStartHost
{
public:
    virtual ~CSecondStartHost() = default;
    virtual Elevation OwnElevation() = 0;
    // The overlay that holds the lock: a main window of a process of this
    // same program file. Unknown when no such window is found or its
    // process's elevation cannot be read.
    virtual Elevation LockOwnerElevation() = 0;
    // Asks that overlay to end, as its panel's "終了" does. True when it
    // took the request.
    virtual bool AskLockOwnerToEnd() = 0;
    // Waits up to dwTimeoutMs in all for the overlay's lock (then held by
    // this start) and for the panel's lock to be free: the old panel ends
    // shortly after its overlay, and a new panel that found its lock taken
    // would end at once, and the new overlay with it. True when both came.
    virtual bool TakeLocks(std::uint32_t dwTimeoutMs) = 0;
};

enum class SecondStartOutcome {
    EndSilently,  // the running pair goes on
    Run,          // the running pair has ended; this start holds the lock
    TellAndEnd,   // the running pair was asked to end but did not: say so, then end
};

// How long the running pair has to end: its overlay takes its hook and
// icon down, and its panel follows within about a second. Generous for a
// machine that is busy at that moment.
constexpr std::uint32_t TakeOverLocksMs = 10000;

SecondStartOutcome ResolveSecondStart(CSecondStartHost& host);
