#pragma once

#include <string>

// One calculator command line in, its JSON out: the planner page's whole
// interface to the core. The words come one per line, the subcommand first
// ("show\n--attack\ngenma:0:1\n--json"). A command that succeeds gives exactly
// what it prints; one that fails gives {"error": "<why>"}, the reason the
// command itself gives, without its usage text. The commands are the rows of
// the calculator's command table that the page runs (show, names, decode
// IMAGE and matchups today); a file they name (--image FILE, decode's IMAGE)
// is read from the program's file system, which in the page is its own
// memory, holding only what the page wrote there.
std::string RunCalcRequest(const std::string& strWords);
