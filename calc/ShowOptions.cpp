// show's command line: sides, map ranks, panel settings, an image, --json.
#include "ShowOptions.h"

#include "GameTables.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {

// A whole decimal number (optional sign) that fits in int64.
bool ParseInt64(const std::string& strText, std::int64_t& nValue)
{
    if (strText.empty() || strText.size() > 20)
        return false;
    errno = 0;
    char* pEnd = nullptr;
    const long long n = std::strtoll(strText.c_str(), &pEnd, 10);
    if (errno != 0 || *pEnd != '\0' || !(std::isdigit(static_cast<unsigned char>(strText.back()))) ||
        std::isspace(static_cast<unsigned char>(strText.front())))
        return false;
    nValue = static_cast<std::int64_t>(n);
    return true;
}

std::vector<std::string> Split(const std::string& strText, char cSeparator)
{
    std::vector<std::string> parts;
    std::string::size_type nStart = 0;
    for (;;) {
        const std::string::size_type nEnd = strText.find(cSeparator, nStart);
        parts.push_back(strText.substr(nStart, nEnd - nStart));
        if (nEnd == std::string::npos)
            return parts;
        nStart = nEnd + 1;
    }
}

// SIDE text into a stored side; false with a reason on bad input.
bool ParseSide(const std::string& strText, SideState& side, std::string& strError)
{
    const std::vector<std::string> parts = Split(strText, ':');
    side = SideState{};
    std::size_t nNext = 0;
    std::int32_t nIndex = 0;
    const std::string& strKind = parts[0];
    if (strKind == "genma") {
        std::int32_t nRank = 0;
        if (parts.size() < 3 || !ParseInt(parts[1], nIndex) || !ParseInt(parts[2], nRank)) {
            strError = "expected genma:INDEX:RANK";
            return false;
        }
        if (nIndex < 0 || nIndex >= GenmaCount) {
            strError = "genma index " + parts[1] + " is outside 0..31";
            return false;
        }
        if (nRank < 1 || nRank > GenmaLevelCount) {
            strError = "genma rank " + parts[2] + " is outside 1..5";
            return false;
        }
        side.kind = UnitKindGenma;
        side.rank = nRank;
        nNext = 3;
    } else if (strKind == "red" || strKind == "blue") {
        if (parts.size() < 2 || !ParseInt(parts[1], nIndex)) {
            strError = "expected " + strKind + ":INDEX";
            return false;
        }
        if (nIndex < 0 || nIndex >= GenmaUserCount) {
            strError = "genma-user index " + parts[1] + " is outside 0..25";
            return false;
        }
        side.kind = strKind == "red" ? UnitKindRedUser : UnitKindBlueUser;
        nNext = 2;
    } else {
        strError = "unknown unit kind '" + strKind + "' (genma, red or blue)";
        return false;
    }
    side.index = nIndex;

    for (; nNext < parts.size(); ++nNext) {
        const std::string& strPart = parts[nNext];
        const std::string::size_type nEquals = strPart.find('=');
        std::int32_t nValue = 0;
        if (nEquals == std::string::npos || !ParseInt(strPart.substr(nEquals + 1), nValue)) {
            strError = "expected KEY=NUMBER, got '" + strPart + "'";
            return false;
        }
        const std::string strKey = strPart.substr(0, nEquals);
        if (strKey == "light") {
            side.lightRevision = nValue;
        } else if (strKey == "ability") {
            side.abilityRevision = nValue;
        } else if (strKey == "speed") {
            side.speedRevision = nValue;
        } else if (strKey == "choice") {
            side.techniqueChoice = nValue;
        } else if (strKey == "row") {
            if (nValue < 0 || nValue > 4) {
                strError = "row " + std::to_string(nValue) + " is outside 0..4";
                return false;
            }
            side.reductionRow = nValue;
        } else if (strKey == "pinned") {
            if (nValue != 0 && nValue != 1) {
                strError = "pinned must be 0 or 1";
                return false;
            }
            side.pinned = nValue == 1;
        } else {
            strError = "unknown key '" + strKey + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

bool ParseInt(const std::string& strText, std::int32_t& nValue)
{
    std::int64_t n = 0;
    if (!ParseInt64(strText, n) || n < INT32_MIN || n > INT32_MAX)
        return false;
    nValue = static_cast<std::int32_t>(n);
    return true;
}

bool ParseShowOptions(const std::vector<std::string>& args, ShowOptions& options, std::string& strError,
                      const ExtraOptions* pExtra)
{
    static const char* const kSettingNames[5] = {"--brightness", "--attack-rank", "--guard-rank", "--attack-modifier",
                                                 "--guard-modifier"};
    static const char* const kOtherNames[] = {"--attack", "--guard", "--image", "--red-rank", "--blue-rank"};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& strOption = args[i];
        if (strOption == "--json") {
            options.bJson = true;
            continue;
        }
        if (strOption == "--help" || strOption == "-h") {
            options.bHelp = true;
            continue;
        }
        int nSetting = -1;
        for (int s = 0; s < 5; ++s)
            if (strOption == kSettingNames[s])
                nSetting = s;
        bool bKnown = nSetting >= 0;
        for (const char* pszName : kOtherNames)
            bKnown = bKnown || strOption == pszName;
        bool bExtra = false;
        if (pExtra)
            for (const std::string& strName : pExtra->names)
                bExtra = bExtra || strOption == strName;
        if (!bKnown && !bExtra) {
            strError =
                strOption.rfind("--", 0) == 0 ? "unknown option '" + strOption + "'" : "unexpected '" + strOption + "'";
            return false;
        }
        if (i + 1 >= args.size()) {
            strError = strOption + " needs a value";
            return false;
        }
        const std::string& strValue = args[++i];
        std::int32_t nValue = 0;
        if (bExtra) {
            std::string strWhy;
            if (!pExtra->take(strOption, strValue, strWhy)) {
                strError = strOption + " " + strValue + ": " + strWhy;
                return false;
            }
        } else if (strOption == "--attack" || strOption == "--guard") {
            const bool bAttack = strOption == "--attack";
            std::string strWhy;
            if (!ParseSide(strValue, bAttack ? options.attack : options.guard, strWhy)) {
                strError = strOption + " " + strValue + ": " + strWhy;
                return false;
            }
            (bAttack ? options.bAttackGiven : options.bGuardGiven) = true;
        } else if (strOption == "--image") {
            options.strImage = strValue;
        } else if (strOption == "--red-rank" || strOption == "--blue-rank") {
            if (!ParseInt(strValue, nValue) || nValue < 1 || nValue > UserRankCount) {
                strError = strOption + " " + strValue + ": a genma-user rank is 1..50";
                return false;
            }
            (strOption == "--red-rank" ? options.redRank : options.blueRank) = nValue;
        } else if (!ParseInt64(strValue, options.settings[nSetting])) {
            strError = strOption + " " + strValue + ": not a whole number of at most 64 bits";
            return false;
        }
    }
    return true;
}

RevisionSettings RevisionOf(const ShowOptions& options)
{
    RevisionSettings revision;
    for (int s = 0; s < 5; ++s)
        ApplyRevisionSetting(revision, static_cast<std::uint64_t>(s), static_cast<std::uint64_t>(options.settings[s]));
    return revision;
}

MapInfo MapOf(const ShowOptions& options)
{
    MapInfo map;
    map.redRank = options.redRank;
    map.blueRank = options.blueRank;
    return map;
}
