// The DPI a window is shown at, the system metrics at that DPI and the work
// area of the window's display. The per-display forms come with later
// versions of the platform; they are looked up at run time, so the programs
// still start where they are missing, and the system DPI then stands in.
#pragma once

#include "DialogGeometry.h"

#include <windows.h>

// DPI of the display the window is on; always a plausible figure.
int DpiOfWindow(HWND hWnd);
// A system metric (SM_CXEDGE, SM_CXVSCROLL, ...) at dpi.
int SystemMetricForDpi(int nIndex, int dpi);
// Work area of the display nearest the window: that display less the taskbar.
PixelRect WorkAreaOf(HWND hWnd);
// Moves the window, at its current size, the least so that it lies within
// its display's work area; it stays put when it already does.
void KeepWindowWithinWorkArea(HWND hWnd);

// rc, a client rectangle, grown to the window rectangle of a window of these
// styles (no menu) at dpi.
void AdjustWindowRectForDpi(RECT& rc, DWORD style, DWORD exStyle, int dpi);
// Keeps the platform's dialog manager out of the dialog's changes of DPI
// (where the platform offers that): the dialog answers them itself.
void TakeOverDialogDpiChanges(HWND hDlg);

// The rectangle a DPI change message points at, when lParam points at
// readable memory of this process and holds a rectangle of a plausible size.
bool ReadSuggestedRect(LPARAM lParam, RECT& rc);
// The size a question for the size at another DPI points at, when lParam
// points at writable memory of this process holding a plausible size.
SIZE* ReadDpiScaledSize(LPARAM lParam);
