#include "GameSession.h"

#include "SnapshotDecoder.h"

namespace {

// The target one refresh of the overlay decodes from this memory.
TargetInfo DecodeTarget(CMemoryImage image)
{
    MapInfo map;
    ReadMapInfo(image, map);
    TargetInfo target;
    ReadTargetInfo(image, map, target);
    return target;
}

}  // namespace

bool CGameSession::Start()
{
    std::string strError;
    m_Image.Clear();
    const std::string strImage = HostPathOnWine(EXAMPLE_IMAGE);
    if (!LoadMemoryImage(strImage, m_Image, strError))
        return false;
    if (!m_Sim.Start(UniqueGameCaption(), L"--image \"" + std::wstring(strImage.begin(), strImage.end()) + L"\""))
        return false;
    const RECT rc = WindowRect();
    SetWindowPos(m_Sim.Window(), nullptr, GetSystemMetrics(SM_CXSCREEN) - (rc.right - rc.left), 0, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

bool CGameSession::Set(std::uint32_t dwAddress, std::int32_t nValue)
{
    m_Image.SetDword(dwAddress, nValue);
    return m_Sim.SetDword(dwAddress, nValue) == 1;
}

bool CGameSession::PointAtGenma(int nGenma)
{
    return Set(AddrPointedUnit, GenmaIdentifierTable[nGenma]);
}

bool CGameSession::PointAtRedUser()
{
    return Set(AddrPointedUnit, RedUserIdentifier);
}

bool CGameSession::PointAtBlueUser()
{
    return Set(AddrPointedUnit, BlueUserIdentifier);
}

bool CGameSession::NextMinute()
{
    std::int32_t nClock = 0, nElapsed = 0;
    m_Image.ReadDword(AddrClockMinutes, nClock);
    m_Image.ReadDword(AddrElapsedMinutes, nElapsed);
    // Elapsed first: the in-game time follows the clock alone.
    return Set(AddrElapsedMinutes, nElapsed + 1) && Set(AddrClockMinutes, nClock + 1);
}

MapInfo CGameSession::Map() const
{
    CMemoryImage image = m_Image;
    MapInfo map;
    ReadMapInfo(image, map);
    return map;
}

TargetInfo CGameSession::Target() const
{
    return DecodeTarget(m_Image);
}

TargetInfo CGameSession::TargetAtGenma(int nGenma) const
{
    CMemoryImage image = m_Image;
    image.SetDword(AddrPointedUnit, GenmaIdentifierTable[nGenma]);
    return DecodeTarget(image);
}

RECT CGameSession::WindowRect() const
{
    RECT rc = {};
    GetWindowRect(m_Sim.Window(), &rc);
    return rc;
}
