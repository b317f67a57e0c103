#include "NoticePacer.h"

bool CNoticePacer::IsTryDue(bool bProblem, std::uint32_t dwNow) const
{
    if (!IsOwed(bProblem))
        return false;
    return !m_bTried || static_cast<std::uint32_t>(dwNow - m_dwLastTry) >= m_dwRetryMs;
}

void CNoticePacer::OnTried(bool bReachedPlayer, std::uint32_t dwNow)
{
    m_bTold = m_bTold || bReachedPlayer;
    m_bTried = true;
    m_dwLastTry = dwNow;
}
