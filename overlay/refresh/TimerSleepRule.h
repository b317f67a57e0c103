#pragma once

#include "SideState.h"

// Whether TAB can change anything: the attack side is a pinned genma-user
// with two or more techniques to choose from.
bool TabCouldChangeTechnique(const SideState& attack);

// Whether the overlay's refresh timer may stop. A tick follows the cursor
// while the overlay is shown, times a held right button and polls TAB while
// it could change the technique. Only while a tick could do none of these may
// the timer sleep; the mouse hook's reports and the panel's requests wake it.
bool MayTimerSleep(bool bShown, bool bRightHeld, const SideState& attack);
