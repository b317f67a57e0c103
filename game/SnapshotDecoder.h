#pragma once

#include "MapInfo.h"
#include "ReadSource.h"
#include "TargetInfo.h"
#include "UnitStats.h"

#include <cstdint>

// Fixed addresses of the target game's memory.
constexpr std::uint32_t AddrElapsedMinutes = 0x92f4b0;
constexpr std::uint32_t AddrClockMinutes = 0xa0e514;
constexpr std::uint32_t AddrBrightnessWord = 0x92f7ae;
constexpr std::uint32_t AddrRedUserCode = 0x907130;
constexpr std::uint32_t AddrRedUserStats = 0x90713c;  // five consecutive dwords
constexpr std::uint32_t AddrBlueUserCode = 0x90719c;
constexpr std::uint32_t AddrBlueUserStats = 0x9071a8;  // five consecutive dwords
constexpr std::uint32_t AddrPointedUnit = 0xa0eb40;
constexpr std::uint32_t AddrDamagePercent = 0xa0eb2c;
constexpr std::uint32_t AddrStrengthened = 0xa0eb74;
constexpr std::uint32_t AddrWeakened = 0xa0eb78;
constexpr std::uint32_t AddrGenmaLevel = 0xa0eb88;

// Identifiers read at AddrPointedUnit.
constexpr std::int32_t RedUserIdentifier = 0x9070e8;
constexpr std::int32_t BlueUserIdentifier = 0x907154;
extern const std::int32_t GenmaIdentifierTable[32];

// Value mappings; each returns -1 for a value it does not know.
std::int32_t UserIndexOfCode(std::int32_t code);           // code 0..25 -> genma-user index
std::int32_t BrightnessKindOfWord(std::int32_t word);      // upper 16 bits -> 0..3
std::int32_t ReductionRowOfPercent(std::int32_t percent);  // 100, 90, 80, 75, 70 -> 0..4
std::int32_t GenmaIndexOfIdentifier(std::int32_t identifier);

// Lowest rank 1..50 of genma-user nUser whose table row equals the stats; 0
// when no row does (or nUser is no genma-user).
std::int32_t FindUserRank(std::int32_t nUser, const UnitStats& stats);

// The rank match of ReadMapInfo: FindUserRank, or 1 when no row matches.
std::int32_t MatchUserRank(std::int32_t nUser, const std::int32_t (&stats)[5]);

// Reads the map-level settings (15 reads). A failed read, an unknown genma-user
// code or an unknown brightness word ends it with false; fields decoded before
// keep their new values, the rest their old ones. A team whose genma-user was
// read but not all five of its stats has its from-game flag cleared.
bool ReadMapInfo(CReadSource& source, MapInfo& map);

// Reads the pointed unit with the map read in the same refresh. True also when
// nothing is pointed at (kind 0). False on a failed read, an unknown damage
// percentage (reductionRow -1) or a genma level value outside 0..4.
bool ReadTargetInfo(CReadSource& source, const MapInfo& map, TargetInfo& target);

// Light revision +2, 0 or -2 of genma nGenma. pTime is needed only for
// BrightnessVarying (its local hour picks the phase; nullptr counts as dark).
std::int32_t LightRevision(std::int32_t brightnessKind, const std::int64_t* pTime, std::int32_t nGenma);
