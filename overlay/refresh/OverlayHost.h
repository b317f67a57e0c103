#pragma once

#include "MapInfo.h"
#include "OverlayFrame.h"

#include <cstdint>

// Everything the refresh cycle needs of the overlay window and the platform.
// The overlay dialog implements it; tests script it. Every call returns at once.
class COverlayHost
{
public:
    virtual ~COverlayHost() = default;

    virtual std::uint32_t TickCount() = 0;        // millisecond uptime counter
    virtual std::uint32_t DoubleClickTime() = 0;  // milliseconds
    // Whether TAB is down at this moment, the whole desktop's key state. Only
    // that: a note of a press since some earlier read is the session's, and
    // another program may take it first.
    virtual bool IsTabDown() = 0;
    // Whether Alt or a Windows key is down at this moment, the same key state:
    // with them the system takes TAB for its own.
    virtual bool IsAltOrWinDown() = 0;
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
    // The key events of TAB, Alt and the Windows keys, each with the moment
    // it happened, go to OnTabKey from StartTabKeyEvents until
    // StopTabKeyEvents; they are queued, so a busy moment loses none. Taking
    // them takes nothing from the window in front. False when the platform
    // refused them: then none come.
    virtual bool StartTabKeyEvents() = 0;
    virtual void StopTabKeyEvents() = 0;
    // A second timer, while TAB is held: its ticks go to OnTabPollTick, which
    // times the held key's repeat.
    virtual void StartTabPoll() = 0;
    virtual void StopTabPoll() = 0;

    // Runs the map dialog modally on map; true on OK (map then holds the
    // player's values). bFirstOpening is true only the first time.
    virtual bool RunMapDialog(MapInfo& map, bool bFirstOpening) = 0;

    // Shows the frame of a display pass; a cleared display is ClearedFrame().
    virtual void ShowFrame(const OverlayFrame& frame) = 0;
};
