// Tells the player when the game's window is found but access to its process
// is refused (AdministratorMayHelp): without a word the player would only see
// an overlay that never fills. The advice to start the overlay as
// administrator is given only then: not for a stand-in the system shows for a
// game that does not answer, nor while another window of the caption opens.
// A balloon, tried until it reaches the player, and meanwhile and for as long
// as the game stays unreadable, the tray icon's tip says the same.
#pragma once

#include "NoticePacer.h"
#include "TrayShell.h"

#include <cstdint>

class CUnreadableGameNotice
{
public:
    // How often a balloon that did not reach the player is tried again.
    static constexpr std::uint32_t RetryMs = 5000;

    // The icon starts with the usual tip, OverlayTrayTip.
    explicit CUnreadableGameNotice(CTrayShell& shell = SystemTrayShell());

    // With the game unreadable (or not) at dwNow. True while a balloon is
    // still owed: the caller comes back within RetryMs.
    bool Update(NOTIFYICONDATAW& nid, bool bUnreadable, std::uint32_t dwNow);
    // The tip while the game can be read, from the next Update on.
    void SetUsualTip(const wchar_t* pszTip) { m_pszUsualTip = pszTip; }

private:
    CTrayShell& m_Shell;
    CNoticePacer m_Pacer{RetryMs};
    const wchar_t* m_pszUsualTip;
    const wchar_t* m_pszTipShown;  // the icon's tip as last written
};
