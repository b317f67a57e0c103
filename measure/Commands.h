#pragma once

// The probe's commands; each takes the arguments after its name and returns
// the exit code (0 measured, 1 failed, 2 bad arguments).
int StartToBound(int argc, wchar_t** argv);      // OVERLAY_EXE RUNS
int PointCycle(int argc, wchar_t** argv);        // SECONDS INTERVAL_MS
int EventLatency(int argc, wchar_t** argv);      // EVENTS
int HookCallbackTime(int argc, wchar_t** argv);  // HOOK_DLL EVENTS
int WorkingSet(int argc, wchar_t** argv);        // EXE...
int StartToWindow(int argc, wchar_t** argv);     // EXE RUNS
int PointerDelay(int argc, wchar_t** argv);      // EVENTS
int HungWindow(int argc, wchar_t** argv);        // SECONDS
int OverlayAnswer(int argc, wchar_t** argv);     // SECONDS
int PointAtCommand(int argc, wchar_t** argv);    // genma-a|red-user
int Foreground(int argc, wchar_t** argv);        // [game]

// Where the game points: the simulator's pointed-unit identifier.
constexpr unsigned kPointedUnitAddress = 0xa0eb40;
// Two genma with different names (genma 0 and genma 8): pointing from one to
// the other always changes what the overlay shows.
constexpr unsigned kGenmaA = 0x903ca8;
constexpr unsigned kGenmaB = 0x903d58;
// The red genma-user; in the example battle he has techniques to choose from.
constexpr unsigned kRedUser = 0x9070e8;

// Sets the pointed unit in the running simulator; false when there is none.
bool PointAt(unsigned identifier);
