#pragma once

#include <windows.h>

#include <functional>

// Input and messages cross process and X server boundaries, so every check of
// their effect polls: long enough for a busy machine, short enough to fail.
constexpr DWORD DefaultDeadlineMs = 8000;

// Polls done() until it holds or the deadline passes, pumping this thread's
// messages between polls. True when done() held.
bool WaitFor(const std::function<bool()>& done, DWORD dwDeadlineMs = DefaultDeadlineMs);

// Polls holds() for the whole duration, pumping this thread's messages
// between polls: for a state that must stay as it is while something that
// should change nothing runs. False as soon as holds() fails.
bool HoldsFor(const std::function<bool()>& holds, DWORD dwDurationMs);

// Dispatches whatever this thread's queue holds.
void PumpMessages();
