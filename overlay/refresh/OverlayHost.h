#pragma once

#include "MapInfo.h"
#include "OverlayFrame.h"

#include <cstdint>

// TAB at one read of the platform's key state.
struct TabState {
    bool bDown = false;              // down at the moment of the read
    bool bPressedSinceRead = false;  // pressed since the previous read, where the platform tells
};

// Everything the refresh cycle needs of the overlay window and the platform.
// The overlay dialog implements it; tests script it. Every call returns at once.
class COverlayHost
{
public:
    virtual ~COverlayHost() = default;

    virtual std::uint32_t TickCount() = 0;        // millisecond uptime counter
    virtual std::uint32_t DoubleClickTime() = 0;  // milliseconds
    virtual TabState ReadTab() = 0;               // asynchronous key state of TAB, the whole desktop's
    // The game's window or one of the pair's own windows is the foreground
    // window: only then is a TAB meant for the game.
    virtual bool IsGameOrPairInFront() = 0;

    virtual bool IsShown() = 0;
    virtual void SetShown(bool bShown) = 0;
    virtual void PlaceNearCursor() = 0;

    // Sends to the panel window; a panel that is gone answers 0.
    virtual int PanelCursorInside() = 0;  // 1: the cursor is over the shown panel
    virtual int PanelGenmaIndex() = 0;    // -1 nothing, 0..31 genma, 32 red, 33 blue, 34 no unit
    virtual void TogglePanel() = 0;

    // Sends the technique change to the overlay's own window, which runs
    // NextTechnique before the call returns.
    virtual void RequestNextTechnique() = 0;

    virtual void StopTimer() = 0;
    virtual void StartTimer() = 0;  // 100 ms
    // A second timer that polls TAB only, often enough to see every tap;
    // its ticks go to OnTabPollTick.
    virtual void StartTabPoll() = 0;
    virtual void StopTabPoll() = 0;

    // Runs the map dialog modally on map; true on OK (map then holds the
    // player's values). bFirstOpening is true only the first time.
    virtual bool RunMapDialog(MapInfo& map, bool bFirstOpening) = 0;

    // Shows the frame of a display pass; a cleared display is ClearedFrame().
    virtual void ShowFrame(const OverlayFrame& frame) = 0;
};
