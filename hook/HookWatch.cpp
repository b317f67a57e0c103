#include "HookWatch.h"

bool CHookWatch::NoteCursor(const CursorSample& cursor)
{
    if (!cursor.read)
        return false;  // the last position read stays the one to compare with
    const bool bMoved = m_bCursorKnown && (cursor.x != m_nCursorX || cursor.y != m_nCursorY);
    m_bCursorKnown = true;
    m_nCursorX = cursor.x;
    m_nCursorY = cursor.y;
    return bMoved;
}

bool CHookWatch::Check(std::uint32_t dwNow, const CursorSample& cursor, bool bHookReported)
{
    const bool bMoved = NoteCursor(cursor);
    if (bHookReported) {
        m_bUnseenMove = false;
        return false;
    }
    if (bMoved && !m_bUnseenMove) {
        m_bUnseenMove = true;
        m_dwUnseenSince = dwNow;
    }
    if (!m_bUnseenMove || static_cast<std::uint32_t>(dwNow - m_dwUnseenSince) < kWaitMs)
        return false;
    m_bUnseenMove = false;
    return true;
}
