// orvask-calc: the game core without the game. Each subcommand lives in its
// own file (DecodeCommand.cpp, ...); this file only picks one by name.
#include "Commands.h"
#include "OrvaskVersion.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

struct CommandEntry {
    const char* pszName;
    CalcCommand pfnRun;
    const char* pszSummary;
};

// Add a subcommand here: its name, its Run function (declared in Commands.h)
// and one line of help.
const CommandEntry CommandTable[] = {
    {"decode", RunDecodeCommand,
     "decode IMAGE|--live [--json|--japanese] decode a memory image, or the running game (Windows build), "
     "like one refresh;\n    decode --live --save FILE   also save what was read from the game as a snapshot image"},
    {"show", RunShowCommand, "show [OPTIONS] [--json]      one overlay redisplay; show --help lists OPTIONS"},
    {"matchups", RunMatchupsCommand,
     "matchups --attack|--guard SIDE [OPTIONS] [--json]\n    that side against every genma and genma-user, best damage "
     "first; matchups --help lists OPTIONS"},
    {"names", RunNamesCommand, "names [--json]               unit names by index, genma-user techniques by choice"},
    {"snapshot-name", RunSnapshotNameCommand,
     "snapshot-name                a new snapshot's file name for now: snapshot-YYYYMMDD-HHMMSS.image"},
};

void PrintUsage(std::ostream& os)
{
    os << "usage: orvask-calc COMMAND [ARGS...] | --version\ncommands:\n";
    for (const CommandEntry& entry : CommandTable) {
        os << "  " << entry.pszSummary << "\n";
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        PrintUsage(std::cerr);
        return ExitBadInput;
    }
    const std::string strName = argv[1];
    if (strName == "-h" || strName == "--help" || strName == "help") {
        PrintUsage(std::cout);
        return ExitOk;
    }
    if (strName == "--version") {
        std::cout << "orvask-calc " << ORVASK_VERSION_TEXT << "\n";
        return ExitOk;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const CommandEntry& entry : CommandTable) {
        if (strName == entry.pszName) {
            return entry.pfnRun(args, std::cout, std::cerr);
        }
    }
    std::cerr << "orvask-calc: unknown command '" << strName << "'\n";
    PrintUsage(std::cerr);
    return ExitBadInput;
}
