// What one decode of the game's values found, as readable text or JSON. The
// decode of a memory image and the decode of the running game print alike.
#include "DecodeOutput.h"

#include "ActionResult.h"
#include "GameStatsRule.h"
#include "GameTables.h"
#include "LocalTime.h"
#include "Utf8.h"

#include <exception>
#include <ostream>

namespace {

const wchar_t* const BrightnessNames[4] = {L"変動", L"常に明るい", L"常に薄明", L"常に暗い"};

std::string TimeText(std::int64_t nTime)
{
    char szText[32];
    if (!LocalDateTimeText(nTime, szText)) {
        return "(not a local time)";
    }
    return szText;
}

std::string UserText(std::int32_t user)
{
    if (user < 0 || user >= GenmaUserCount) {
        return "none (index " + std::to_string(user) + ")";
    }
    return ToUtf8(GenmaUserName(user)) + " (genma-user " + std::to_string(user) + ")";
}

std::string Signed(std::int32_t n)
{
    return n > 0 ? "+" + std::to_string(n) : std::to_string(n);
}

// One team's genma-user stats as read from the game, with what they mean for
// the figures.
struct TeamStats {
    bool bRead;
    UnitStats stats;
    bool bMatched; // a table row of the team's genma-user holds exactly these stats
    bool bUsed;    // the team's genma-user is calculated with them instead of a row
};

TeamStats StatsOfTeam(const MapInfo& map, bool bRed)
{
    const bool bRead = bRed ? map.redStatsFromGame : map.blueStatsFromGame;
    const UnitStats& stats = bRed ? map.redStats : map.blueStats;
    const std::int32_t user = bRed ? map.redUser : map.blueUser;
    UnitStats used{};
    return {bRead, stats, bRead && FindUserRank(user, stats) > 0,
            GameStatsOfUser(map, bRed ? UnitKindRedUser : UnitKindBlueUser, user, used)};
}

std::string StatsList(const UnitStats& stats, const char* pszSeparator)
{
    std::string strList;
    for (std::int32_t n : {stats.attack, stats.defence, stats.magicAttack, stats.magicDefence, stats.speed}) {
        strList += (strList.empty() ? "" : pszSeparator) + std::to_string(n);
    }
    return strList;
}

std::string StatsJson(const char* pszTeam, const TeamStats& team)
{
    const std::string strKey = std::string("\"") + pszTeam + "Stats";
    return ", " + strKey + "\": " + (team.bRead ? "[" + StatsList(team.stats, ", ") + "]" : "null") + ", " + strKey +
           "Matched\": " + (team.bMatched ? "true" : "false");
}

std::string StatsText(const TeamStats& team)
{
    if (!team.bRead) {
        return "stats not read: the table row of the rank stands";
    }
    const std::string strStats = "stats " + StatsList(team.stats, " ") + ": ";
    if (team.bMatched) {
        return strStats + "a table row matches";
    }
    if (team.bUsed) {
        return strStats + "no table row matches, the figures use these stats";
    }
    return strStats + "impossible (outside 1..26), the table row of the rank stands";
}

void PrintJson(std::ostream& out, bool bMapOk, const MapInfo& map, bool bTargetOk, const TargetInfo& target)
{
    out << "{\"map_ok\": " << (bMapOk ? "true" : "false") << ", \"map\": {\"redUser\": " << map.redUser
        << ", \"blueUser\": " << map.blueUser << ", \"redRank\": " << map.redRank << ", \"blueRank\": " << map.blueRank
        << ", \"startTime\": " << map.startTime << ", \"brightnessKind\": " << map.brightnessKind
        << StatsJson("red", StatsOfTeam(map, true)) << StatsJson("blue", StatsOfTeam(map, false))
        << "}, \"target_ok\": " << (bTargetOk ? "true" : "false") << ", \"target\": {\"kind\": " << target.kind
        << ", \"index\": " << target.index << ", \"rank\": " << target.rank
        << ", \"lightRevision\": " << target.lightRevision << ", \"abilityRevision\": " << target.abilityRevision
        << ", \"speedRevision\": " << target.speedRevision << ", \"reductionRow\": " << target.reductionRow
        << ", \"time\": " << target.time << "}}\n";
}

void PrintText(std::ostream& out, bool bMapOk, const MapInfo& map, bool bTargetOk, const TargetInfo& target)
{
    out << "Map settings: " << (bMapOk ? "decoded" : "decode failed (fields not reached keep their defaults)")
        << "\n";
    out << "  red team  (紅組): " << UserText(map.redUser) << ", rank " << map.redRank << "\n";
    out << "    " << StatsText(StatsOfTeam(map, true)) << "\n";
    out << "  blue team (蒼組): " << UserText(map.blueUser) << ", rank " << map.blueRank << "\n";
    out << "    " << StatsText(StatsOfTeam(map, false)) << "\n";
    out << "  battle start: " << TimeText(map.startTime) << " (startTime " << map.startTime << ")\n";
    out << "  brightness: " << map.brightnessKind;
    if (map.brightnessKind >= 0 && map.brightnessKind < 4) {
        out << " " << ToUtf8(BrightnessNames[map.brightnessKind]);
    }
    out << "\n";

    out << "Pointed unit: " << (bTargetOk ? "decoded" : "decode failed") << "\n";
    switch (target.kind) {
    case UnitKindNone:
        out << "  nothing pointed at\n";
        break;
    case UnitKindRedUser:
    case UnitKindBlueUser:
        out << "  " << (target.kind == UnitKindRedUser ? "紅幻魔使い " : "蒼幻魔使い ") << UserText(target.index)
            << ", rank " << target.rank << "\n";
        break;
    default:
        out << "  genma " << ToUtf8(GenmaName(target.index)) << " (index " << target.index << "), level "
            << target.rank << "\n";
        break;
    }
    if (target.kind != UnitKindNone) {
        out << "  light revision " << Signed(target.lightRevision) << ", ability revision "
            << Signed(target.abilityRevision) << ", speed revision " << Signed(target.speedRevision) << "\n";
        out << "  damage reduction row " << target.reductionRow;
        if (target.reductionRow >= 0 && target.reductionRow < DamageRowCount) {
            out << " (" << ToUtf8(ReductionRowLabels[target.reductionRow]) << ")";
        } else {
            out << " (unknown damage percentage)";
        }
        out << "\n";
    }
    out << "  in-game time: " << TimeText(target.time) << " (time " << target.time << ")\n";
}

} // namespace

bool DecodeSnapshot(CReadSource& source, DecodedSnapshot& snapshot, std::string& strError)
{
    // The overlay's map before the game was ever read.
    snapshot = DecodedSnapshot{};
    try {
        snapshot.mapOk = ReadMapInfo(source, snapshot.map);
        snapshot.targetOk = ReadTargetInfo(source, snapshot.map, snapshot.target);
    } catch (const std::exception& e) {
        strError = e.what();
        return false;
    }
    return true;
}

void PrintSnapshot(std::ostream& out, const DecodedSnapshot& snapshot, bool bJson)
{
    if (bJson) {
        PrintJson(out, snapshot.mapOk, snapshot.map, snapshot.targetOk, snapshot.target);
    } else {
        PrintText(out, snapshot.mapOk, snapshot.map, snapshot.targetOk, snapshot.target);
    }
}
