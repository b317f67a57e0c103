#pragma once

#include "MapInfo.h"
#include "MessageNames.h"
#include "OverlayHost.h"
#include "ReadSource.h"
#include "ResultDisplay.h"
#include "RevisionSettings.h"
#include "Side.h"
#include "SideState.h"
#include "TabKeyEvent.h"
#include "TabSwitch.h"
#include "TabSwitchHost.h"
#include "TargetInfo.h"

#include <cstdint>

// The overlay's decision logic: which unit each side shows, and when the
// display is recomputed, redrawn or cleared. Driven by the overlay dialog's
// timer, the mouse hook and the panel's requests; it owns the two cached
// sides, the panel's settings and the map settings.
class CRefreshCycle
{
public:
    CRefreshCycle(COverlayHost& host, CTabSwitchHost& tabHost, CReadSource& source);

    // Entry points of the dialog's handlers. Those answering a message return
    // its result, always 1.
    // dwEventTime: when the mouse event happened, on the TickCount clock.
    int OnHookEvent(std::uint64_t message, std::intptr_t lParam, std::uint32_t dwEventTime);
    void OnTimerTick();
    // TAB's entries (see CTabSwitch); a change steps the technique within
    // the same display pass. dwEventTime: when the key event happened, or
    // when another window came to the front (the game's window or one of
    // the pair's, or not), on the TickCount clock.
    void OnTabKey(const TabKeyEvent& event, std::uint32_t dwEventTime);
    void OnTabPollTick();  // the held TAB's poll timer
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
    // Takes TAB's key events and polls the held key while a tap could
    // change the technique.
    void UpdateTabInput();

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
    CTabSwitch m_Tab;
    bool m_bFirstMapDialog = true;
    // The timer is stopped while no tick could change anything (see
    // MayTimerSleep); a hidden overlay then costs no wake-ups. The mouse
    // hook's reports and a side swap wake it.
    bool m_bAsleep = false;
};
