#pragma once

#include "Side.h"
#include "SideState.h"
#include "TargetInfo.h"

#include <string>

// SIDE text (genma:INDEX:RANK, red:INDEX or blue:INDEX, then any of :light=N
// :ability=N :speed=N :row=N :choice=N :pinned=0|1) into a stored side; false
// with the reason on bad input.
bool ParseSide(const std::string& strText, SideState& side, std::string& strError);

// A stored side in that syntax: kind, index and a genma's rank, then the
// revisions that are not 0, then the key its role reads (an attacking
// genma-user's choice, a guard's row) and ":pinned=1" for a pinned side.
// Empty for an empty side.
std::string SideText(const SideState& side, Side role);

// The same without a role: the row and the choice when they are not 0.
std::string SideText(const SideState& side);

// A target as a pin stores it into a side (choice 0, pinned), in that syntax:
// what `show --attack` takes for the unit a decode found. Empty when the
// target holds no unit.
std::string PinnedTargetText(const TargetInfo& target);
