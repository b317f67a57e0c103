#include "TimerSleepRule.h"

#include "ActionList.h"

std::int32_t TabTechniqueCount(const SideState& attack)
{
    std::int32_t nCount = 0;
    if (!attack.pinned || !IsGenmaUserKind(attack.kind) || !CountSelectableTechniques(attack, nCount) || nCount < 2)
        return 0;
    return nCount;
}

bool TabCouldChangeTechnique(const SideState& attack)
{
    return TabTechniqueCount(attack) >= 2;
}

bool MayTimerSleep(bool bShown, bool bRightHeld, const SideState& attack)
{
    return !bShown && !bRightHeld && !TabCouldChangeTechnique(attack);
}
