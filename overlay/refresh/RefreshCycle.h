#pragma once

#include "ForegroundHistory.h"
#include "MapInfo.h"
#include "MessageNames.h"
#include "OverlayHost.h"
#include "ReadSource.h"
#include "ResultDisplay.h"
#include "RevisionSettings.h"
#include "Side.h"
#include "SideState.h"
#include "TabKeyEvent.h"
#include "TargetInfo.h"

#include <cstdint>

// The overlay's decision logic: which unit each side shows, and when the
// display is recomputed, redrawn or cleared. Driven by the overlay dialog's
// timer, the mouse hook and the panel's requests; it owns the two cached
// sides, the panel's settings and the map settings.
class CRefreshCycle
{
public:
    CRefreshCycle(COverlayHost& host, CReadSource& source);

    // Entry points of the dialog's handlers. Those answering a message return
    // its result, always 1.
    // dwEventTime: when the mouse event happened, on the TickCount clock.
    int OnHookEvent(std::uint64_t message, std::intptr_t lParam, std::uint32_t dwEventTime);
    void OnTimerTick();
    // A key event of TAB, Alt or a Windows key; dwEventTime when it
    // happened, on the TickCount clock.
    void OnTabKey(const TabKeyEvent& event, std::uint32_t dwEventTime);
    void OnTabPollTick();  // the held TAB's poll timer
    // Another window came to the front at dwEventTime: the game's window or
    // one of the pair's, or not.
    void OnForeground(bool bGameOrPairInFront, std::uint32_t dwEventTime);
    int ApplyRevision(std::uint64_t setting, std::uint64_t value);
    int OpenMapDialog();
    int SwapSides();
    int NextTechnique();

    // Reads the map settings and then the unit under the cursor (or the one
    // the panel names) as one refresh does; false when nothing was read.
    bool ReadCurrentTarget(TargetInfo& target);
    // Puts a stored side in place, as the wheel or a refresh would store it;
    // shows nothing.
    void SetSide(Side side, const SideState& state);

    const SideState& SideOf(Side side) const { return side == Side::Attack ? m_Attack : m_Guard; }
    const RevisionSettings& GetRevision() const { return m_Revision; }
    const MapInfo& GetMapInfo() const { return m_MapInfo; }
    bool IsRightHeld() const { return m_bRightHeld; }
    bool IsAsleep() const { return m_bAsleep; }

private:
    bool TargetFromPanel(TargetInfo& target);
    void AutoRefresh();
    void PinTarget(Side side);
    void RedisplayAll();
    void ToggleOverlay();
    void FollowCursor();
    void ReleaseStaleSides(std::int64_t time);
    SideState& StoredSide(Side side) { return side == Side::Attack ? m_Attack : m_Guard; }
    // One display pass: the map settings are read first when a side is
    // shown (a genma-user's rank and stats are its team's as the game holds
    // them now), then the frame of the given parts goes to the host.
    void ShowParts(const DisplayParts& parts);
    void WakeUpIfNeeded();
    void StartTimer();
    void StopTimer();
    // Reads TAB's state and changes the technique while it is held down for
    // the game.
    void PollTab();
    // A TAB down at dwAt, meant for the game, changes the technique unless
    // the last change is 200 ms or less before it.
    bool TabChangeDue(std::uint32_t dwAt);
    // A press whose moment the window in front is not yet known for waits
    // for the platform's word of the change, until the next read of TAB.
    void HoldPressForForeground(std::uint32_t dwPress);
    void ChangeTechniqueForTab(std::uint32_t dwPress);
    // Whether the game or the pair is in front now, as the host reads it;
    // noted for the key events handled later.
    bool IsGameOrPairInFrontNow();
    // Takes TAB's key events while a tap could change the technique,
    // whichever window is in front, and polls the key while it is held, as
    // the state asks.
    void UpdateTabInput();
    void SetTabKeyEvents(bool bOn);
    void SetTabPoll(bool bOn);

    COverlayHost& m_Host;
    CReadSource& m_Source;

    SideState m_Attack;
    SideState m_Guard;
    RevisionSettings m_Revision;
    MapInfo m_MapInfo;

    // Input timing, in ticks of the host's 32-bit millisecond counter; elapsed
    // times are unsigned differences, so the counter's wrap does no harm.
    std::uint32_t m_dwLastLeftDown;
    std::uint32_t m_dwRightDown;
    bool m_bRightHeld = false;
    std::uint32_t m_dwLastTab;
    // TAB down, as its key events and the reads of its state last told.
    bool m_bTabDown = false;
    // The keys with which the system takes TAB for its own, down as their
    // key events last told (a bit for each TabKey).
    unsigned m_nSystemKeysDown = 0;
    // The TAB held now met Alt or a Windows key: the system's, not the game's,
    // until it is released.
    bool m_bTabForSystem = false;
    bool m_bTabWanted = false;     // a tap could change the technique
    bool m_bTabKeyEvents = false;  // TAB's key events are taken (the host may refuse them)
    CForegroundHistory m_Foreground;
    bool m_bPressAwaitsForeground = false;
    std::uint32_t m_dwPressAwaitingForeground = 0;
    bool m_bTabPollFast = false;  // the held TAB's poll runs
    bool m_bFirstMapDialog = true;
    // The timer is stopped while no tick could change anything (see
    // MayTimerSleep); a hidden overlay then costs no wake-ups. The mouse
    // hook's reports and a side swap wake it.
    bool m_bAsleep = false;
};
