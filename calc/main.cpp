// orvask-calc: the game core without the game. Each subcommand lives in its
// own file (DecodeCommand.cpp, ...) and has its row in the command table
// (CommandTable.cpp); this file only picks one by name.
#include "CommandTable.h"
#include "OrvaskVersion.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        PrintCalcUsage(std::cerr);
        return ExitBadInput;
    }
    const std::string strName = argv[1];
    if (strName == "-h" || strName == "--help" || strName == "help") {
        PrintCalcUsage(std::cout);
        return ExitOk;
    }
    if (strName == "--version") {
        std::cout << "orvask-calc " << ORVASK_VERSION_TEXT << "\n";
        return ExitOk;
    }
    if (const CalcCommandRow* pRow = FindCalcCommand(strName))
        return RunAsProgram(*pRow, std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    std::cerr << "orvask-calc: unknown command '" << strName << "'\n";
    PrintCalcUsage(std::cerr);
    return ExitBadInput;
}
