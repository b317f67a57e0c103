#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit codes of the calculator.
constexpr int ExitOk = 0;           // done; a failed decode is reported in the output
constexpr int ExitFailure = 1;      // an unexpected error inside the calculation
constexpr int ExitBadInput = 2;     // bad arguments, or an image file missing, unreadable or malformed
constexpr int ExitGameNotRead = 3;  // decode --live: the game was not found, not opened or not read

// One function per subcommand; args are the words after the subcommand's name.
// Results go to out, problems to err; the return value is the exit code.
using CalcCommand = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// decode IMAGE [--json]: one refresh's decode of a memory image;
// decode --live [--json] [--save FILE]: the same of the running game, and what
// it read saved as a snapshot image.
int RunDecodeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// show [options] [--json]: one full redisplay of the overlay into text views.
int RunShowCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// matchups (--attack SIDE | --guard SIDE) [options] [--json]: that side
// against every genma and every genma-user of one team, best action first.
int RunMatchupsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// names [--json]: genma and genma-user names by index, and each genma-user's
// selectable techniques by choice.
int RunNamesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// Its parts: the arguments (false with the reason on bad ones), and the list.
bool ParseNamesArguments(const std::vector<std::string>& args, bool& bJson, std::string& strError);
void PrintNames(std::ostream& out, bool bJson);

// snapshot-name: "snapshot-YYYYMMDD-HHMMSS.image" for the local time now.
int RunSnapshotNameCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
