#include "TabSwitch.h"

namespace {
constexpr std::uint32_t kTabRepeatMs = 200;

// Whether a is later than b.
bool IsLater(std::uint32_t a, std::uint32_t b)
{
    return static_cast<std::int32_t>(a - b) > 0;
}
}  // namespace

CTabSwitch::CTabSwitch(CTabSwitchHost& host, std::uint32_t dwNow) : m_Host(host), m_dwLastTab(dwNow) {}

void CTabSwitch::SetWanted(bool bWanted)
{
    m_bWanted = bWanted;
    UpdateInput();
}

bool CTabSwitch::OnKey(const TabKeyEvent& event, std::uint32_t dwEventTime, std::uint32_t dwNow)
{
    // An event queued before the key events were stopped is dropped.
    if (!m_bKeyEvents)
        return false;
    if (event.key != TabKey::Tab) {
        const unsigned nBit = 1u << static_cast<unsigned>(event.key);
        m_nSystemKeysDown = event.down ? m_nSystemKeysDown | nBit : m_nSystemKeysDown & ~nBit;
        if (event.down && m_bTabDown)
            m_bTabForSystem = true;  // the rest of this hold goes to the system
        return false;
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
    // a tap during a busy stretch still counts, once. So is the window in
    // front: a TAB typed into another program just before the game came to
    // the front is not the game's, one just after is.
    bool bChange = false;
    if (bPress && !m_bTabForSystem && ChangeDue(dwEventTime, dwNow)) {
        if (m_Foreground.WasGameOrPairInFront(dwEventTime)) {
            bChange = ChangeAt(dwEventTime);
        } else if (!IsToldAfter(dwEventTime) && IsGameOrPairInFrontNow(dwNow)) {
            // The game came to the front since the window in front was last
            // told of, before or after this press: the platform's word of
            // it, queued apart from the keys, tells which.
            m_bPressAwaitsForeground = true;
            m_dwPressAwaitingForeground = dwEventTime;
        }
    }
    UpdateInput();
    return bChange;
}

void CTabSwitch::OnForeground(bool bGameOrPairInFront, std::uint32_t dwEventTime)
{
    m_Foreground.Note(bGameOrPairInFront, dwEventTime);
    if (!m_bAnyWord || IsLater(dwEventTime, m_dwLastWord))
        m_dwLastWord = dwEventTime;
    m_bAnyWord = true;
}

bool CTabSwitch::IsToldAfter(std::uint32_t dwAt) const
{
    // The words come in the order of their moments: one after dwAt means
    // every change up to it has been told.
    return m_bAnyWord && IsLater(m_dwLastWord, dwAt);
}

bool CTabSwitch::OnRefreshTick(std::uint32_t dwNow)
{
    const bool bChange = ReadKey(dwNow);
    UpdateInput();
    return bChange;
}

bool CTabSwitch::OnPollTick(std::uint32_t dwNow)
{
    // A tick that was already queued when the poll stopped is dropped.
    if (!m_bPoll)
        return false;
    return OnRefreshTick(dwNow);
}

bool CTabSwitch::ReadKey(std::uint32_t dwNow)
{
    // The key state is the whole desktop's: TAB typed into another program
    // is not meant for the game. The window in front is noted on every read,
    // also for the key events: where the platform does not tell of each
    // change, the reads alone tell.
    const bool bInFront = IsGameOrPairInFrontNow(dwNow);
    const bool bAwaited = ResolveAwaitingPress(dwNow);
    // Only whether the key is down now: a release whose event never came
    // (the key let go on another desktop) ends the held state here.
    const bool bWasDown = m_bTabDown;
    m_bTabDown = m_Host.IsTabDown();
    if (!m_bTabDown) {
        m_bTabForSystem = false;
        return bAwaited;
    }
    // Alt or a Windows key down now, by their key events or, where those are
    // not taken, by their state: the system's TAB.
    const bool bWithSystemKey = m_nSystemKeysDown != 0 || m_Host.IsAltOrWinDown();
    m_bTabForSystem = bWithSystemKey || (bWasDown && m_bTabForSystem);
    if (bAwaited || m_bTabForSystem || !bInFront)
        return bAwaited;
    return ChangeDue(dwNow, dwNow) && ChangeAt(dwNow);
}

bool CTabSwitch::ResolveAwaitingPress(std::uint32_t dwNow)
{
    // A timer's message comes only when no other is queued: the word of the
    // change came before it. Where the platform does not tell (no word after
    // the press), the press goes to the game, which was in front when it was
    // handled.
    if (!m_bPressAwaitsForeground)
        return false;
    m_bPressAwaitsForeground = false;
    const std::uint32_t dwPress = m_dwPressAwaitingForeground;
    const bool bGames = m_Foreground.WasGameOrPairInFront(dwPress) || !IsToldAfter(dwPress);
    return bGames && ChangeDue(dwPress, dwNow) && ChangeAt(dwPress);
}

bool CTabSwitch::ChangeDue(std::uint32_t dwAt, std::uint32_t dwNow) const
{
    // Both times are taken as ages before now, so that a press handled late
    // (older than the last change made by a read) never counts twice, and
    // the counter's wrap still does no harm.
    const std::uint32_t dwAgeOfLast = dwNow - m_dwLastTab;
    const std::uint32_t dwAgeOfPress = IsLater(dwAt, dwNow) ? 0 : dwNow - dwAt;  // stamped after the clock was read
    return dwAgeOfLast > dwAgeOfPress && dwAgeOfLast - dwAgeOfPress > kTabRepeatMs;
}

bool CTabSwitch::ChangeAt(std::uint32_t dwPress)
{
    m_bPressAwaitsForeground = false;
    m_dwLastTab = dwPress;
    return true;
}

bool CTabSwitch::IsGameOrPairInFrontNow(std::uint32_t dwNow)
{
    const bool bInFront = m_Host.IsGameOrPairInFront();
    m_Foreground.Note(bInFront, dwNow);
    return bInFront;
}

void CTabSwitch::UpdateInput()
{
    // Only while a tap could change the technique, whichever window is in
    // front, so that a tap just after the game comes to the front is there
    // to count; each press is judged by the window in front at its moment.
    // Switched off, the poll goes first: its key is no longer known down.
    const bool bPoll = m_bWanted && m_bTabDown;
    if (!bPoll)
        SetPoll(false);
    SetKeyEvents(m_bWanted);
    SetPoll(m_bWanted && m_bTabDown);
}

void CTabSwitch::SetKeyEvents(bool bOn)
{
    if (bOn == m_bKeyEvents)
        return;
    m_bKeyEvents = bOn;
    m_Host.SetTabKeyEvents(bOn);
    if (bOn)
        return;
    // No release will come; a read tells again.
    m_bTabDown = false;
    m_nSystemKeysDown = 0;
    m_bTabForSystem = false;
    m_bPressAwaitsForeground = false;
}

void CTabSwitch::SetPoll(bool bOn)
{
    if (bOn == m_bPoll)
        return;
    m_bPoll = bOn;
    m_Host.SetTabPoll(bOn);
}
