#include "TextWords.h"

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::vector<std::string> TextLines(const std::string& strText)
{
    std::vector<std::string> lines;
    std::size_t nStart = 0;
    while (nStart < strText.size()) {
        std::size_t nEnd = strText.find('\n', nStart);
        if (nEnd == std::string::npos)
            nEnd = strText.size();
        lines.push_back(strText.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return lines;
}

std::vector<std::string> LineWords(const std::string& strLine, std::size_t nMax)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (words.size() < nMax) {
        while (i < strLine.size() && IsSpace(strLine[i]))
            ++i;
        if (i == strLine.size())
            break;
        const std::size_t nStart = i;
        while (i < strLine.size() && !IsSpace(strLine[i]))
            ++i;
        words.push_back(strLine.substr(nStart, i - nStart));
    }
    return words;
}
