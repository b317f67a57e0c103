// A start of the overlay that finds its single-instance lock held. A start
// that is not elevated ends at once and without a word: the running pair goes
// on. A start as administrator is one the player asked for on purpose (the
// overlay advises it when an elevated game cannot be read), so it never ends
// unseen. Beside a pair of the same account running without elevation, which
// can never read that game, it asks the running overlay to end (a program may
// send to a less privileged one), waits a bounded time for both programs'
// locks and takes their place. Beside any other pair it tells the player why
// it does not run, and leaves that pair alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What a process's access token says of it.
struct ProcessRights {
    std::string strAccount;  // the user's security identifier, byte for byte
    bool bElevated = false;
};

// What the start learns of the running pair, and what it does to it.
class CSecondStartHost
{
public:
    virtual ~CSecondStartHost() = default;
    // Empty when this process's own token cannot be read.
    virtual std::optional<ProcessRights> OwnRights() = 0;
    // The overlay that holds the lock: a main window of a process of this
    // same program file. Empty when no such window is found, or its process
    // or that process's token cannot be opened (another account's token opens
    // only with the debug privilege enabled, which the overlay never does).
    virtual std::optional<ProcessRights> LockOwnerRights() = 0;
    // Whether the lock exists but this process may not open it at all
    // (ERROR_ACCESS_DENIED): its holder's account, or a holder of higher
    // integrity, does not grant it.
    virtual bool LockDenied() = 0;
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
    EndSilently,  // not elevated: the running pair goes on
    Run,          // the running pair has ended; this start holds the lock
    // Elevated, and not run: the player is told why, then the start ends.
    TellPairDidNotEnd,         // asked to end, it did not in time (or did not answer)
    TellPairAlreadyElevated,   // the running pair already has the rights this start has
    TellPairOfAnotherAccount,  // the running pair is another Windows account's
    TellPairUnknown,           // the running pair's account and rights cannot be read
};

// How long the running pair has to end: its overlay takes its hook and
// icon down, and its panel follows within about a second. Generous for a
// machine that is busy at that moment.
constexpr std::uint32_t TakeOverLocksMs = 10000;

SecondStartOutcome ResolveSecondStart(CSecondStartHost& host);
