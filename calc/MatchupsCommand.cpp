// matchups (--attack SIDE | --guard SIDE) [options] [--json]: one side fixed
// against every genma and every genma-user of one team, each row the best
// damage action of that pair, ranked by one attack direction.
#include "MatchupsTable.h"

#include "Commands.h"
#include "GameTables.h"
#include "JsonText.h"
#include "MemoryImage.h"
#include "ResultDisplay.h"
#include "ShowOptions.h"
#include "SnapshotDecoder.h"
#include "Utf8.h"

#include <algorithm>
#include <exception>

namespace {

const wchar_t* const DirectionNames[DirectionCount] = {L"前", L"斜", L"斜", L"後"};

struct MatchupsOptions {
    MatchupRoster roster;
    std::int32_t direction = 0;
};

bool TakeRange(const std::string& strValue, std::int32_t nMin, std::int32_t nMax, std::int32_t& nValue,
               std::string& strError)
{
    if (!ParseInt(strValue, nValue) || nValue < nMin || nValue > nMax) {
        strError = "expected " + std::to_string(nMin) + ".." + std::to_string(nMax);
        return false;
    }
    return true;
}

bool TakeMatchupsOption(MatchupsOptions& options, const std::string& strOption, const std::string& strValue,
                        std::string& strError)
{
    if (strOption == "--level")
        return TakeRange(strValue, 1, GenmaLevelCount, options.roster.level, strError);
    if (strOption == "--row")
        return TakeRange(strValue, 0, DamageRowCount - 1, options.roster.reductionRow, strError);
    if (strOption == "--direction")
        return TakeRange(strValue, 0, DirectionCount - 1, options.direction, strError);
    if (strValue == "red" || strValue == "blue") {  // --team
        options.roster.userKind = strValue == "red" ? UnitKindRedUser : UnitKindBlueUser;
        return true;
    }
    strError = "expected red or blue";
    return false;
}

// Columns a text takes in a terminal: two for the wide (CJK and full-width)
// characters, one for the rest, half-width katakana included.
std::size_t TerminalWidth(const std::wstring& strText)
{
    std::size_t nWidth = 0;
    for (wchar_t c : strText) {
        const bool bWide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
        nWidth += bWide ? 2 : 1;
    }
    return nWidth;
}

std::string Padded(const std::wstring& strText, std::size_t nWidth)
{
    const std::size_t nUsed = TerminalWidth(strText);
    return ToUtf8(strText) + std::string(nWidth > nUsed ? nWidth - nUsed : 0, ' ');
}

std::wstring CellsText(const MatchupRow& row)
{
    if (!row.hasFigure)
        return L"";
    std::wstring strText;
    for (std::size_t c = 0; c < row.cells.size(); ++c)
        strText += (c ? L" | " : L"") + row.cells[c];
    return strText;
}

void PrintJson(CTextOut& out, const MatchupsOutcome& outcome)
{
    const Side rosterRole = outcome.fixedRole == Side::Attack ? Side::Guard : Side::Attack;
    out << "{\"fixed\": \"" << (outcome.fixedRole == Side::Attack ? "attack" : "guard")
        << "\", \"direction\": " << outcome.direction << ", \"rows\": [";
    for (std::size_t r = 0; r < outcome.rows.size(); ++r) {
        const MatchupRow& row = outcome.rows[r];
        out << (r ? ", " : "") << "{\"side\": " << JsonText(SideText(row.side, rosterRole))
            << ", \"title\": " << JsonText(row.title)
            << ", \"action\": " << (row.hasFigure ? JsonText(row.actionName) : "null") << ", \"cells\": [";
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            out << (c ? ", " : "") << JsonText(row.cells[c]);
        out << "], \"value\": " << (row.hasFigure ? std::to_string(row.value) : "null") << "}";
    }
    out << "]}\n";
}

void PrintText(CTextOut& out, const MatchupsOutcome& outcome)
{
    const bool bFixedAttack = outcome.fixedRole == Side::Attack;
    const Side rosterRole = bFixedAttack ? Side::Guard : Side::Attack;
    out << (bFixedAttack ? "guards against the attacker " : "attackers against the guard ")
        << ToUtf8(outcome.fixedTitle) << ", ranked by the guard's row from "
        << ToUtf8(DirectionNames[outcome.direction]) << " (direction " << outcome.direction << ")\n";
    std::size_t nTitle = TerminalWidth(L"unit"), nAction = TerminalWidth(L"action"), nCells = 0;
    for (const MatchupRow& row : outcome.rows) {
        nTitle = std::max(nTitle, TerminalWidth(row.title));
        nAction = std::max(nAction, TerminalWidth(row.actionName));
        nCells = std::max(nCells, TerminalWidth(CellsText(row)));
    }
    const std::wstring strHeader = L"前 | 斜 | 斜 | 後";
    nCells = std::max(nCells, TerminalWidth(strHeader));
    out << "figure  " << Padded(L"unit", nTitle) << "  " << Padded(L"action", nAction) << "  "
        << Padded(strHeader, nCells) << "  side\n";
    for (const MatchupRow& row : outcome.rows) {
        const std::string strValue = row.hasFigure ? std::to_string(row.value) : "-";
        out << std::string(6 - std::min<std::size_t>(6, strValue.size()), ' ') << strValue << "  "
            << Padded(row.title, nTitle) << "  " << Padded(row.hasFigure ? row.actionName : L"-", nAction) << "  "
            << Padded(CellsText(row), nCells) << "  " << SideText(row.side, rosterRole) << "\n";
    }
}

}  // namespace

MatchupsOutcome RunMatchups(const std::vector<std::string>& args)
{
    MatchupsOutcome outcome;
    auto fail = [&outcome](MatchupsOutcome::Kind kind, const std::string& strWhy) {
        outcome.kind = kind;
        outcome.strError = strWhy;
        return outcome;
    };
    ShowOptions options;
    MatchupsOptions matchups;
    ExtraOptions extra;
    extra.names = {"--level", "--team", "--row", "--direction"};
    extra.take = [&matchups](const std::string& strOption, const std::string& strValue, std::string& strWhy) {
        return TakeMatchupsOption(matchups, strOption, strValue, strWhy);
    };
    std::string strError;
    const bool bParsed = ParseShowOptions(args, options, strError, &extra);
    outcome.bJson = options.bJson;
    if (!bParsed)
        return fail(MatchupsOutcome::BadInput, strError);
    if (options.bHelp) {
        outcome.kind = MatchupsOutcome::Help;
        return outcome;
    }
    if (options.bAttackGiven == options.bGuardGiven)
        return fail(MatchupsOutcome::BadInput, "give exactly one of --attack and --guard");
    CMemoryImage image;  // empty: every game read fails
    if (!options.strImage.empty() && !LoadMemoryImage(options.strImage, image, strError)) {
        outcome.bImageError = true;  // no usage text: the command line was right
        return fail(MatchupsOutcome::BadInput, strError);
    }

    // The game is read once, as before a display pass.
    outcome.fixedRole = options.bAttackGiven ? Side::Attack : Side::Guard;
    outcome.direction = matchups.direction;
    const SideState& fixed = options.bAttackGiven ? options.attack : options.guard;
    const RevisionSettings revision = RevisionOf(options);
    MapInfo map = MapOf(options);
    try {
        ReadMapInfo(image, map);
        const SideState none;
        outcome.fixedTitle =
            CDisplayRules({options.bAttackGiven ? fixed : none, options.bAttackGiven ? none : fixed, map, revision})
                .TitleOf(outcome.fixedRole);
        outcome.rows = ComputeMatchups({fixed, outcome.fixedRole, map, revision, matchups.roster, matchups.direction});
    } catch (const std::exception& e) {
        return fail(MatchupsOutcome::Failure, e.what());
    }
    CTextOut out;
    PrintMatchups(out, outcome);
    outcome.strOut = out.TakeText();
    return outcome;
}

void PrintMatchups(CTextOut& out, const MatchupsOutcome& outcome)
{
    if (outcome.bJson)
        PrintJson(out, outcome);
    else
        PrintText(out, outcome);
}

CommandOutcome MatchupsCommand(const std::vector<std::string>& args)
{
    return RunMatchups(args);
}
