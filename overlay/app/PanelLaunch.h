// The panel program is started as soon as the overlay knows it is the only
// instance, so that the two programs' start-ups overlap; the overlay's dialog
// binds it once both exist.
#pragma once

#include <windows.h>

// Starts ORVASK_UM.exe from the overlay's own folder. False when it could not be started.
bool LaunchPanel(PROCESS_INFORMATION& pi);

// The early start: made once by the application, taken once by the dialog.
void LaunchPanelEarly();
bool TakeEarlyPanelLaunch(PROCESS_INFORMATION& pi);
// Ends a panel started early that no dialog took, so none is left unbound.
void EndUntakenPanelLaunch();
