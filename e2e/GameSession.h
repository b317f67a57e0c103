#pragma once

#include "MapInfo.h"
#include "MemoryImage.h"
#include "SimProcess.h"
#include "TargetInfo.h"

#include <cstdint>

// The game simulator loaded with the example battle, and a copy of its memory
// in this process: every value stored goes to both, so the game core can work
// out here what the overlay reads there.
class CGameSession
{
public:
    // Starts the simulator with the example image, its window moved to the
    // upper right corner, away from where the tests click.
    bool Start();
    void Stop() { m_Sim.Kill(); }

    bool Set(std::uint32_t dwAddress, std::int32_t nValue);
    bool PointAtGenma(int nGenma);
    bool PointAtRedUser();
    bool PointAtBlueUser();
    // One in-game minute later (the battle's start stays where it was).
    bool NextMinute();

    const CMemoryImage& Image() const { return m_Image; }
    MapInfo Map() const;
    TargetInfo Target() const;
    // The target the game would report if it pointed at that genma now.
    TargetInfo TargetAtGenma(int nGenma) const;
    RECT WindowRect() const;
    HWND Window() const { return m_Sim.Window(); }

private:
    CSimProcess m_Sim;
    CMemoryImage m_Image;
};
