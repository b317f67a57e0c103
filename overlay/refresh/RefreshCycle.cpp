#include "RefreshCycle.h"

#include "GameTables.h"
#include "SideRules.h"
#include "SnapshotDecoder.h"
#include "TimerSleepRule.h"

#include <utility>

namespace {
constexpr std::uint32_t kRightHoldMs = 500;
constexpr std::uint32_t kTabRepeatMs = 200;
}  // namespace

CRefreshCycle::CRefreshCycle(COverlayHost& host, CReadSource& source) : m_Host(host), m_Source(source)
{
    const std::uint32_t dwNow = m_Host.TickCount();
    m_dwLastLeftDown = dwNow;
    m_dwRightDown = dwNow;
    m_dwLastTab = dwNow;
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
    PollTab();
    if (!m_bAsleep && MayTimerSleep(m_Host.IsShown(), m_bRightHeld, m_Attack)) {
        StopTimer();
        m_bAsleep = true;
    }
    UpdateTabInput();
}

void CRefreshCycle::OnTabKey(const TabKeyEvent& event, std::uint32_t dwEventTime)
{
    // An event queued before the key events were stopped is dropped.
    if (!m_bTabKeyEvents)
        return;
    if (event.key != TabKey::Tab) {
        const unsigned nBit = 1u << static_cast<unsigned>(event.key);
        m_nSystemKeysDown = event.down ? m_nSystemKeysDown | nBit : m_nSystemKeysDown & ~nBit;
        if (event.down && m_bTabDown)
            m_bTabForSystem = true;  // the rest of this hold goes to the system
        return;
    }
    // A press while TAB is already down is the keyboard's own repeat: the
    // poll times a held key's repeat instead.
    const bool bPress = event.down && !m_bTabDown;
    m_bTabDown = event.down;
    // Judged by the keys down at the event, not by those down when it is
    // handled: Alt pressed just after a TAB leaves that TAB the game's.
    const bool bWithSystemKey = event.systemKey || m_nSystemKeysDown != 0;
    if (!event.down)
        m_bTabForSystem = false;
    else
        m_bTabForSystem = bWithSystemKey || (!bPress && m_bTabForSystem);
    // The event is judged by when it happened, however late it is handled:
    // a tap during a busy stretch still counts, once.
    // So is the window in front: a TAB typed into another program just
    // before the game came to the front is not the game's, one just after is.
    if (bPress && !m_bTabForSystem && TabChangeDue(dwEventTime)) {
        if (m_Foreground.WasGameOrPairInFront(dwEventTime))
            ChangeTechniqueForTab(dwEventTime);
        else if (IsGameOrPairInFrontNow())
            HoldPressForForeground(dwEventTime);
    }
    UpdateTabInput();
}

void CRefreshCycle::HoldPressForForeground(std::uint32_t dwPress)
{
    // The game came to the front since the window in front was last told of,
    // before or after this press: the platform's word of it, queued apart
    // from the keys, tells which.
    m_bPressAwaitsForeground = true;
    m_dwPressAwaitingForeground = dwPress;
}

void CRefreshCycle::ChangeTechniqueForTab(std::uint32_t dwPress)
{
    m_bPressAwaitsForeground = false;
    m_Host.RequestNextTechnique();
    m_dwLastTab = dwPress;
}

void CRefreshCycle::OnTabPollTick()
{
    // A tick that was already queued when the poll stopped is dropped.
    if (!m_bTabPollFast)
        return;
    PollTab();
    UpdateTabInput();
}

void CRefreshCycle::OnForeground(bool bGameOrPairInFront, std::uint32_t dwEventTime)
{
    m_Foreground.Note(bGameOrPairInFront, dwEventTime);
    if (!m_bPressAwaitsForeground)
        return;
    const std::uint32_t dwPress = m_dwPressAwaitingForeground;
    if (m_Foreground.WasGameOrPairInFront(dwPress)) {
        if (TabChangeDue(dwPress))
            ChangeTechniqueForTab(dwPress);
        m_bPressAwaitsForeground = false;
    } else if (static_cast<std::int32_t>(dwEventTime - dwPress) > 0) {
        m_bPressAwaitsForeground = false;  // the game came after it: another program's TAB
    }
}

bool CRefreshCycle::IsGameOrPairInFrontNow()
{
    const bool bInFront = m_Host.IsGameOrPairInFront();
    m_Foreground.Note(bInFront, m_Host.TickCount());
    return bInFront;
}

void CRefreshCycle::PollTab()
{
    // The key state is the whole desktop's: TAB typed into another program
    // is not meant for the game. The window in front is noted on every read,
    // also for the key events: where the platform does not tell of each
    // change, the reads alone tell.
    const bool bInFront = IsGameOrPairInFrontNow();
    // A timer's message comes only when no other is queued: a press still
    // waiting for the foreground's word gets none.
    m_bPressAwaitsForeground = false;
    // Only whether the key is down now: a release whose event never came
    // (the key let go on another desktop) ends the held state here.
    const bool bWasDown = m_bTabDown;
    m_bTabDown = m_Host.IsTabDown();
    if (!m_bTabDown) {
        m_bTabForSystem = false;
        return;
    }
    // Alt or a Windows key down now, by their key events or, where those are
    // not taken, by their state: the system's TAB.
    const bool bWithSystemKey = m_nSystemKeysDown != 0 || m_Host.IsAltOrWinDown();
    m_bTabForSystem = bWithSystemKey || (bWasDown && m_bTabForSystem);
    if (m_bTabForSystem || !bInFront)
        return;
    if (TabChangeDue(m_Host.TickCount())) {
        m_Host.RequestNextTechnique();
        m_dwLastTab = m_Host.TickCount();
    }
}

bool CRefreshCycle::TabChangeDue(std::uint32_t dwAt)
{
    // Both times are taken as ages before now, so that a press handled late
    // (older than the last change made by a read) never counts twice, and
    // the counter's wrap still does no harm.
    const std::uint32_t dwNow = m_Host.TickCount();
    const std::uint32_t dwAgeOfLast = dwNow - m_dwLastTab;
    std::uint32_t dwAgeOfPress = dwNow - dwAt;
    if (static_cast<std::int32_t>(dwAgeOfPress) < 0)
        dwAgeOfPress = 0;  // stamped a moment after the clock was read
    return dwAgeOfLast > dwAgeOfPress && dwAgeOfLast - dwAgeOfPress > kTabRepeatMs;
}

void CRefreshCycle::UpdateTabInput()
{
    // Only while a tap could change the technique: never while the timer
    // sleeps, which it does not while TAB could change anything. Also while
    // another program is in front, so that a tap just after the game comes
    // to the front is there to count; each press is judged by the window in
    // front at its moment. Where the key events are refused, the key's reads
    // alone remain.
    const bool bWanted = !m_bAsleep && TabCouldChangeTechnique(m_Attack);
    SetTabKeyEvents(bWanted);
    SetTabPoll(bWanted && m_bTabDown);
}

void CRefreshCycle::SetTabKeyEvents(bool bOn)
{
    if (bOn == m_bTabWanted)
        return;
    m_bTabWanted = bOn;
    if (bOn) {
        m_bTabKeyEvents = m_Host.StartTabKeyEvents();  // tried again only after the next stop
        return;
    }
    if (m_bTabKeyEvents)
        m_Host.StopTabKeyEvents();
    m_bTabKeyEvents = false;
    // No release will come; a read tells again.
    m_bTabDown = false;
    m_nSystemKeysDown = 0;
    m_bTabForSystem = false;
}

void CRefreshCycle::SetTabPoll(bool bOn)
{
    if (bOn == m_bTabPollFast)
        return;
    m_bTabPollFast = bOn;
    if (bOn)
        m_Host.StartTabPoll();
    else
        m_Host.StopTabPoll();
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
    SetTabPoll(false);
    SetTabKeyEvents(false);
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
