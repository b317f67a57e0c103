// Start-up binding: the overlay takes the panel program it started (or
// starts it now), waits until it is ready for input, finds its dialog and
// hands it the overlay's window, the destination of everything the panel sends.
#include "OverlayDialog.h"

#include "PanelLaunch.h"
#include "PeerSend.h"
#include "RegisteredMessages.h"
#include "WindowFinder.h"

namespace {
constexpr DWORD kPanelReadyMs = 10000;
constexpr DWORD kPollMs = 20;

// Its dialog, not whichever of its windows comes first (a combo box's
// drop-down list is a top-level window too), and only once it has been
// set up and shown. Some platforms report the new process idle before its
// dialog exists, so the search goes on until the start-up time is over or
// the panel has ended.
bool FindPanelDialog(const PROCESS_INFORMATION& pi, DWORD dwStart, HWND& hPanel)
{
    for (;;) {
        if (FindDialogByProcessId(pi.dwProcessId, hPanel) && ::IsWindowVisible(hPanel))
            return true;
        if (::GetTickCount() - dwStart >= kPanelReadyMs)
            return false;
        if (::WaitForSingleObject(pi.hProcess, kPollMs) == WAIT_OBJECT_0)
            return false;  // a second panel ends at once
    }
}
}

bool CORVASK_UDlg::StartPanel()
{
    PROCESS_INFORMATION pi{};
    if (!TakeEarlyPanelLaunch(pi) && !LaunchPanel(pi))
        return false;
    ::CloseHandle(pi.hThread);
    const DWORD dwStart = ::GetTickCount();
    const bool bFound = ::WaitForInputIdle(pi.hProcess, kPanelReadyMs) == 0 && FindPanelDialog(pi, dwStart, m_hPanelWnd);
    ::CloseHandle(pi.hProcess);
    if (!bFound)
        return false;
    // A panel that does not take its overlay's window is of no use.
    return SendToPeer(m_hPanelWnd, WM_REG_SET_WINDOW_HANDLE, reinterpret_cast<WPARAM>(m_hWnd));
}
