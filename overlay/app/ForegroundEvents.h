// Tells the overlay at once when a window comes to the front, with the moment
// it did: the platform's foreground event, taken out of context (no library
// goes into any other program; the events come through this thread's
// messages).
#pragma once

#include <windows.h>

// What is told: the window now in front and when it came there, on the
// GetTickCount clock.
using ForegroundListener = void (*)(void* pContext, HWND hForeground, DWORD dwEventTime);

// From now until StopForegroundEvents, on this thread; one listener per
// process. False when the platform refused.
bool StartForegroundEvents(ForegroundListener listener, void* pContext);
void StopForegroundEvents();
