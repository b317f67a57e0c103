#pragma once

#include "CommandOutcome.h"
#include "Matchups.h"
#include "SideSyntax.h"

#include "TextOut.h"

#include <string>
#include <vector>

// What a matchups command line comes to: the table and its printed text,
// the usage text asked for, or the reason it could not be made.
struct MatchupsOutcome : CommandOutcome {
    static constexpr Kind Listed = Done;
    bool bJson = false;  // --json was given
    Side fixedRole = Side::Attack;
    std::int32_t direction = 0;
    std::wstring fixedTitle;       // the fixed side's label text
    std::vector<MatchupRow> rows;  // Listed
};

MatchupsOutcome RunMatchups(const std::vector<std::string>& args);

// The table as matchups prints it: one JSON object, or readable text.
void PrintMatchups(CTextOut& out, const MatchupsOutcome& outcome);
