#include "SearchPacer.h"

bool CSearchPacer::MaySearch(std::uint32_t dwNow) const
{
    if (!m_bMissed)
        return true;
    return m_bRefreshSinceMiss && static_cast<std::uint32_t>(dwNow - m_dwMissedAt) >= m_dwIntervalMs;
}

void CSearchPacer::Searched(std::uint32_t dwNow, bool bFound)
{
    m_bMissed = !bFound;
    m_dwMissedAt = dwNow;
    m_bRefreshSinceMiss = false;
}
