#pragma once

#include <windows.h>

// Under Wine without a desktop, a press on bare screen reaches no Windows
// program at all, so no low-level mouse hook sees it. On Windows the desktop
// is itself a window; this stands in for it: a screen-sized window of the test
// program that always stays at the bottom, takes the focus when clicked (so
// the wheel goes nowhere) and does nothing else. It lives for the whole run.
class CDesktopBackdrop {
public:
    static void Create();
    static HWND Window();
    // Makes it the foreground window, as a click on the desktop would, so
    // that wheel messages after a hook's look at them scroll nothing.
    static void Activate();
};
