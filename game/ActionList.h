#pragma once

#include "GameTables.h"
#include "SideState.h"

#include <cstdint>
#include <string>

// The actions of a side: its slot list with the slots filled from its own list.

// Number of actions of a side of kind 1, 2 or 3; 0 for any other side.
std::int32_t ActionCount(const SideState& side);

// The action at position nPosition; false when past the end or the side has
// no action list.
bool ActionAt(const SideState& side, std::int32_t nPosition, ActionEntry& entry);

// For a genma-user whose techniqueChoice picks one of its selectable
// techniques: true and that technique's subName.
bool SelectableTechniqueName(const SideState& side, std::wstring& strName);

// Position of technique in the genma-user side's selectable list, -1 if absent.
std::int32_t SelectablePosition(const SideState& side, std::int32_t technique);

// Number of selectable techniques of a genma-user side; false for kinds 0 and 3.
bool CountSelectableTechniques(const SideState& side, std::int32_t& count);
