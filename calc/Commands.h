#pragma once

#include "CommandOutcome.h"

#include <iosfwd>
#include <string>
#include <vector>

// One function per subcommand; args are the words after the subcommand's name.
// The command table (CommandTable.h) names them, with their help and usage.

// decode IMAGE [--json]: one refresh's decode of a memory image;
// decode --live [--json] [--save FILE]: the same of the running game, and what
// it read saved as a snapshot image.
CommandOutcome DecodeCommand(const std::vector<std::string>& args);

// show [options] [--json]: one full redisplay of the overlay into text views.
CommandOutcome ShowCommand(const std::vector<std::string>& args);

// matchups (--attack SIDE | --guard SIDE) [options] [--json]: that side
// against every genma and every genma-user of one team, best action first.
CommandOutcome MatchupsCommand(const std::vector<std::string>& args);

// names [--json]: genma and genma-user names by index, and each genma-user's
// selectable techniques by choice.
CommandOutcome NamesCommand(const std::vector<std::string>& args);

// snapshot-name: "snapshot-YYYYMMDD-HHMMSS.image" for the local time now.
CommandOutcome SnapshotNameCommand(const std::vector<std::string>& args);

// A subcommand as the program runs it: results to out, problems to err; the
// return value is the exit code.
using CalcCommand = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunDecodeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunShowCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunMatchupsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunNamesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunSnapshotNameCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
