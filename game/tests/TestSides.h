#pragma once

#include "SideState.h"

#include <cstdint>

// A side of the given kind, index and level; everything else as a fresh side.
inline SideState Side(std::int32_t kind, std::int32_t index, std::int32_t rank)
{
    SideState side;
    side.kind = kind;
    side.index = index;
    side.rank = rank;
    return side;
}
