// show's command line: sides, map ranks, panel settings, an image, --json.
#include "ShowOptions.h"

#include "GameTables.h"
#include "SideSyntax.h"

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
