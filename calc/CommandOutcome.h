#pragma once

#include <string>
#include <vector>

// Exit codes of the calculator.
constexpr int ExitOk = 0;           // done; a failed decode is reported in the output
constexpr int ExitFailure = 1;      // an unexpected error inside the calculation
constexpr int ExitBadInput = 2;     // bad arguments, or an image file missing, unreadable or malformed
constexpr int ExitGameNotRead = 3;  // decode --live: the game was not found, not opened or not read

// How one command ended, the same for the program and the planner page: what
// it prints, or why it could not. The program and the page add the rest (the
// program's name, the usage text, the exit code; the page's JSON).
struct CommandOutcome {
    enum Kind {
        Done,         // strOut is what it prints
        Help,         // the usage text was asked for
        BadInput,     // bad arguments, or an image file missing, unreadable or malformed
        Failure,      // an unexpected error inside the calculation
        GameNotRead,  // decode --live: the game was not found, not opened or not read
        Unavailable,  // this build cannot do what was asked (decode --live outside Windows)
    };
    Kind kind = Done;
    std::string strOut;        // Done: the printed text
    std::string strError;      // BadInput, Failure, GameNotRead, Unavailable: why, one line
    bool bImageError = false;  // BadInput: an image file is at fault, not the command line
    // The command as its messages name it, when not by its name alone.
    std::string strWho;
    // What it tells besides its result, whatever the end ("snapshot saved to FILE").
    std::vector<std::string> notes;
};

int ExitCodeOf(CommandOutcome::Kind kind);

// The outcomes most commands end with.
CommandOutcome Printed(std::string strOut);
CommandOutcome Failed(CommandOutcome::Kind kind, std::string strWhy, bool bImageError = false);
