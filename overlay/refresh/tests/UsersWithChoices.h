/*
 * Lets tests pick a genma-user by number of techniques instead of a fixed index.
 */
#pragma once

#include "ActionList.h"
#include "GameTables.h"

#include <cstdint>

// The first genma-user with exactly nWanted selectable techniques, or -1.
inline int UserWithSelectableCount(std::int32_t nWanted)
{
    for (int user = 0; user < GenmaUserCount; ++user) {
        SideState side;
        side.kind = UnitKindRedUser;
        side.index = user;
        std::int32_t count = 0;
        // A user whose count fails is skipped, even when nWanted is 0.
        if (CountSelectableTechniques(side, count) && count == nWanted)
            return user;
    }
    return -1;
}
