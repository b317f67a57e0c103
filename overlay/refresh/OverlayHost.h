#pragma once

#include "MapInfo.h"
#include "OverlayFrame.h"

#include <cstdint>

// Everything the refresh cycle needs of the overlay window and the platform,
// but TAB's (CTabSwitchHost). The overlay dialog implements it; tests script
// it. Every call returns at once.
class COverlayHost
{
public:
    virtual ~COverlayHost() = default;

    virtual std::uint32_t TickCount() = 0;        // millisecond uptime counter
    virtual std::uint32_t DoubleClickTime() = 0;  // milliseconds

    virtual bool IsShown() = 0;
    virtual void SetShown(bool bShown) = 0;
    virtual void PlaceNearCursor() = 0;

    // Sends to the panel window; a panel that is gone answers 0.
    virtual int PanelCursorInside() = 0;  // 1: the cursor is over the shown panel
    virtual int PanelGenmaIndex() = 0;    // -1 nothing, 0..31 genma, 32 red, 33 blue, 34 no unit
    virtual void TogglePanel() = 0;

    virtual void StopTimer() = 0;
    virtual void StartTimer() = 0;  // 100 ms

    // Runs the map dialog modally on map; true on OK (map then holds the
    // player's values). bFirstOpening is true only the first time.
    virtual bool RunMapDialog(MapInfo& map, bool bFirstOpening) = 0;

    // Shows the frame of a display pass; a cleared display is ClearedFrame().
    virtual void ShowFrame(const OverlayFrame& frame) = 0;
};
