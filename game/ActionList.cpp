#include "ActionList.h"

namespace {

bool IsUser(const SideState& side)
{
    return IsGenmaUserKind(side.kind) && side.index >= 0 && side.index < GenmaUserCount;
}

bool IsGenma(const SideState& side)
{
    return side.kind == UnitKindGenma && side.index >= 0 && side.index < GenmaCount;
}

// Calls visit(entry) for every action of the side in list order until it
// returns false. A side without an action list visits nothing.
template <typename Visit>
void WalkActions(const SideState& side, Visit visit)
{
    if (IsGenma(side)) {
        for (const ActionEntry& slot : GenmaActionSlots) {
            if (slot.technique == SlotOwnFirst) {
                for (const ActionEntry& own : GenmaOwnActions[side.index]) {
                    if (own.technique == TechniqueEnd) {
                        break;
                    }
                    if (!visit(own)) {
                        return;
                    }
                }
            } else if (!visit(slot)) {
                return;
            }
        }
    } else if (IsUser(side)) {
        const ActionEntry(&own)[4] = UserOwnActions[side.index];
        for (const ActionEntry& slot : UserActionSlots) {
            if (slot.technique == SlotOwnFirst) {
                if (!visit(own[0])) {
                    return;
                }
            } else if (slot.technique == SlotOwnFurther) {
                for (int i = 1; i < 4 && own[i].technique != TechniqueEnd; ++i) {
                    if (!visit(own[i])) {
                        return;
                    }
                }
            } else if (!visit(slot)) {
                return;
            }
        }
    }
}

// The genma-user's selectable techniques: its slots without slot 88, with
// slot 99 expanded, keeping the magic damage techniques.
template <typename Visit>
void WalkSelectable(const SideState& side, Visit visit)
{
    if (!IsUser(side)) {
        return;
    }
    const ActionEntry(&own)[4] = UserOwnActions[side.index];
    for (const ActionEntry& slot : UserActionSlots) {
        if (slot.technique == SlotOwnFirst) {
            continue;
        }
        if (slot.technique == SlotOwnFurther) {
            for (int i = 1; i < 4 && own[i].technique != TechniqueEnd; ++i) {
                if (IsSelectableTechnique(own[i].technique) && !visit(own[i].technique)) {
                    return;
                }
            }
        } else if (IsSelectableTechnique(slot.technique) && !visit(slot.technique)) {
            return;
        }
    }
}

}  // namespace

std::int32_t ActionCount(const SideState& side)
{
    std::int32_t count = 0;
    WalkActions(side, [&](const ActionEntry&) {
        ++count;
        return true;
    });
    return count;
}

bool ActionAt(const SideState& side, std::int32_t nPosition, ActionEntry& entry)
{
    if (nPosition < 0) {
        return false;
    }
    bool bFound = false;
    std::int32_t position = 0;
    WalkActions(side, [&](const ActionEntry& action) {
        if (position++ == nPosition) {
            entry = action;
            bFound = true;
            return false;
        }
        return true;
    });
    return bFound;
}

bool SelectableTechniqueName(const SideState& side, std::wstring& strName)
{
    bool bFound = false;
    std::int32_t position = 0;
    WalkSelectable(side, [&](std::int32_t technique) {
        if (position++ == side.techniqueChoice) {
            strName = TechniqueTable[technique].subName;
            bFound = true;
            return false;
        }
        return true;
    });
    return bFound;
}

std::int32_t SelectablePosition(const SideState& side, std::int32_t technique)
{
    std::int32_t found = -1;
    std::int32_t position = 0;
    WalkSelectable(side, [&](std::int32_t selectable) {
        if (selectable == technique) {
            found = position;
            return false;
        }
        ++position;
        return true;
    });
    return found;
}

bool CountSelectableTechniques(const SideState& side, std::int32_t& count)
{
    count = 0;
    if (!IsUser(side)) {
        return false;
    }
    WalkSelectable(side, [&](std::int32_t) {
        ++count;
        return true;
    });
    return true;
}
