#pragma once

#include "SideState.h"

#include <cstdint>

// The number of techniques TAB cycles through: the attack side's selectable
// techniques when it is a pinned genma-user with two or more of them, else 0.
std::int32_t TabTechniqueCount(const SideState& attack);

// Whether TAB can change anything: TabTechniqueCount is not 0.
bool TabCouldChangeTechnique(const SideState& attack);

// Whether the overlay's refresh timer may stop. A tick follows the cursor
// while the overlay is shown, times a held right button and polls TAB while
// it could change the technique. Only while a tick could do none of these may
// the timer sleep; the mouse hook's reports and the panel's requests wake it.
bool MayTimerSleep(bool bShown, bool bRightHeld, const SideState& attack);
