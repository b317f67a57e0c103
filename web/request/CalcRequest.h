#pragma once

#include <string>

// One calculator command line in, its JSON out: the planner page's whole
// interface to the core. The words come one per line, the subcommand first
// ("show\n--attack\ngenma:0:1\n--json"). A command that succeeds gives exactly
// what it prints; one that fails gives {"error": "<why>"}, the reason the
// command itself gives, without its usage text.
std::string RunCalcRequest(const std::string& strWords);
