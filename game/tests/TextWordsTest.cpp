// Image texts are read by line and word as a stream in the classic locale
// reads them (std::getline, then >>): the same lines and the same words for
// texts with every kind of space, missing and trailing line ends, and bytes
// a stream does not take for spaces.
#include "TextWords.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> StreamLines(const std::string& strText)
{
    std::istringstream in(strText);
    std::vector<std::string> lines;
    for (std::string strLine; std::getline(in, strLine);)
        lines.push_back(strLine);
    return lines;
}

std::vector<std::string> StreamWords(const std::string& strLine, std::size_t nMax)
{
    std::istringstream in(strLine);
    std::vector<std::string> words;
    for (std::string strWord; words.size() < nMax && in >> strWord;)
        words.push_back(strWord);
    return words;
}

}  // namespace

TEST(TextWords, LinesAndWordsAsAStreamReadsThem)
{
    const std::vector<std::string> texts = {
        "",
        "\n",
        "\n\n",
        "0x1 2",
        "0x1 2\n",
        "0x1 2\n\n0x3 4\n",
        "  \t0x10\v0x20\f\r\n\r\n",
        "a b c d e\nf",
        std::string("0x1\0 2\n", 7),
        "\xc2\xa0"
        "0x1\xe3\x80\x80"
        "2 \x85 3",
        "#@  version   9.9 extra\n#@ saved\n",
        "word",
    };
    for (const std::string& strText : texts) {
        EXPECT_EQ(TextLines(strText), StreamLines(strText)) << strText;
        for (const std::string& strLine : TextLines(strText))
            for (std::size_t nMax : {1, 2, 3})
                EXPECT_EQ(LineWords(strLine, nMax), StreamWords(strLine, nMax)) << strLine << " " << nMax;
    }
}
