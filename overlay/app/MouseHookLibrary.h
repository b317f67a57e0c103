// The mouse hook library, GlobalMouseHook.dll, loaded by its full path from
// the overlay's own folder: never found by the search order (which would also
// take a file of that name from the current directory or the PATH), and not
// imported, so that a missing or broken library leaves the overlay running
// and telling the player, rather than the system refusing to start it.
#pragma once

#include <windows.h>

// Loads the library on first use and installs its hook for hWnd
// (InstallGlobalMouseHook); false when the library cannot be loaded, lacks
// the export, or the hook could not be set.
bool InstallMouseHookBesideOverlay(HWND hWnd);
// UnInstallGlobalMouseHook; harmless when the library was never loaded.
void UnInstallMouseHookBesideOverlay();
