// Session lock and unlock notices for the hook's hidden window, through the
// system's wtsapi32.dll taken from the system folder at run time (it is not
// a "known DLL": imported, a file of its name beside the programs would be
// loaded instead). Without the library the window simply hears no such
// notice, and the hook's own watch still sets the hook again when needed.
#pragma once

#include <windows.h>

// WTSRegisterSessionNotification for this session; false when not registered.
bool RegisterSessionNotifications(HWND hWnd);
// WTSUnRegisterSessionNotification; harmless when never registered.
void UnRegisterSessionNotifications(HWND hWnd);
