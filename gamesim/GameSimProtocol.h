#pragma once

// How tests and scripts drive a running simulator. Send the registered
// message to its window: wParam = game address, lParam = the 4-byte value.
// The result is 1 when the value was stored, 0 when the address lies outside
// the simulated memory or a parameter does not fit in 32 bits (the value may
// come sign- or zero-extended: -1 and 0xFFFFFFFF store the same bytes).
constexpr const wchar_t* GameSimSetDwordMessage = L"ORVASK_GAMESIM_SET_DWORD";

// Window class of the simulator's window.
constexpr const wchar_t* GameSimWindowClass = L"OrvaskGameSimulator";

// Exit codes of the simulator.
constexpr int GameSimExitOk = 0;
constexpr int GameSimExitBadArguments = 2;
constexpr int GameSimExitNoMemory = 3;  // the block does not cover the game's addresses

// Control ids of the simulator's window, for tests that drive it the way a
// person does (select an item, type a number, tick a box).
enum GameSimControl : int {
    IdPointed = 100,  // combo: (nothing), red genma-user, blue genma-user, genma 0..31
    IdClock,          // edit: minutes
    IdElapsed,        // edit: minutes
    IdBrightness,     // combo: kinds 0..3
    IdRedCode,        // combo: codes 0..25
    IdRedRank,        // combo: ranks 1..50, writes the five stats of that rank
    IdBlueCode,
    IdBlueRank,
    IdDamage,        // combo: 100, 90, 80, 75, 70
    IdStrengthened,  // check box
    IdWeakened,      // check box
    IdLevel,         // combo: levels 1..5
};
