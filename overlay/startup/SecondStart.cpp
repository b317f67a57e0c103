#include "SecondStart.h"

SecondStartOutcome ResolveSecondStart(CSecondStartHost& host)
{
    // Only a start with more rights than the running pair gains anything by
    // replacing it; every other second start ends at once, before it looks
    // for the running pair's windows.
    if (host.OwnElevation() != Elevation::Elevated)
        return SecondStartOutcome::EndSilently;
    // An elevated pair already reads what this start could read; a holder
    // that is not our overlay, or whose rights cannot be read, is left alone.
    if (host.LockOwnerElevation() != Elevation::Normal)
        return SecondStartOutcome::EndSilently;
    // From here on the player sees a result either way: the pair replaced,
    // or a word on why it was not.
    if (!host.AskLockOwnerToEnd())
        return SecondStartOutcome::TellAndEnd;
    return host.TakeLocks(TakeOverLocksMs) ? SecondStartOutcome::Run : SecondStartOutcome::TellAndEnd;
}
