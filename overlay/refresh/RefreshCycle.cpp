#include "RefreshCycle.h"

#include "GameTables.h"
#include "SideRules.h"
#include "SnapshotDecoder.h"
#include "TimerSleepRule.h"

#include <utility>

namespace {
constexpr std::uint32_t kRightHoldMs = 500;
}  // namespace

CRefreshCycle::CRefreshCycle(COverlayHost& host, CTabSwitchHost& tabHost, CReadSource& source)
    : m_Host(host), m_Source(source), m_Tab(tabHost, host.TickCount())
{
    const std::uint32_t dwNow = m_Host.TickCount();
    m_dwLastLeftDown = dwNow;
    m_dwRightDown = dwNow;
}

void CRefreshCycle::ReleaseStaleSides(std::int64_t time)
{
    for (SideState* pSide : {&m_Attack, &m_Guard})
        if (pSide->pinned && pSide->time != time)
            ResetSide(*pSide);
}

void CRefreshCycle::SetSide(Side side, const SideState& state)
{
    StoredSide(side) = state;
}

void CRefreshCycle::ShowParts(const DisplayParts& parts)
{
    if (parts.Any())
        ReadMapInfo(m_Source, m_MapInfo);  // a failure leaves the last known settings
    m_Host.ShowFrame(ComposeFrame({m_Attack, m_Guard, m_MapInfo, m_Revision}, parts));
}

void CRefreshCycle::RedisplayAll()
{
    ShowParts(AllPartsOf(m_Attack, m_Guard));
}

bool CRefreshCycle::ReadCurrentTarget(TargetInfo& target)
{
    ReadMapInfo(m_Source, m_MapInfo);  // a failure leaves the last known settings
    if (m_Host.PanelCursorInside() == 1)
        return TargetFromPanel(target);
    return ReadTargetInfo(m_Source, m_MapInfo, target);
}

bool CRefreshCycle::TargetFromPanel(TargetInfo& target)
{
    ReadMapInfo(m_Source, m_MapInfo);
    const int nAnswer = m_Host.PanelGenmaIndex();
    // -1 means no marked cell; anything outside the entry codes is a stray
    // answer and fails the same way rather than reaching the tables.
    if (nAnswer < 0 || nAnswer > GenmaEntryNoUnit)
        return false;

    // Only the game's current time is taken from the pointed unit.
    TargetInfo scratch;
    if (!ReadTargetInfo(m_Source, m_MapInfo, scratch))
        return false;

    TargetInfo result;
    switch (nAnswer) {
    case GenmaEntryRedUser:
        result.kind = UnitKindRedUser;
        result.index = m_MapInfo.redUser;
        result.rank = m_MapInfo.redRank;
        break;
    case GenmaEntryBlueUser:
        result.kind = UnitKindBlueUser;
        result.index = m_MapInfo.blueUser;
        result.rank = m_MapInfo.blueRank;
        break;
    case GenmaEntryNoUnit:
        result.kind = UnitKindNone;
        result.index = -1;
        result.rank = 0;
        break;
    default:
        result.kind = UnitKindGenma;
        result.index = nAnswer;
        result.rank = 1;
        result.lightRevision = LightRevision(
            m_MapInfo.brightnessKind, m_MapInfo.brightnessKind == BrightnessVarying ? &scratch.time : nullptr, nAnswer);
        break;
    }
    // A genma-user the map settings do not name (never read, nor chosen) is
    // no target.
    if (IsGenmaUserKind(result.kind) && (result.index < 0 || result.index >= GenmaUserCount))
        return false;
    result.abilityRevision = 0;
    result.speedRevision = 0;
    result.reductionRow = 0;
    result.time = scratch.time;
    target = result;
    return true;
}

void CRefreshCycle::AutoRefresh()
{
    TargetInfo target;
    if (!ReadCurrentTarget(target))
        return;
    ReleaseStaleSides(target.time);

    if (!m_Attack.pinned) {
        if (SameTarget(m_Attack, target))
            return;
        StoreTarget(m_Attack, target, 0, false);
        // A guard side that is only following is not shown with it.
        DisplayParts parts;
        parts.attack = target.kind != UnitKindNone;
        parts.guard = m_Guard.pinned;
        parts.damage = parts.attack && parts.guard;
        ShowParts(parts);
        return;
    }

    if (m_Guard.pinned || SameTarget(m_Guard, target))
        return;
    StoreTarget(m_Guard, target, 0, false);
    ShowParts(AllPartsOf(m_Attack, m_Guard));  // the pinned attack side holds a unit
}

void CRefreshCycle::PinTarget(Side side)
{
    TargetInfo target;
    if (!ReadCurrentTarget(target))
        return;
    SideState& state = StoredSide(side);
    if (state.pinned) {
        if (target.kind == UnitKindNone) {
            ResetSide(state);
            RedisplayAll();
            return;
        }
        if (SameTarget(state, target))
            return;
    } else if (target.kind == UnitKindNone) {
        return;
    }
    StoreTarget(state, target, 0, true);
    RedisplayAll();
}

void CRefreshCycle::ToggleOverlay()
{
    if (m_Host.IsShown()) {
        m_Host.SetShown(false);
        return;
    }
    m_Host.PlaceNearCursor();
    m_Host.SetShown(true);
}

void CRefreshCycle::FollowCursor()
{
    if (!m_Host.IsShown())
        return;
    m_Host.PlaceNearCursor();
    AutoRefresh();
}

int CRefreshCycle::OnHookEvent(std::uint64_t message, std::intptr_t lParam, std::uint32_t dwEventTime)
{
    // Presses are timed by when they happened, not by when the overlay got
    // round to them: after a busy stretch two presses seconds apart are no
    // double click, and a real one is not lost.
    switch (message) {
    case HookLeftButtonDown:
        if (static_cast<std::uint32_t>(dwEventTime - m_dwLastLeftDown) <= m_Host.DoubleClickTime())
            ToggleOverlay();
        m_dwLastLeftDown = dwEventTime;
        break;
    case HookRightButtonDown:
        m_dwRightDown = dwEventTime;
        m_bRightHeld = true;  // the hold is timed by the ticks
        break;
    case HookRightButtonUp:
        m_bRightHeld = false;
        break;
    case HookMouseWheel:
        // The hook reports the wheel's direction in lParam: toward the user
        // pins the attack side, away from the user the guard side.
        if (lParam < 0)
            PinTarget(Side::Attack);
        else if (lParam > 0)
            PinTarget(Side::Guard);
        break;
    default:
        break;
    }
    WakeUpIfNeeded();
    return 1;
}

void CRefreshCycle::OnTimerTick()
{
    if (m_bRightHeld && static_cast<std::uint32_t>(m_Host.TickCount() - m_dwRightDown) > kRightHoldMs) {
        m_bRightHeld = false;  // one toggle per press
        m_Host.TogglePanel();
    }
    FollowCursor();
    const bool bTabChange = m_Tab.OnRefreshTick(m_Host.TickCount());
    if (!m_bAsleep && MayTimerSleep(m_Host.IsShown(), m_bRightHeld, m_Attack)) {
        StopTimer();
        m_bAsleep = true;
    }
    UpdateTabInput();
    // The technique step last: a table error in it ends the pass with
    // nothing of the tick left undone.
    if (bTabChange)
        NextTechnique();
}

void CRefreshCycle::OnTabKey(const TabKeyEvent& event, std::uint32_t dwEventTime)
{
    if (m_Tab.OnKey(event, dwEventTime, m_Host.TickCount()))
        NextTechnique();
}

void CRefreshCycle::OnTabPollTick()
{
    if (m_Tab.OnPollTick(m_Host.TickCount()))
        NextTechnique();
}

void CRefreshCycle::OnForeground(bool bGameOrPairInFront, std::uint32_t dwEventTime)
{
    m_Tab.OnForeground(bGameOrPairInFront, dwEventTime);
}

void CRefreshCycle::UpdateTabInput()
{
    // Never while the timer sleeps, which it does not while TAB could
    // change anything.
    m_Tab.SetWanted(!m_bAsleep && TabCouldChangeTechnique(m_Attack));
}

void CRefreshCycle::WakeUpIfNeeded()
{
    if (m_bAsleep && !MayTimerSleep(m_Host.IsShown(), m_bRightHeld, m_Attack))
        StartTimer();
    UpdateTabInput();
}

void CRefreshCycle::StartTimer()
{
    m_Host.StartTimer();
    m_bAsleep = false;
}

void CRefreshCycle::StopTimer()
{
    m_Host.StopTimer();
}

int CRefreshCycle::ApplyRevision(std::uint64_t setting, std::uint64_t value)
{
    ApplyRevisionSetting(m_Revision, setting, value);  // out of range: ignored
    RedisplayAll();
    return 1;
}

int CRefreshCycle::OpenMapDialog()
{
    StopTimer();
    m_Tab.SetWanted(false);
    MapInfo edited = m_MapInfo;
    const bool bFirstOpening = m_bFirstMapDialog;
    m_bFirstMapDialog = false;
    if (m_Host.RunMapDialog(edited, bFirstOpening)) {
        m_MapInfo = edited;
        // Settings entered by hand use the table rows of their ranks until
        // the game is read again.
        m_MapInfo.redStatsFromGame = false;
        m_MapInfo.blueStatsFromGame = false;
        ResetSide(m_Attack);
        ResetSide(m_Guard);
        m_Host.ShowFrame(ClearedFrame());
    }
    StartTimer();
    UpdateTabInput();
    return 1;
}

int CRefreshCycle::SwapSides()
{
    std::swap(m_Attack, m_Guard);
    RedisplayAll();
    WakeUpIfNeeded();  // a pinned genma-user may now be the attack side
    return 1;
}

int CRefreshCycle::NextTechnique()
{
    if (const std::int32_t nCount = TabTechniqueCount(m_Attack); nCount >= 2) {
        // Widened so that a choice at the top of the range cannot overflow.
        const std::int64_t nNext = (static_cast<std::int64_t>(m_Attack.techniqueChoice) + 1) % nCount;
        m_Attack.techniqueChoice = static_cast<std::int32_t>(nNext < 0 ? nNext + nCount : nNext);
    }
    RedisplayAll();
    return 1;
}
