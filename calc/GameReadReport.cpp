#include "GameReadReport.h"

#include "Utf8.h"
#include "WindowsErrorText.h"

#include <cstdio>

namespace {

std::string Hex(std::uint32_t dwAddress)
{
    char szText[16];
    std::snprintf(szText, sizeof szText, "0x%x", static_cast<unsigned>(dwAddress));
    return szText;
}

}  // namespace

std::string DescribeGameReadFailure(const GameReadFailure& failure, const std::wstring& strCaption)
{
    const std::string strProcess = "the game's process (id " + std::to_string(failure.processId) + ")";
    switch (failure.step) {
    case GameReadFailure::FindWindow:
        if (failure.standIns > 0)
            return "finding the game failed: every visible window whose caption begins with \"" + ToUtf8(strCaption) +
                   "\" is one that Windows shows in place of a program that does not answer (\"(Not Responding)\"), "
                   "not the game. Wait until the game answers again, then try again.";
        return "finding the game failed: no visible window whose caption begins with \"" + ToUtf8(strCaption) +
               "\". Start the game and keep its window shown, then try again.";
    case GameReadFailure::OpenProcess: {
        std::string strOpening = "opening " + strProcess + " for reading failed: " + WindowsErrorText(failure.error);
        if (failure.windows > 1)
            strOpening += "; none of the " + std::to_string(failure.windows) + " windows whose caption begins with \"" +
                          ToUtf8(strCaption) + "\" has a process that could be opened";
        if (AdministratorMayHelp(failure))
            return strOpening +
                   ". Access denied usually means the game runs elevated (as administrator) or under an anti-cheat; "
                   "start the overlay and this check as administrator too.";
        return strOpening + ". The game may have just ended; start it again, then try again.";
    }
    case GameReadFailure::ReadMemory:
        return "reading the memory of " + strProcess + " at " + Hex(failure.address) +
               " failed: " + WindowsErrorText(failure.error) +
               ". A partial copy usually means the game is still loading or is another build of the game than "
               "this release knows; try again once a map is shown.";
    case GameReadFailure::None:
        break;
    }
    return "reading the game failed for an unknown reason";
}
