// What one decode of the game's values found, as readable text or JSON. The
// decode of a memory image and the decode of the running game print alike.
#include "DecodeOutput.h"

#include "ActionResult.h"
#include "GameStatsRule.h"
#include "GameTables.h"
#include "JsonText.h"
#include "LocalTime.h"
#include "SideSyntax.h"
#include "Utf8.h"

#include <exception>

namespace {

const wchar_t* const BrightnessNames[4] = {L"変動", L"常に明るい", L"常に薄明", L"常に暗い"};

// The words of the readable text, in English for developers and in Japanese
// for players (UTF-8).
struct DecodeWords {
    const char* map;
    const char* decoded;
    const char* mapFailed;
    const char* redTeam;
    const char* blueTeam;
    const char* noUser;     // followed by the index and ")"
    const char* userIndex;  // followed by the index and ")"
    const char* rank;       // ", rank " before the number
    const char* rankAfter;  // after the number
    const char* statsNotRead;
    const char* stats;
    const char* statsMatch;
    const char* statsUsed;
    const char* statsImpossible;
    const char* battleStart;
    const char* brightness;
    const char* pointed;
    const char* failed;
    const char* nothingPointed;
    const char* genma;
    const char* genmaIndex;  // followed by the index
    const char* level;       // "), level " before the number
    const char* light;
    const char* ability;
    const char* speed;
    const char* row;
    const char* unknownRow;
    const char* gameTime;
    const char* notLocalTime;
};

const DecodeWords EnglishWords = {
    "Map settings: ",
    "decoded",
    "decode failed (fields not reached keep their defaults)",
    "  red team  (紅組): ",
    "  blue team (蒼組): ",
    "none (index ",
    " (genma-user ",
    ", rank ",
    "",
    "stats not read: the table row of the rank stands",
    "stats ",
    "a table row matches",
    "no table row matches, the figures use these stats",
    "impossible (outside 1..26), the table row of the rank stands",
    "  battle start: ",
    "  brightness: ",
    "Pointed unit: ",
    "decode failed",
    "  nothing pointed at",
    "  genma ",
    " (index ",
    "), level ",
    "  light revision ",
    ", ability revision ",
    ", speed revision ",
    "  damage reduction row ",
    " (unknown damage percentage)",
    "  in-game time: ",
    "(not a local time)",
};

const DecodeWords JapaneseWords = {
    "マップ設定: ",
    "読み取り成功",
    "読み取り失敗 (届かなかった項目は初期値のまま)",
    "  紅組: ",
    "  蒼組: ",
    "なし (番号 ",
    " (幻魔使い ",
    "、",
    "段",
    "能力値は読めず、段の表の値を使います",
    "能力値 ",
    "表の段と一致",
    "表のどの段とも一致せず、この能力値で計算します",
    "ありえない値 (1..26 の外) のため、段の表の値を使います",
    "  戦闘開始: ",
    "  明るさ: ",
    "カーソルのユニット: ",
    "読み取り失敗",
    "  何も指していません",
    "  幻魔 ",
    " (番号 ",
    ")、レベル ",
    "  明るさ補正 ",
    "、能力補正 ",
    "、速さ補正 ",
    "  被ダメージの行 ",
    " (知らないダメージ率)",
    "  ゲーム内時刻: ",
    "(現地時刻にできません)",
};

std::string TimeText(std::int64_t nTime, const DecodeWords& words)
{
    char szText[32];
    if (!LocalDateTimeText(nTime, szText)) {
        return words.notLocalTime;
    }
    return szText;
}

std::string UserText(std::int32_t user, const DecodeWords& words)
{
    if (user < 0 || user >= GenmaUserCount) {
        return words.noUser + std::to_string(user) + ")";
    }
    return ToUtf8(GenmaUserName(user)) + words.userIndex + std::to_string(user) + ")";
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
    bool bMatched;  // a table row of the team's genma-user holds exactly these stats
    bool bUsed;     // the team's genma-user is calculated with them instead of a row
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

std::string StatsText(const TeamStats& team, const DecodeWords& words)
{
    if (!team.bRead) {
        return words.statsNotRead;
    }
    const std::string strStats = words.stats + StatsList(team.stats, " ") + ": ";
    if (team.bMatched) {
        return strStats + words.statsMatch;
    }
    if (team.bUsed) {
        return strStats + words.statsUsed;
    }
    return strStats + words.statsImpossible;
}

// The pointed unit as show --attack takes it, or null without one.
std::string TargetSideJson(bool bTargetOk, const TargetInfo& target)
{
    const std::string strSide = bTargetOk ? PinnedTargetText(target) : "";
    return strSide.empty() ? "null" : JsonText(strSide);
}

void PrintJson(CTextOut& out, bool bMapOk, const MapInfo& map, bool bTargetOk, const TargetInfo& target)
{
    out << "{\"map_ok\": " << (bMapOk ? "true" : "false") << ", \"map\": {\"redUser\": " << map.redUser
        << ", \"blueUser\": " << map.blueUser << ", \"redRank\": " << map.redRank << ", \"blueRank\": " << map.blueRank
        << ", \"startTime\": " << map.startTime << ", \"brightnessKind\": " << map.brightnessKind
        << StatsJson("red", StatsOfTeam(map, true)) << StatsJson("blue", StatsOfTeam(map, false))
        << "}, \"target_ok\": " << (bTargetOk ? "true" : "false") << ", \"target\": {\"kind\": " << target.kind
        << ", \"index\": " << target.index << ", \"rank\": " << target.rank
        << ", \"lightRevision\": " << target.lightRevision << ", \"abilityRevision\": " << target.abilityRevision
        << ", \"speedRevision\": " << target.speedRevision << ", \"reductionRow\": " << target.reductionRow
        << ", \"time\": " << target.time << "}, \"target_side\": " << TargetSideJson(bTargetOk, target) << "}\n";
}

void PrintText(CTextOut& out, bool bMapOk, const MapInfo& map, bool bTargetOk, const TargetInfo& target,
               const DecodeWords& w)
{
    out << w.map << (bMapOk ? w.decoded : w.mapFailed) << "\n";
    out << w.redTeam << UserText(map.redUser, w) << w.rank << map.redRank << w.rankAfter << "\n";
    out << "    " << StatsText(StatsOfTeam(map, true), w) << "\n";
    out << w.blueTeam << UserText(map.blueUser, w) << w.rank << map.blueRank << w.rankAfter << "\n";
    out << "    " << StatsText(StatsOfTeam(map, false), w) << "\n";
    out << w.battleStart << TimeText(map.startTime, w) << " (startTime " << map.startTime << ")\n";
    out << w.brightness << map.brightnessKind;
    if (map.brightnessKind >= 0 && map.brightnessKind < 4) {
        out << " " << ToUtf8(BrightnessNames[map.brightnessKind]);
    }
    out << "\n";

    out << w.pointed << (bTargetOk ? w.decoded : w.failed) << "\n";
    switch (target.kind) {
    case UnitKindNone:
        out << w.nothingPointed << "\n";
        break;
    case UnitKindRedUser:
    case UnitKindBlueUser:
        out << "  " << (target.kind == UnitKindRedUser ? "紅幻魔使い " : "蒼幻魔使い ") << UserText(target.index, w)
            << w.rank << target.rank << w.rankAfter << "\n";
        break;
    default:
        out << w.genma << ToUtf8(GenmaName(target.index)) << w.genmaIndex << target.index << w.level << target.rank
            << "\n";
        break;
    }
    if (target.kind != UnitKindNone) {
        out << w.light << Signed(target.lightRevision) << w.ability << Signed(target.abilityRevision) << w.speed
            << Signed(target.speedRevision) << "\n";
        out << w.row << target.reductionRow;
        if (target.reductionRow >= 0 && target.reductionRow < DamageRowCount) {
            out << " (" << ToUtf8(ReductionRowLabels[target.reductionRow]) << ")";
        } else {
            out << w.unknownRow;
        }
        out << "\n";
    }
    out << w.gameTime << TimeText(target.time, w) << " (time " << target.time << ")\n";
}

}  // namespace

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

void PrintSnapshot(CTextOut& out, const DecodedSnapshot& snapshot, DecodeForm form)
{
    if (form == DecodeForm::Json) {
        PrintJson(out, snapshot.mapOk, snapshot.map, snapshot.targetOk, snapshot.target);
    } else {
        PrintText(out, snapshot.mapOk, snapshot.map, snapshot.targetOk, snapshot.target,
                  form == DecodeForm::Japanese ? JapaneseWords : EnglishWords);
    }
}
