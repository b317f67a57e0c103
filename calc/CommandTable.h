#pragma once

#include "CommandOutcome.h"

#include <iosfwd>
#include <string>
#include <vector>

// One of orvask-calc's subcommands. The program's main and the planner page's
// request both find and run them here: a new command is one row, and the page
// has it too.
struct CalcCommandRow {
    const char* pszName;
    CommandOutcome (*pfnRun)(const std::vector<std::string>& args);
    const char* pszSummary;  // its lines of the program's help
    const char* pszUsage;    // for --help and after a bad command line; nullptr: none
    bool bInPage;            // the page runs it
    // Words the page refuses: it has no game to read, and saves nothing.
    std::vector<std::string> notInPage;
};

const std::vector<CalcCommandRow>& CalcCommandTable();
const CalcCommandRow* FindCalcCommand(const std::string& strName);

// What a command that ended Done or Help prints.
std::string PrintedText(const CalcCommandRow& row, const CommandOutcome& outcome);

// Runs a row as the program does: the printed text to out; notes and the
// error, after the program's and the command's name, to err, the usage text
// after a bad command line; the return value is the exit code.
int RunAsProgram(const CalcCommandRow& row, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The program's help: how to call it and one summary per command.
void PrintCalcUsage(std::ostream& os);
