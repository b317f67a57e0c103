/*
 * Checks MatchText through two tables of cases, one with ordinary patterns and one with the empty
 * pattern; a failure prints the mode and a length, not the wide text.
 */
#include "MatchText.h"

#include <gtest/gtest.h>

// In the last two rows text and pattern are equal, so only the mode, 4 or -1, can make the match
// fail.
TEST(MatchText, EveryModeAgainstTypicalTexts)
{
    const std::wstring strGame = L"ＶＭ ＪＡＰＡＮ パワーアップキット";
    const struct {
        std::wstring strText, strPattern;
        int nMode;
        bool bMatch;
    } cases[] = {
        {strGame, strGame, MATCH_EXACT, true},
        {strGame + L" Ver1.01", strGame, MATCH_EXACT, false},
        {strGame + L" Ver1.01", strGame, MATCH_PREFIX, true},
        {L" " + strGame, strGame, MATCH_PREFIX, false},
        {L"x" + strGame + L"y", strGame, MATCH_CONTAINS, true},
        {L"ＶＭ ＪＡＰＡＮ", strGame, MATCH_CONTAINS, false},  // text shorter than pattern
        {L"xab", L"ab", MATCH_TAIL, true},
        {L"abab", L"ab", MATCH_TAIL, false},    // only the first occurrence counts
        {L"ab", L"AB", MATCH_CONTAINS, false},  // case-sensitive
        {L"abc", L"abc", 4, false},
        {L"abc", L"abc", -1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchText(c.strText, c.strPattern, c.nMode), c.bMatch)
            << "mode " << c.nMode << " pattern length " << c.strPattern.size();
}

// The tail rows follow from the first occurrence being at 0 with length 0: it ends at 0, which is
// the end of "" but not of "abc", whose end is 3.
TEST(MatchText, EmptyPatternOccursAtTheStartOfEveryText)
{
    const struct {
        std::wstring strText;
        int nMode;
        bool bMatch;
    } cases[] = {
        {L"abc", MATCH_PREFIX, true}, {L"abc", MATCH_CONTAINS, true}, {L"abc", MATCH_EXACT, false},
        {L"abc", MATCH_TAIL, false},  {L"", MATCH_EXACT, true},       {L"", MATCH_TAIL, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchText(c.strText, L"", c.nMode), c.bMatch)
            << "mode " << c.nMode << " text length " << c.strText.size();
}
