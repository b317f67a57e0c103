#include "CalcRequest.h"

#include "Commands.h"
#include "JsonText.h"

#include <cstdio>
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

// The first line of a command's complaint, without the "orvask-calc NAME: "
// it starts with: the usage text that follows is for the terminal.
std::string FirstLineOf(const std::string& strErr, const std::string& strCommand)
{
    std::string strLine = strErr.substr(0, strErr.find('\n'));
    const std::string strPrefix = "orvask-calc " + strCommand + ": ";
    if (strLine.rfind(strPrefix, 0) == 0)
        strLine.erase(0, strPrefix.size());
    return strLine.empty() ? "the command failed" : strLine;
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
    CalcCommand pfnRun = nullptr;
    if (strCommand == "show")
        pfnRun = RunShowCommand;
    else if (strCommand == "names")
        pfnRun = RunNamesCommand;
    else
        return ErrorJson("unknown command '" + strCommand + "'");
    std::ostringstream out, err;
    const int nCode = pfnRun(words, out, err);
    if (nCode != ExitOk)
        return ErrorJson(FirstLineOf(err.str(), strCommand));
    return out.str();
}
