// The panel program is started as soon as the overlay knows it is the only
// instance, so that the two programs' start-ups overlap; the overlay's dialog
// binds it once both exist.
#pragma once

#include "Handle.h"

#include <windows.h>

// A started panel: its process, owned, and the process's id.
struct PanelProcess {
    CHandle process;
    DWORD dwProcessId = 0;
};

// Starts ORVASK_UM.exe from the overlay's own folder. False when it could not be started.
bool LaunchPanel(PanelProcess& panel);

// The early start: made once by the application, taken once by the dialog.
void LaunchPanelEarly();
bool TakeEarlyPanelLaunch(PanelProcess& panel);
// Ends a panel started early that no dialog took, so none is left unbound.
void EndUntakenPanelLaunch();
