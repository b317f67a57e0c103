#include "UnreadableGameNotice.h"

#include "TrayNotices.h"

CUnreadableGameNotice::CUnreadableGameNotice(CTrayShell& shell)
    : m_Shell(shell), m_pszUsualTip(OverlayTrayTip), m_pszTipShown(OverlayTrayTip)
{}

bool CUnreadableGameNotice::Update(NOTIFYICONDATAW& nid, bool bUnreadable, std::uint32_t dwNow)
{
    // The tip is written only when it changes: the check runs on every tick.
    const wchar_t* pszTip = bUnreadable ? GameAccessDeniedTitle : m_pszUsualTip;
    if (pszTip != m_pszTipShown) {
        m_Shell.SetTip(nid, pszTip);
        m_pszTipShown = pszTip;
    }
    if (m_Pacer.IsTryDue(bUnreadable, dwNow)) {
        // A balloon the player cannot see now counts as not shown.
        const bool bReached = m_Shell.CanPlayerReceiveNotifications() &&
                              m_Shell.ShowBalloon(nid, GameAccessDeniedTitle, GameAccessDeniedText);
        m_Pacer.OnTried(bReached, dwNow);
    }
    return m_Pacer.IsOwed(bUnreadable);
}
