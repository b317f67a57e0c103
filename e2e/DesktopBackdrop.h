#pragma once

#include <windows.h>

// Under Wine without a desktop, a press on bare screen reaches no Windows
// program at all, so no low-level mouse hook sees it. On Windows the desktop
// is itself a window; this stands in for it: a window of the test program
// that stays at the bottom, takes the focus when clicked (so the wheel goes
// nowhere) and does nothing else. It lives for the whole run.
//
// Wine raises a window's X window when it is activated but never lowers one,
// so once clicked it would cover every window mapped before (the panel, the
// simulator) for the X server, which picks the window that gets the input.
// It therefore covers only the upper left of the screen, where the tests'
// bare-desktop points lie, away from the panel's lower right corner and the
// simulator's upper right one.
constexpr RECT BackdropArea = {0, 0, 600, 500};
// Where the tests double-click, wheel and hold the right button on bare desktop.
constexpr POINT BareDesktop = {200, 150};

class CDesktopBackdrop
{
public:
    static void Create();
    static HWND Window();
    // Makes it the foreground window, as a click on the desktop would, so
    // that wheel messages after a hook's look at them scroll nothing.
    static void Activate();
};
