#pragma once

#include <windows.h>

// Starts the X input tool with the given arguments ("click 5"): real input
// on the X display, seen by Wine as from the mouse. Returns the process
// handle (the caller closes it), or nullptr when it could not start.
HANDLE StartXdotool(const wchar_t* szArguments);
// Runs it and waits for its process handle; under Wine that handle may
// signal before the tool has sent its input. False when it could not start.
bool RunXdotool(const wchar_t* szArguments);
