#pragma once

#include <cstdint>

// The game's memory, at the game's own addresses inside this program's image
// (linked at 0x400000 with a large zeroed block, as a 32-bit game would be),
// so another process reads it exactly where it would read the game.

// True when the block holds every address of the game's memory layout.
bool GameMemoryCoversLayout();

// Both fail for an address whose 4 bytes are not all inside the block.
bool SetGameDword(std::uint32_t dwAddress, std::int32_t nValue);
bool GetGameDword(std::uint32_t dwAddress, std::int32_t& nValue);
