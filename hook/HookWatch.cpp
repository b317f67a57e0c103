#include "HookWatch.h"

#include <algorithm>

bool CHookWatch::Check(std::uint32_t dwNow, std::uint32_t dwLastInput, bool bHookReported)
{
    const bool bInput = dwLastInput != m_dwLastInput;
    m_dwLastInput = dwLastInput;
    if (bHookReported) {
        m_bUnseenInput = false;
        m_dwWaitMs = kFirstWaitMs;
        return false;
    }
    if (bInput && !m_bUnseenInput) {
        m_bUnseenInput = true;
        m_dwUnseenSince = dwNow;
    }
    if (!m_bUnseenInput || static_cast<std::uint32_t>(dwNow - m_dwUnseenSince) < m_dwWaitMs)
        return false;
    m_bUnseenInput = false;
    m_dwWaitMs = std::min(m_dwWaitMs * 2, kLongestWaitMs);
    return true;
}
