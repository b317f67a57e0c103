#include "CalcRequest.h"

#include "Commands.h"
#include "JsonText.h"
#include "MatchupsTable.h"
#include "ShowFrame.h"

#include <algorithm>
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

// A subcommand as the calculator runs it: what it prints, or its first line
// of complaint without the program's name and the usage text after it.
std::string RunCommand(CalcCommand command, const std::vector<std::string>& words)
{
    std::ostringstream out, err;
    if (command(words, out, err) == ExitOk)
        return out.str();
    std::string strError = err.str();
    strError.erase(std::min(strError.find('\n'), strError.size()));
    const std::string::size_type nName = strError.find(": ");
    if (strError.rfind("orvask-calc ", 0) == 0 && nName != std::string::npos)
        strError.erase(0, nName + 2);
    return ErrorJson(strError);
}

}  // namespace

std::string RunCalcRequest(const std::string& strWords)
{
    std::vector<std::string> words = SplitLines(strWords);
    const std::string strCommand = words.front();
    words.erase(words.begin());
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
    if (strCommand == "decode") {
        // The page has no game to read, and nothing of it is saved.
        for (const std::string& strWord : words)
            if (strWord == "--live" || strWord == "--save" || strWord == "--caption")
                return ErrorJson(strWord + " is not available here");
        return RunCommand(RunDecodeCommand, words);
    }
    return ErrorJson("unknown command '" + strCommand + "'");
}
