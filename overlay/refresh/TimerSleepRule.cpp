#include "TimerSleepRule.h"

#include "ActionList.h"

bool TabCouldChangeTechnique(const SideState& attack)
{
    if (!attack.pinned || (attack.kind != UnitKindRedUser && attack.kind != UnitKindBlueUser))
        return false;
    std::int32_t count = 0;
    return CountSelectableTechniques(attack, count) && count >= 2;
}

bool MayTimerSleep(bool bShown, bool bRightHeld, const SideState& attack)
{
    return !bShown && !bRightHeld && !TabCouldChangeTechnique(attack);
}
