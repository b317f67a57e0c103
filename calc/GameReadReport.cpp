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
        return "finding the game failed: no visible window whose caption begins with \"" + ToUtf8(strCaption) +
               "\". Start the game and keep its window shown, then try again.";
    case GameReadFailure::OpenProcess:
        return "opening " + strProcess + " for reading failed: " + WindowsErrorText(failure.error) +
               ". Access denied usually means the game runs elevated (as administrator) or under an anti-cheat; "
               "start the overlay and this check as administrator too.";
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
