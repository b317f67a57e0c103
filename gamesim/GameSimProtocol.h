#pragma once

// How tests and scripts drive a running simulator. Send the registered
// message to its window: wParam = game address, lParam = the 4-byte value.
// The result is 1 when the value was stored, 0 when the address lies outside
// the simulated memory.
constexpr const wchar_t* GameSimSetDwordMessage = L"ORVASK_GAMESIM_SET_DWORD";

// Exit codes of the simulator.
constexpr int GameSimExitOk = 0;
constexpr int GameSimExitBadArguments = 2;
constexpr int GameSimExitNoMemory = 3;   // the block does not cover the game's addresses
