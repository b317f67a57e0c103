// show [options] [--json]: one full redisplay of the overlay, for stored sides,
// map ranks and panel settings given on the command line, printed from its
// frame.
#include "ShowFrame.h"

#include "Commands.h"
#include "GameTables.h"
#include "JsonText.h"
#include "MemoryImage.h"
#include "ResultDisplay.h"
#include "RevisionSettings.h"
#include "SnapshotDecoder.h"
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

void PrintJsonTitle(std::ostream& out, const char* pszName, const FrameTitle& title)
{
    out << "\"" << pszName << "\": {\"text\": " << JsonText(title.text) << ", \"text_color\": " << title.crText
        << ", \"back_color\": " << title.crBack << "}";
}

// TTexts: a table's FrameTexts.
template <class TTexts>
void PrintJsonTexts(std::ostream& out, const char* pszName, const TTexts& texts)
{
    out << "\"" << pszName << "\": [";
    for (std::size_t r = 0; r < texts.size(); ++r) {
        out << (r ? ", [" : "[");
        for (std::size_t c = 0; c < texts[r].size(); ++c)
            out << (c ? ", " : "") << JsonText(texts[r][c]);
        out << "]";
    }
    out << "]";
}

void PrintJsonBacks(std::ostream& out, const char* pszName, const FrameDamageTable& table)
{
    out << "\"" << pszName << "\": [";
    for (int r = 0; r < DamageTableRows; ++r) {
        out << (r ? ", [" : "[");
        for (int c = 0; c < DamageTableColumns; ++c)
            out << (c ? ", " : "") << table.BackColor(r);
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

void PrintTextTitle(std::ostream& out, const char* pszName, const FrameTitle& title)
{
    out << pszName << ": " << (title.text.empty() ? "(empty)" : ToUtf8(title.text)) << "  [text "
        << ColorText(title.crText) << " on " << ColorText(title.crBack) << "]\n";
}

// One line per row with any text; cells separated by " | ". An empty cell
// stays empty: "-" is a figure of its own (a recovery that does not exist).
// pHighlight: a damage table, whose highlighted row is marked.
template <class TTexts>
void PrintTextTable(std::ostream& out, const char* pszTitle, const char* pszHeader, const TTexts& texts,
                    const FrameDamageTable* pHighlight)
{
    out << pszTitle << "  (" << pszHeader << ")\n";
    for (std::size_t r = 0; r < texts.size(); ++r) {
        std::string strLine;
        bool bAny = false;
        for (std::size_t c = 0; c < texts[r].size(); ++c) {
            const std::wstring& strCell = texts[r][c];
            bAny = bAny || !strCell.empty();
            strLine += (c ? " | " : "") + ToUtf8(strCell);
        }
        if (!bAny)
            continue;
        strLine.erase(strLine.find_last_not_of(' ') + 1);
        const bool bMarked = pHighlight && pHighlight->BackColor(static_cast<int>(r)) != DisplayWhite;
        out << (bMarked ? "* " : "  ") << strLine << "\n";
    }
}

struct ShowOptions {
    SideState attack, guard;
    std::int32_t redRank = 1, blueRank = 1;
    // brightness, ranks, modifiers: any number, range-checked by the overlay
    std::int64_t settings[5] = {0, 0, 0, 0, 0};
    std::string strImage;
};

bool ParseOptions(const std::vector<std::string>& args, ShowOptions& options, ShowOutcome& outcome,
                  std::string& strError)
{
    static const char* const kSettingNames[5] = {"--brightness", "--attack-rank", "--guard-rank", "--attack-modifier",
                                                 "--guard-modifier"};
    static const char* const kOtherNames[] = {"--attack", "--guard", "--image", "--red-rank", "--blue-rank"};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& strOption = args[i];
        if (strOption == "--json") {
            outcome.bJson = true;
            continue;
        }
        if (strOption == "--help" || strOption == "-h") {
            outcome.kind = ShowOutcome::Help;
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

const char* ShowUsageText()
{
    return ShowUsage;
}

ShowOutcome RunShow(const std::vector<std::string>& args)
{
    ShowOutcome outcome;
    ShowOptions options;
    auto fail = [&outcome](ShowOutcome::Kind kind, const std::string& strWhy) {
        outcome.kind = kind;
        outcome.strError = strWhy;
        return outcome;
    };
    std::string strError;
    if (!ParseOptions(args, options, outcome, strError))
        return fail(ShowOutcome::BadInput, strError);
    if (outcome.kind == ShowOutcome::Help)
        return outcome;
    CMemoryImage image;  // empty: every game read fails
    if (!options.strImage.empty() && !LoadMemoryImage(options.strImage, image, strError)) {
        outcome.bImageError = true;  // no usage text: the command line was right
        return fail(ShowOutcome::BadInput, strError);
    }

    // The panel's settings arrive as the overlay receives them: through the
    // range check; the last one stands. The game is read once before the
    // pass, as the overlay reads it.
    RevisionSettings revision;
    for (int s = 0; s < 5; ++s)
        ApplyRevisionSetting(revision, static_cast<std::uint64_t>(s), static_cast<std::uint64_t>(options.settings[s]));
    MapInfo map;
    map.redRank = options.redRank;
    map.blueRank = options.blueRank;
    const DisplayParts parts = AllPartsOf(options.attack, options.guard);
    try {
        if (parts.Any())
            ReadMapInfo(image, map);
        outcome.frame = ComposeFrame({options.attack, options.guard, map, revision}, parts);
    } catch (const std::exception& e) {
        return fail(ShowOutcome::Failure, e.what());
    }
    return outcome;
}

void PrintFrame(std::ostream& out, const OverlayFrame& frame, bool bJson)
{
    if (bJson) {
        out << "{";
        PrintJsonTitle(out, "attack_label", frame.attackTitle);
        out << ", ";
        PrintJsonTitle(out, "guard_label", frame.guardTitle);
        out << ", ";
        PrintJsonTexts(out, "actions", frame.actions);
        out << ", ";
        PrintJsonTexts(out, "upper", frame.upper.texts);
        out << ", ";
        PrintJsonBacks(out, "upper_back", frame.upper);
        out << ", ";
        PrintJsonTexts(out, "lower", frame.lower.texts);
        out << ", ";
        PrintJsonBacks(out, "lower_back", frame.lower);
        out << "}\n";
        return;
    }
    PrintTextTitle(out, "attack", frame.attackTitle);
    PrintTextTitle(out, "guard ", frame.guardTitle);
    PrintTextTable(out, "actions", "name | 留 | 移 | 効", frame.actions, nullptr);
    PrintTextTable(out, "physical damage", "row | 前 | 斜 | 斜 | 後; * guard's row", frame.upper.texts, &frame.upper);
    PrintTextTable(out, "magic damage", "row | 前 | 斜 | 斜 | 後; * guard's row", frame.lower.texts, &frame.lower);
}

int RunShowCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const ShowOutcome outcome = RunShow(args);
    switch (outcome.kind) {
    case ShowOutcome::Help:
        out << ShowUsage << "\n";
        return ExitOk;
    case ShowOutcome::BadInput:
        err << "orvask-calc show: " << outcome.strError << "\n";
        if (!outcome.bImageError)
            err << ShowUsage << "\n";
        return ExitBadInput;
    case ShowOutcome::Failure:
        err << "orvask-calc show: " << outcome.strError << "\n";
        return ExitFailure;
    case ShowOutcome::Shown:
        break;
    }
    PrintFrame(out, outcome.frame, outcome.bJson);
    return ExitOk;
}
