// show [options] [--json]: one full redisplay of the overlay, for stored sides,
// map ranks and panel settings given on the command line, rendered from the
// text-backed labels and tables.
#include "Commands.h"

#include "GameTables.h"
#include "HeadlessOverlay.h"
#include "JsonText.h"
#include "MemoryImage.h"
#include "Utf8.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace {

const char* const ShowUsage =
    "usage: orvask-calc show [--attack SIDE] [--guard SIDE] [--red-rank N] [--blue-rank N]\n"
    "                        [--brightness N] [--attack-rank N] [--guard-rank N]\n"
    "                        [--attack-modifier N] [--guard-modifier N] [--image FILE] [--json]\n"
    "  SIDE: genma:INDEX:RANK, red:INDEX or blue:INDEX, then any of :light=N :ability=N\n"
    "        :speed=N :row=N :choice=N :pinned=0|1";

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

// The same, limited to int32.
bool ParseInt(const std::string& strText, std::int32_t& nValue)
{
    std::int64_t n = 0;
    if (!ParseInt64(strText, n) || n < INT32_MIN || n > INT32_MAX)
        return false;
    nValue = static_cast<std::int32_t>(n);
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

void PrintJsonLabel(std::ostream& out, const char* pszName, const CTextLabel& label)
{
    out << "\"" << pszName << "\": {\"text\": " << JsonText(label.GetText())
        << ", \"text_color\": " << label.GetTextColor() << ", \"back_color\": " << label.GetBackColor() << "}";
}

void PrintJsonTexts(std::ostream& out, const char* pszName, const CTextGrid& grid)
{
    out << "\"" << pszName << "\": [";
    for (int r = 0; r < grid.GetRowCount(); ++r) {
        out << (r ? ", [" : "[");
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            out << (c ? ", " : "") << JsonText(grid.GetCellText(r, c));
        out << "]";
    }
    out << "]";
}

void PrintJsonBacks(std::ostream& out, const char* pszName, const CTextGrid& grid)
{
    out << "\"" << pszName << "\": [";
    for (int r = 0; r < grid.GetRowCount(); ++r) {
        out << (r ? ", [" : "[");
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            out << (c ? ", " : "") << grid.GetCellBackColor(r, c);
        out << "]";
    }
    out << "]";
}

std::string ColorText(std::uint32_t cr)
{
    std::ostringstream os;
    os << "0x" << std::hex << std::uppercase << std::setw(6) << std::setfill('0') << cr;
    return os.str();
}

void PrintTextLabel(std::ostream& out, const char* pszName, const CTextLabel& label)
{
    out << pszName << ": " << (label.GetText().empty() ? "(empty)" : ToUtf8(label.GetText())) << "  [text "
        << ColorText(label.GetTextColor()) << " on " << ColorText(label.GetBackColor()) << "]\n";
}

// One line per row with any text; cells separated by " | ". An empty cell
// stays empty: "-" is a figure of its own (a recovery that does not exist).
void PrintTextTable(std::ostream& out, const char* pszTitle, const char* pszHeader, const CTextGrid& grid,
                    bool bMarkHighlight)
{
    out << pszTitle << "  (" << pszHeader << ")\n";
    for (int r = 0; r < grid.GetRowCount(); ++r) {
        std::string strLine;
        bool bAny = false;
        for (int c = 0; c < grid.GetColumnCount(); ++c) {
            const std::wstring& strCell = grid.GetCellText(r, c);
            bAny = bAny || !strCell.empty();
            strLine += (c ? " | " : "") + ToUtf8(strCell);
        }
        if (!bAny)
            continue;
        strLine.erase(strLine.find_last_not_of(' ') + 1);
        const bool bMarked = bMarkHighlight && grid.GetCellBackColor(r, 0) != DisplayWhite;
        out << (bMarked ? "* " : "  ") << strLine << "\n";
    }
}

struct ShowOptions {
    SideState attack, guard;
    std::int32_t redRank = 1, blueRank = 1;
    // brightness, ranks, modifiers: any number, range-checked by the overlay
    std::int64_t settings[5] = {0, 0, 0, 0, 0};
    std::string strImage;
    bool bJson = false;
    bool bHelp = false;
};

bool ParseOptions(const std::vector<std::string>& args, ShowOptions& options, std::string& strError)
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
        if (!bKnown) {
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
        if (strOption == "--attack" || strOption == "--guard") {
            std::string strWhy;
            if (!ParseSide(strValue, strOption == "--attack" ? options.attack : options.guard, strWhy)) {
                strError = strOption + " " + strValue + ": " + strWhy;
                return false;
            }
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

}  // namespace

int RunShowCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    ShowOptions options;
    std::string strError;
    if (!ParseOptions(args, options, strError)) {
        err << "orvask-calc show: " << strError << "\n" << ShowUsage << "\n";
        return ExitBadInput;
    }
    if (options.bHelp) {
        out << ShowUsage << "\n";
        return ExitOk;
    }
    CMemoryImage image;  // empty: every game read fails
    if (!options.strImage.empty() && !LoadMemoryImage(options.strImage, image, strError)) {
        err << "orvask-calc show: " << strError << "\n";
        return ExitBadInput;
    }

    CHeadlessOverlay overlay(image);
    CRefreshCycle& cycle = overlay.Cycle();
    cycle.SideOf(Side::Attack) = options.attack;
    cycle.SideOf(Side::Guard) = options.guard;
    cycle.GetMapInfo().redRank = options.redRank;
    cycle.GetMapInfo().blueRank = options.blueRank;
    try {
        // The panel's settings arrive as the overlay receives them: through
        // the range check, each followed by a redisplay; the last one stands.
        for (int s = 0; s < 5; ++s)
            cycle.ApplyRevision(static_cast<std::uint64_t>(s), static_cast<std::uint64_t>(options.settings[s]));
        cycle.RedisplayAll();
    } catch (const std::exception& e) {
        err << "orvask-calc show: " << e.what() << "\n";
        return ExitFailure;
    }

    if (options.bJson) {
        out << "{";
        PrintJsonLabel(out, "attack_label", overlay.AttackLabel());
        out << ", ";
        PrintJsonLabel(out, "guard_label", overlay.GuardLabel());
        out << ", ";
        PrintJsonTexts(out, "actions", overlay.ActionTable());
        out << ", ";
        PrintJsonTexts(out, "upper", overlay.UpperTable());
        out << ", ";
        PrintJsonBacks(out, "upper_back", overlay.UpperTable());
        out << ", ";
        PrintJsonTexts(out, "lower", overlay.LowerTable());
        out << ", ";
        PrintJsonBacks(out, "lower_back", overlay.LowerTable());
        out << "}\n";
    } else {
        PrintTextLabel(out, "attack", overlay.AttackLabel());
        PrintTextLabel(out, "guard ", overlay.GuardLabel());
        PrintTextTable(out, "actions", "name | 留 | 移 | 効", overlay.ActionTable(), false);
        PrintTextTable(out, "physical damage", "row | 前 | 斜 | 斜 | 後; * guard's row", overlay.UpperTable(), true);
        PrintTextTable(out, "magic damage", "row | 前 | 斜 | 斜 | 後; * guard's row", overlay.LowerTable(), true);
    }
    return ExitOk;
}
