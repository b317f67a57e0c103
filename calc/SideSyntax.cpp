// The SIDE syntax of the command lines: genma:INDEX:RANK, red:INDEX or
// blue:INDEX, then :KEY=VALUE parts. Read and written only here.
#include "SideSyntax.h"

#include "GameTables.h"
#include "SideRules.h"
#include "WholeNumber.h"

#include <optional>
#include <vector>

namespace {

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

// The text of a side: the revisions that are not 0, then the row and the
// choice as the role reads them (without a role, when not 0), then the pin.
std::string TextOf(const SideState& side, std::optional<Side> role)
{
    std::string strText;
    if (side.kind == UnitKindGenma)
        strText = "genma:" + std::to_string(side.index) + ":" + std::to_string(side.rank);
    else if (IsGenmaUserKind(side.kind))
        strText = (side.kind == UnitKindRedUser ? "red:" : "blue:") + std::to_string(side.index);
    else
        return "";
    const struct {
        const char* pszKey;
        std::int32_t nValue;
    } revisions[] = {{"light", side.lightRevision}, {"ability", side.abilityRevision}, {"speed", side.speedRevision}};
    for (const auto& revision : revisions)
        if (revision.nValue != 0)
            strText += std::string(":") + revision.pszKey + "=" + std::to_string(revision.nValue);
    const bool bRow = role ? *role == Side::Guard : side.reductionRow != 0;
    const bool bChoice = role ? *role == Side::Attack && IsGenmaUserKind(side.kind) : side.techniqueChoice != 0;
    if (bRow)
        strText += ":row=" + std::to_string(side.reductionRow);
    if (bChoice)
        strText += ":choice=" + std::to_string(side.techniqueChoice);
    return strText + (side.pinned ? ":pinned=1" : "");
}

}  // namespace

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

std::string SideText(const SideState& side, Side role)
{
    return TextOf(side, role);
}

std::string SideText(const SideState& side)
{
    return TextOf(side, std::nullopt);
}

std::string PinnedTargetText(const TargetInfo& target)
{
    SideState side;
    StoreTarget(side, target, 0, true);
    return TextOf(side, std::nullopt);
}
