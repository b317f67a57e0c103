#include "GameMemory.h"

#include <cstring>

// Zero-initialised, so it costs no file space; it must start below the
// lowest game address and reach past the highest.
unsigned char g_abGameMemory[0xB00000];

namespace {

constexpr std::uint32_t LayoutBegin = 0x900000;
constexpr std::uint32_t LayoutEnd = 0xA10000;

bool Inside(std::uint32_t dwAddress)
{
    const std::uintptr_t uBegin = reinterpret_cast<std::uintptr_t>(g_abGameMemory);
    const std::uintptr_t uEnd = uBegin + sizeof g_abGameMemory;
    return dwAddress >= uBegin && std::uintptr_t{dwAddress} + 4 <= uEnd;
}

unsigned char* At(std::uint32_t dwAddress)
{
    return g_abGameMemory + (dwAddress - reinterpret_cast<std::uintptr_t>(g_abGameMemory));
}

}  // namespace

bool GameMemoryCoversLayout()
{
    // Every fixed address of the layout lies in 0x900000..0xA10000.
    return Inside(LayoutBegin) && Inside(LayoutEnd - 4);
}

bool SetGameDword(std::uint32_t dwAddress, std::int32_t nValue)
{
    if (!Inside(dwAddress))
        return false;
    std::memcpy(At(dwAddress), &nValue, sizeof nValue);
    return true;
}

bool GetGameDword(std::uint32_t dwAddress, std::int32_t& nValue)
{
    if (!Inside(dwAddress))
        return false;
    std::memcpy(&nValue, At(dwAddress), sizeof nValue);
    return true;
}
