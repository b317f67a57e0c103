#pragma once

#include <string>

// How a window's text is compared with a pattern. Every mode first looks for
// the first occurrence of the pattern (plain, case-sensitive) and fails when
// there is none; an empty pattern occurs at offset 0 of every text.
enum MatchMode : int {
    MATCH_EXACT = 0,     // the text equals the pattern
    MATCH_PREFIX = 1,    // the first occurrence starts the text
    MATCH_CONTAINS = 2,  // there is an occurrence
    MATCH_TAIL = 3,      // the first occurrence ends the text
};

// Any other mode never matches.
bool MatchText(const std::wstring& strText, const std::wstring& strPattern, int nMode);
