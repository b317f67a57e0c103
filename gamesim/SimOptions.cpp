#include "SimOptions.h"

#include "GameCaption.h"
#include "GameSimProtocol.h"
#include "MemoryImage.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string Narrow(const std::wstring& str)
{
    std::string strOut;
    for (wchar_t ch : str)
        strOut += ch < 0x80 ? static_cast<char>(ch) : '?';
    return strOut;
}

std::wstring Widen(const std::string& str)
{
    return std::wstring(str.begin(), str.end());
}

bool AddImageText(const std::string& strText, const std::string& strName, SimOptions& options, std::wstring& strError)
{
    CMemoryImage image;
    std::string strParseError;
    if (!ParseMemoryImage(strText, strName, image, strParseError)) {
        strError = Widen(strParseError);
        return false;
    }
    // The image holds the last value given for each address.
    options.values.insert(options.values.end(), image.Values().begin(), image.Values().end());
    return true;
}

}  // namespace

bool ParseSimOptions(const std::vector<std::wstring>& args, SimOptions& options, std::wstring& strError)
{
    options = SimOptions();
    options.strCaption = GameWindowCaption;
    options.strClass = GameSimWindowClass;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::wstring& strArg = args[i];
        const bool bHasValue = i + 1 < args.size();
        if (strArg == L"--hidden") {
            options.bHidden = true;
        } else if (strArg == L"--maximized") {
            options.bMaximized = true;
        } else if (strArg == L"--to-running") {
            options.bToRunning = true;
        } else if (strArg == L"--answer-late" && bHasValue) {
            const std::wstring& strMs = args[++i];
            std::size_t nUsed = 0;
            unsigned long dwMs = 0;
            try {
                dwMs = std::stoul(strMs, &nUsed, 10);
            } catch (const std::exception&) {
                nUsed = 0;
            }
            if (nUsed == 0 || nUsed != strMs.size() || dwMs < 1 || dwMs > 10000) {
                strError = L"--answer-late " + strMs + L": expected milliseconds 1..10000";
                return false;
            }
            options.dwAnswerLateMs = static_cast<std::uint32_t>(dwMs);
        } else if (strArg == L"--caption" && bHasValue) {
            options.strCaption = args[++i];
        } else if (strArg == L"--class" && bHasValue) {
            options.strClass = args[++i];
            // The platform's limit for a class name.
            if (options.strClass.empty() || options.strClass.size() > 255) {
                strError = L"--class: expected a name of 1..255 characters";
                return false;
            }
        } else if (strArg == L"--set" && bHasValue) {
            std::string strPair = Narrow(args[++i]);
            const std::size_t nEqual = strPair.find('=');
            if (nEqual == std::string::npos) {
                strError = L"--set " + args[i] + L": expected ADDR=VALUE";
                return false;
            }
            strPair[nEqual] = ' ';
            const std::size_t nBefore = options.values.size();
            if (!AddImageText(strPair, "--set", options, strError))
                return false;
            if (options.values.size() != nBefore + 1) {  // e.g. a comment sign in place of the address
                strError = L"--set " + args[i] + L": expected ADDR=VALUE";
                return false;
            }
        } else if (strArg == L"--image" && bHasValue) {
            // Opened by its wide name: folders with Japanese names are common.
            const std::string strPath = Narrow(args[++i]);
            std::ifstream file(std::filesystem::path(args[i]), std::ios::binary);
            if (!file) {
                strError = args[i] + L": cannot be read";
                return false;
            }
            std::ostringstream text;
            text << file.rdbuf();
            if (!AddImageText(text.str(), strPath, options, strError))
                return false;
        } else {
            strError = L"unknown or incomplete option: " + strArg;
            return false;
        }
    }
    return true;
}
