#pragma once

#include "SideState.h"

// Whether the overlay's refresh timer may stop. A tick follows the cursor
// while the overlay is shown, times a held right button and polls TAB, which
// changes the technique of a pinned genma-user attack side that has two or
// more to choose from. Only while a tick could do none of these may the timer
// sleep; the mouse hook's reports and the panel's requests wake it.
bool MayTimerSleep(bool bShown, bool bRightHeld, const SideState& attack);
