// The calculator's subcommands, and how the program runs one.
#include "CommandTable.h"

#include "Commands.h"

#include <ostream>

namespace {

const char* const DecodeUsage =
    "usage: orvask-calc decode IMAGE [--json | --japanese]\n"
    "       orvask-calc decode --live [--json | --japanese] [--save FILE]";

const char* const ShowUsage =
    "usage: orvask-calc show [--attack SIDE] [--guard SIDE] [--red-rank N] [--blue-rank N]\n"
    "                        [--brightness N] [--attack-rank N] [--guard-rank N]\n"
    "                        [--attack-modifier N] [--guard-modifier N] [--image FILE] [--json]\n"
    "  SIDE: genma:INDEX:RANK, red:INDEX or blue:INDEX, then any of :light=N :ability=N\n"
    "        :speed=N :row=N :choice=N :pinned=0|1";

const char* const MatchupsUsage =
    "usage: orvask-calc matchups (--attack SIDE | --guard SIDE) [--level N] [--team red|blue] [--row N]\n"
    "                            [--direction N] [--red-rank N] [--blue-rank N] [--brightness N]\n"
    "                            [--attack-rank N] [--guard-rank N] [--attack-modifier N]\n"
    "                            [--guard-modifier N] [--image FILE] [--json]\n"
    "  --attack SIDE: that attacker against every unit as guard; --guard SIDE: every unit against that guard\n"
    "  the units: genma 0..31 at --level (1..5, default 1) and genma-users 0..25 of --team (default red)\n"
    "  at its map rank, each pinned; a unit at guard stands on --row (0..4, default 0)\n"
    "  ranked by the figure in the guard's row from --direction (0 前, 1 斜, 2 斜, 3 後; default 0)\n"
    "  SIDE and the other options: as in show (orvask-calc show --help)";

const char* const NamesUsage = "usage: orvask-calc names [--json]";

const char* const DecodeSummary =
    "decode IMAGE|--live [--json|--japanese] decode a memory image, or the running game (Windows build), "
    "like one refresh;\n    decode --live --save FILE   also save what was read from the game as a snapshot image";
const char* const ShowSummary = "show [OPTIONS] [--json]      one overlay redisplay; show --help lists OPTIONS";
const char* const MatchupsSummary =
    "matchups --attack|--guard SIDE [OPTIONS] [--json]\n    that side against every genma and genma-user, best damage "
    "first; matchups --help lists OPTIONS";
const char* const NamesSummary = "names [--json]               unit names by index, genma-user techniques by choice";
const char* const SnapshotNameSummary =
    "snapshot-name                a new snapshot's file name for now: snapshot-YYYYMMDD-HHMMSS.image";

}  // namespace

// Add a subcommand here: its name, its function (declared in Commands.h), its
// help, its usage text and what of it the page runs.
const std::vector<CalcCommandRow>& CalcCommandTable()
{
    static const std::vector<CalcCommandRow> table = {
        {"decode", DecodeCommand, DecodeSummary, DecodeUsage, true, {"--live", "--save", "--caption"}},
        {"show", ShowCommand, ShowSummary, ShowUsage, true, {}},
        {"matchups", MatchupsCommand, MatchupsSummary, MatchupsUsage, true, {}},
        {"names", NamesCommand, NamesSummary, NamesUsage, true, {}},
        {"snapshot-name", SnapshotNameCommand, SnapshotNameSummary, nullptr, false, {}},
    };
    return table;
}

const CalcCommandRow* FindCalcCommand(const std::string& strName)
{
    for (const CalcCommandRow& row : CalcCommandTable())
        if (strName == row.pszName)
            return &row;
    return nullptr;
}

std::string PrintedText(const CalcCommandRow& row, const CommandOutcome& outcome)
{
    if (outcome.kind == CommandOutcome::Help)
        return row.pszUsage ? std::string(row.pszUsage) + "\n" : std::string();
    return outcome.strOut;
}

int RunAsProgram(const CalcCommandRow& row, const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const CommandOutcome outcome = row.pfnRun(args);
    const std::string strWho = "orvask-calc " + (outcome.strWho.empty() ? row.pszName : outcome.strWho) + ": ";
    for (const std::string& strNote : outcome.notes)
        err << strWho << strNote << "\n";
    if (outcome.kind == CommandOutcome::Done || outcome.kind == CommandOutcome::Help) {
        out << PrintedText(row, outcome);
    } else {
        err << strWho << outcome.strError << "\n";
        // An image file at fault: the command line was right.
        if (outcome.kind == CommandOutcome::BadInput && !outcome.bImageError && row.pszUsage)
            err << row.pszUsage << "\n";
    }
    return ExitCodeOf(outcome.kind);
}

void PrintCalcUsage(std::ostream& os)
{
    os << "usage: orvask-calc COMMAND [ARGS...] | --version\ncommands:\n";
    for (const CalcCommandRow& row : CalcCommandTable())
        os << "  " << row.pszSummary << "\n";
}

namespace {

int RunNamed(const char* pszName, const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunAsProgram(*FindCalcCommand(pszName), args, out, err);
}

}  // namespace

int RunDecodeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunNamed("decode", args, out, err);
}

int RunShowCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunNamed("show", args, out, err);
}

int RunMatchupsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunNamed("matchups", args, out, err);
}

int RunNamesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunNamed("names", args, out, err);
}

int RunSnapshotNameCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunNamed("snapshot-name", args, out, err);
}
