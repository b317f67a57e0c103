#include "UnreadableGameNotice.h"

#include "TrayNotices.h"

bool CUnreadableGameNotice::Update(NOTIFYICONDATAW& nid, bool bUnreadable, std::uint32_t dwNow)
{
    // The tip is written only when it changes: the check runs on every tick.
    if (bUnreadable != m_bTipSaysUnreadable) {
        m_Shell.SetTip(nid, bUnreadable ? GameAccessDeniedTitle : OverlayTrayTip);
        m_bTipSaysUnreadable = bUnreadable;
    }
    if (m_Pacer.IsTryDue(bUnreadable, dwNow)) {
        // A balloon the player cannot see now counts as not shown.
        const bool bReached = m_Shell.CanPlayerReceiveNotifications() &&
                              m_Shell.ShowBalloon(nid, GameAccessDeniedTitle, GameAccessDeniedText);
        m_Pacer.OnTried(bReached, dwNow);
    }
    return m_Pacer.IsOwed(bUnreadable);
}
