// Start-up binding: the overlay takes the panel program it started (or
// starts it now), waits until it is ready for input, finds its dialog and
// hands it the overlay's window, the destination of everything the panel sends.
#include "ORVASK_UDlg.h"

#include "PanelLaunch.h"
#include "PanelStartNotice.h"
#include "RegisteredMessages.h"
#include "WindowFinder.h"

namespace {
constexpr DWORD kPanelReadyMs = 10000;
constexpr DWORD kPollMs = 20;
// The hand-over waits far longer than the running pair's sends: on a first
// start security software may scan the new program, or the game may be
// loading, and the panel then answers late. A panel the platform counts as
// hung still fails at once.
constexpr UINT kHandOverMs = 5000;

bool HasEnded(HANDLE hProcess)
{
    return ::WaitForSingleObject(hProcess, 0) == WAIT_OBJECT_0;
}

// Its dialog, not whichever of its windows comes first (a combo box's
// drop-down list is a top-level window too), and only once it has been
// set up and shown. Some platforms report the new process idle before its
// dialog exists, so the search goes on until the start-up time is over or
// the panel has ended.
bool FindPanelDialog(const PanelProcess& panel, DWORD dwStart, HWND& hPanel)
{
    for (;;) {
        if (FindDialogByProcessId(panel.dwProcessId, hPanel) && ::IsWindowVisible(hPanel))
            return true;
        if (::GetTickCount() - dwStart >= kPanelReadyMs)
            return false;
        if (::WaitForSingleObject(panel.process.Get(), kPollMs) == WAIT_OBJECT_0)
            return false;  // a second panel ends at once
    }
}

// The panel stores the overlay's window, the destination of all it sends.
// Not the running pair's send: its short limit and its bookkeeping of a
// silent peer are for a pair that already works.
bool HandOver(HWND hPanel, HWND hOverlay)
{
    DWORD_PTR dwAnswer = 0;
    return ::SendMessageTimeoutW(hPanel, WM_REG_SET_WINDOW_HANDLE, reinterpret_cast<WPARAM>(hOverlay), 0,
                                 SMTO_NORMAL | SMTO_ABORTIFHUNG | SMTO_ERRORONEXIT, kHandOverMs, &dwAnswer) != 0;
}
}  // namespace

bool CORVASK_UDlg::StartPanel()
{
    PanelProcess panel;
    if (!TakeEarlyPanelLaunch(panel) && !LaunchPanel(panel))
        return false;
    const DWORD dwStart = ::GetTickCount();
    // The wait for input idle only shortens the search; the search has the last word.
    ::WaitForInputIdle(panel.process.Get(), kPanelReadyMs);
    const bool bFound = FindPanelDialog(panel, dwStart, m_hPanelWnd);
    // A panel that ended by itself (another one holds the lock) leaves nothing to mend.
    if (!bFound && HasEnded(panel.process.Get()))
        return false;
    // A panel that does not take its overlay's window is of no use.
    if (bFound && HandOver(m_hPanelWnd, m_hWnd))
        return true;
    // Never one program alone: the panel ends with the overlay, and the
    // player hears why neither is there.
    ::TerminateProcess(panel.process.Get(), 1);
    panel.process.Reset();
    m_hPanelWnd = nullptr;
    ::MessageBoxW(m_hWnd, PanelStartNoticeText, PanelStartNoticeCaption,
                  MB_OK | MB_ICONERROR | MB_SETFOREGROUND | MB_TOPMOST);
    return false;
}
