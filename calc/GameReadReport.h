#pragma once

#include "GameReader.h"

#include <string>

// A failed step of finding and reading the game in plain words, with its
// likely cause and what to try (one line, UTF-8, no trailing newline).
std::string DescribeGameReadFailure(const GameReadFailure& failure, const std::wstring& strCaption);
