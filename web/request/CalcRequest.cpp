#include "CalcRequest.h"

#include "CommandTable.h"
#include "JsonText.h"

#include <vector>

namespace {

std::vector<std::string> SplitLines(const std::string& strText)
{
    std::vector<std::string> words;
    std::string::size_type nStart = 0;
    while (nStart <= strText.size()) {
        const std::string::size_type nEnd = strText.find('\n', nStart);
        words.push_back(strText.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart));
        if (nEnd == std::string::npos)
            break;
        nStart = nEnd + 1;
    }
    return words;
}

std::string ErrorJson(const std::string& strMessage)
{
    return "{\"error\": " + JsonText(strMessage) + "}\n";
}

}  // namespace

std::string RunCalcRequest(const std::string& strWords)
{
    std::vector<std::string> words = SplitLines(strWords);
    const std::string strCommand = words.front();
    words.erase(words.begin());
    const CalcCommandRow* pRow = FindCalcCommand(strCommand);
    if (!pRow || !pRow->bInPage)
        return ErrorJson("unknown command '" + strCommand + "'");
    for (const std::string& strWord : words)
        for (const std::string& strRefused : pRow->notInPage)
            if (strWord == strRefused)
                return ErrorJson(strWord + " is not available here");
    const CommandOutcome outcome = pRow->pfnRun(words);
    if (outcome.kind == CommandOutcome::Done || outcome.kind == CommandOutcome::Help)
        return PrintedText(*pRow, outcome);
    return ErrorJson(outcome.strError);
}
