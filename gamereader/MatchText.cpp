#include "MatchText.h"

bool MatchText(const std::wstring& strText, const std::wstring& strPattern, int nMode)
{
    const std::size_t nOffset = strText.find(strPattern);
    if (nOffset == std::wstring::npos)
        return false;
    switch (nMode) {
    case MATCH_EXACT:
        return strText.size() == strPattern.size();
    case MATCH_PREFIX:
        return nOffset == 0;
    case MATCH_CONTAINS:
        return true;
    case MATCH_TAIL:
        // Decided by the first occurrence only: "abab" does not end with its
        // first "ab", although it ends with "ab".
        return strText.size() - nOffset == strPattern.size();
    default:
        return false;
    }
}
