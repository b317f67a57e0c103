#include "CalcRequest.h"

#include "Commands.h"
#include "JsonText.h"
#include "MatchupsTable.h"
#include "ShowFrame.h"

#include <sstream>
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
    // No file is read on the page's behalf: the page has none to give.
    for (const std::string& strWord : words)
        if (strWord == "--image")
            return ErrorJson("--image is not available here");
    std::ostringstream out;
    if (strCommand == "show") {
        const ShowOutcome outcome = RunShow(words);
        switch (outcome.kind) {
        case ShowOutcome::Shown:
            PrintFrame(out, outcome.frame, outcome.bJson);
            return out.str();
        case ShowOutcome::Help:
            return std::string(ShowUsageText()) + "\n";
        default:
            return ErrorJson(outcome.strError);
        }
    }
    if (strCommand == "matchups") {
        const MatchupsOutcome outcome = RunMatchups(words);
        switch (outcome.kind) {
        case MatchupsOutcome::Listed:
            PrintMatchups(out, outcome);
            return out.str();
        case MatchupsOutcome::Help:
            return std::string(MatchupsUsageText()) + "\n";
        default:
            return ErrorJson(outcome.strError);
        }
    }
    if (strCommand == "names") {
        bool bJson = false;
        std::string strError;
        if (!ParseNamesArguments(words, bJson, strError))
            return ErrorJson(strError);
        PrintNames(out, bJson);
        return out.str();
    }
    return ErrorJson("unknown command '" + strCommand + "'");
}
