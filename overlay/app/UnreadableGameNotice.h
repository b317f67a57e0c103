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

    explicit CUnreadableGameNotice(CTrayShell& shell = SystemTrayShell()) : m_Shell(shell) {}

    // With the game unreadable (or not) at dwNow. True while a balloon is
    // still owed: the caller comes back within RetryMs.
    bool Update(NOTIFYICONDATAW& nid, bool bUnreadable, std::uint32_t dwNow);

private:
    CTrayShell& m_Shell;
    CNoticePacer m_Pacer{RetryMs};
    bool m_bTipSaysUnreadable = false;
};
