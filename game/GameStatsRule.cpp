#include "GameStatsRule.h"

#include "GameTables.h"
#include "SnapshotDecoder.h"
#include "TargetInfo.h"

namespace {

bool IsPossibleStat(std::int32_t n)
{
    return n >= UnitStatMin && n <= UnitStatMax;
}

}  // namespace

bool ArePossibleStats(const UnitStats& stats)
{
    return IsPossibleStat(stats.attack) && IsPossibleStat(stats.defence) && IsPossibleStat(stats.magicAttack) &&
           IsPossibleStat(stats.magicDefence) && IsPossibleStat(stats.speed);
}

bool GameStatsOfUser(const MapInfo& map, std::int32_t kind, std::int32_t index, UnitStats& stats)
{
    if (!IsGenmaUserKind(kind)) {
        return false;
    }
    const bool bRed = kind == UnitKindRedUser;
    const std::int32_t user = bRed ? map.redUser : map.blueUser;
    const UnitStats& read = bRed ? map.redStats : map.blueStats;
    if (!(bRed ? map.redStatsFromGame : map.blueStatsFromGame) || index != user || user < 0 || user >= GenmaUserCount ||
        !ArePossibleStats(read) || FindUserRank(user, read) != 0) {
        return false;
    }
    stats = read;
    return true;
}
