#include "SecondStart.h"

SecondStartOutcome ResolveSecondStart(CSecondStartHost& host)
{
    // Only a start with more rights than the running pair gains anything by
    // replacing it; a start that is not elevated (or cannot tell) ends at
    // once, before it looks for the running pair's windows.
    const std::optional<ProcessRights> own = host.OwnRights();
    if (!own || !own->bElevated)
        return SecondStartOutcome::EndSilently;
    // From here on the player sees a result either way: the pair replaced,
    // or a word on why it was not.
    const std::optional<ProcessRights> owner = host.LockOwnerRights();
    if (!owner) {
        // The lock of this account's pair, elevated or not, opens from an
        // elevated start; one that does not is another account's.
        return host.LockDenied() ? SecondStartOutcome::TellPairOfAnotherAccount : SecondStartOutcome::TellPairUnknown;
    }
    // Another account's programs are not this start's to end.
    if (owner->strAccount != own->strAccount)
        return SecondStartOutcome::TellPairOfAnotherAccount;
    if (owner->bElevated)
        return SecondStartOutcome::TellPairAlreadyElevated;
    if (!host.AskLockOwnerToEnd())
        return SecondStartOutcome::TellPairDidNotEnd;
    return host.TakeLocks(TakeOverLocksMs) ? SecondStartOutcome::Run : SecondStartOutcome::TellPairDidNotEnd;
}
