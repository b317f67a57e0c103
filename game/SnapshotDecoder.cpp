#include "SnapshotDecoder.h"

#include "GameTables.h"
#include "LocalTime.h"

#include <stdexcept>

const std::int32_t GenmaIdentifierTable[32] = {
    0x903ca8, 0x903cbe, 0x903cd0, 0x903ce4, 0x903cfa, 0x903d16, 0x903d2a, 0x903d42,  //  0..7
    0x903d58, 0x903d70, 0x903d86, 0x903d9c, 0x903dac, 0x903dc0, 0x903dd6, 0x903dec,  //  8..15
    0x903dfe, 0x903e14, 0x903e2c, 0x903e3e, 0x903e52, 0x903e6c, 0x903e80, 0x903e9a,  // 16..23
    0x903eac, 0x903ebe, 0x903ed2, 0x903ee4, 0x903efc, 0x903f1a, 0x903f30, 0x903f46,  // 24..31
};

namespace {

// The game's genma-user codes 0..14 are a permutation of the indices; 15..25
// map to themselves.
constexpr std::int32_t UserIndexOfLowCode[15] = {1, 0, 2, 3, 5, 4, 6, 7, 14, 8, 9, 10, 13, 11, 12};

// Wraps instead of overflowing; the game's values never come near.
std::int64_t AddTime(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

// The fields ReadMapInfo fills for one team's genma-user.
struct TeamUserFields {
    std::int32_t& user;
    std::int32_t& rank;
    UnitStats& stats;
    bool& bStatsFromGame;
};

// Reads the code and the five stats of one team's genma-user and matches its
// rank. The stats count as read only once all five are; until then the team's
// old rank stands with its table row.
bool ReadUser(CReadSource& source, std::uint32_t dwCodeAddress, std::uint32_t dwStatsAddress,
              const TeamUserFields& fields)
{
    std::int32_t code = 0;
    if (!source.ReadDword(dwCodeAddress, code)) {
        return false;
    }
    const std::int32_t index = UserIndexOfCode(code);
    if (index < 0) {
        return false;
    }
    fields.user = index;
    fields.bStatsFromGame = false;
    std::int32_t stats[5] = {};
    for (int i = 0; i < 5; ++i) {
        if (!source.ReadDword(dwStatsAddress + 4u * static_cast<std::uint32_t>(i), stats[i])) {
            return false;
        }
    }
    fields.rank = MatchUserRank(index, stats);
    fields.stats = {stats[0], stats[1], stats[2], stats[3], stats[4]};
    fields.bStatsFromGame = true;
    return true;
}

}  // namespace

std::int32_t UserIndexOfCode(std::int32_t code)
{
    if (code < 0 || code >= GenmaUserCount) {
        return -1;
    }
    return code < 15 ? UserIndexOfLowCode[code] : code;
}

std::int32_t BrightnessKindOfWord(std::int32_t word)
{
    switch (static_cast<std::uint32_t>(word) >> 16) {
    case 0x0001:
        return 0;  // 変動
    case 0x0100:
        return 1;  // 常に明るい
    case 0x0000:
        return 2;  // 常に薄明
    case 0x0200:
        return 3;  // 常に暗い
    default:
        return -1;
    }
}

std::int32_t ReductionRowOfPercent(std::int32_t percent)
{
    switch (percent) {
    case 100:
        return 0;
    case 90:
        return 1;
    case 80:
        return 2;
    case 75:
        return 3;
    case 70:
        return 4;
    default:
        return -1;
    }
}

std::int32_t GenmaIndexOfIdentifier(std::int32_t identifier)
{
    for (std::int32_t i = 0; i < GenmaCount; ++i) {
        if (GenmaIdentifierTable[i] == identifier) {
            return i;
        }
    }
    return -1;
}

std::int32_t FindUserRank(std::int32_t nUser, const UnitStats& stats)
{
    if (nUser < 0 || nUser >= GenmaUserCount) {
        return 0;
    }
    for (std::int32_t i = 0; i < UserRankCount; ++i) {
        const UnitStats& row = UserStatsTable[nUser][i];
        if (row.attack == stats.attack && row.defence == stats.defence && row.magicAttack == stats.magicAttack &&
            row.magicDefence == stats.magicDefence && row.speed == stats.speed) {
            return i + 1;
        }
    }
    return 0;
}

std::int32_t MatchUserRank(std::int32_t nUser, const std::int32_t (&stats)[5])
{
    const std::int32_t rank = FindUserRank(nUser, {stats[0], stats[1], stats[2], stats[3], stats[4]});
    return rank > 0 ? rank : 1;
}

bool ReadMapInfo(CReadSource& source, MapInfo& map)
{
    std::int32_t elapsed = 0;
    std::int32_t clock = 0;
    if (!source.ReadDword(AddrElapsedMinutes, elapsed) || !source.ReadDword(AddrClockMinutes, clock)) {
        return false;
    }
    // The in-game clock is laid onto the local calendar day 2000-01-01.
    std::int64_t base = 0;
    if (!LocalToCalendar(2000, 1, 1, 0, 0, 0, base)) {
        throw std::invalid_argument("local time of 2000-01-01 00:00:00 cannot be converted");
    }
    map.startTime = base + 60 * static_cast<std::int64_t>(clock) - 60 * static_cast<std::int64_t>(elapsed);

    std::int32_t word = 0;
    if (!source.ReadDword(AddrBrightnessWord, word)) {
        return false;
    }
    const std::int32_t brightness = BrightnessKindOfWord(word);
    if (brightness < 0) {
        return false;
    }
    map.brightnessKind = brightness;

    return ReadUser(source, AddrRedUserCode, AddrRedUserStats,
                    {map.redUser, map.redRank, map.redStats, map.redStatsFromGame}) &&
           ReadUser(source, AddrBlueUserCode, AddrBlueUserStats,
                    {map.blueUser, map.blueRank, map.blueStats, map.blueStatsFromGame});
}

bool ReadTargetInfo(CReadSource& source, const MapInfo& map, TargetInfo& target)
{
    std::int32_t elapsed = 0;
    if (!source.ReadDword(AddrElapsedMinutes, elapsed)) {
        return false;
    }
    target.time = AddTime(map.startTime, 60 * static_cast<std::int64_t>(elapsed));

    std::int32_t identifier = 0;
    if (!source.ReadDword(AddrPointedUnit, identifier)) {
        return false;
    }
    if (identifier == RedUserIdentifier) {
        target.kind = UnitKindRedUser;
        target.index = map.redUser;
    } else if (identifier == BlueUserIdentifier) {
        target.kind = UnitKindBlueUser;
        target.index = map.blueUser;
    } else if (const std::int32_t genma = GenmaIndexOfIdentifier(identifier); genma >= 0) {
        target.kind = UnitKindGenma;
        target.index = genma;
    } else {
        target.kind = UnitKindNone;
        target.index = -1;
        return true;
    }

    if (target.kind == UnitKindGenma) {
        const std::int64_t* pTime = map.brightnessKind == BrightnessVarying ? &target.time : nullptr;
        target.lightRevision = LightRevision(map.brightnessKind, pTime, target.index);
    } else {
        target.lightRevision = 0;
    }

    std::int32_t percent = 0;
    if (!source.ReadDword(AddrDamagePercent, percent)) {
        return false;
    }
    target.reductionRow = ReductionRowOfPercent(percent);
    if (target.reductionRow < 0) {
        return false;
    }

    std::int32_t flag = 0;
    target.abilityRevision = 0;
    target.speedRevision = 0;
    if (!source.ReadDword(AddrStrengthened, flag)) {
        return false;
    }
    if (flag != 0) {
        target.abilityRevision = 4;
        target.speedRevision = target.kind == UnitKindGenma ? 4 : 0;
    }
    if (!source.ReadDword(AddrWeakened, flag)) {
        return false;
    }
    if (flag != 0) {  // weakened wins over strengthened
        target.abilityRevision = -4;
        target.speedRevision = target.kind == UnitKindGenma ? -4 : 0;
    }

    std::int32_t level = 0;
    if (!source.ReadDword(AddrGenmaLevel, level)) {
        return false;
    }
    if (target.kind == UnitKindGenma) {
        if (level < 0 || level >= GenmaLevelCount) {
            return false;
        }
        target.rank = level + 1;
    } else {
        target.rank = target.kind == UnitKindRedUser ? map.redRank : map.blueRank;
    }
    return true;
}

std::int32_t LightRevision(std::int32_t brightnessKind, const std::int64_t* pTime, std::int32_t nGenma)
{
    enum Phase { Bright, Twilight, Dark };
    Phase phase = Twilight;
    switch (brightnessKind) {
    case BrightnessVarying: {
        int nHour = -1;
        if (pTime == nullptr || !LocalHourOf(*pTime, nHour)) {
            nHour = -1;
        }
        if (nHour >= 8 && nHour < 16) {
            phase = Bright;
        } else if (nHour >= 4 && nHour < 20) {
            phase = Twilight;
        } else {
            phase = Dark;
        }
        break;
    }
    case BrightnessAlwaysBright:
        phase = Bright;
        break;
    case BrightnessAlwaysTwilight:
        phase = Twilight;
        break;
    case BrightnessAlwaysDark:
        phase = Dark;
        break;
    default:
        phase = Twilight;
        break;
    }

    if (nGenma < 0 || nGenma >= GenmaCount || phase == Twilight) {
        return 0;
    }
    switch (LightTypeTable[nGenma]) {
    case 1:
        return phase == Bright ? 2 : -2;
    case 2:
        return phase == Bright ? -2 : 2;
    default:
        return 0;
    }
}
