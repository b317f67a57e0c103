// Start-up binding: the overlay starts the panel program from its own folder,
// waits until it is ready for input, finds its dialog and hands it the
// overlay's window, the destination of everything the panel sends.
#include "OverlayDialog.h"

#include "PanelPath.h"
#include "RegisteredMessages.h"
#include "WindowFinder.h"

#include <string>

namespace {
constexpr DWORD kPanelReadyMs = 10000;
}

bool CORVASK_UDlg::StartPanel()
{
    // Taken from the overlay's own folder, never from the current directory:
    // whoever starts the overlay chooses that one.
    const std::wstring strPanel = PanelPathBeside(OwnModulePath());
    if (strPanel.empty())
        return false;

    STARTUPINFOW si{};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWDEFAULT;
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(strPanel.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    const DWORD dwIdle = ::WaitForInputIdle(pi.hProcess, kPanelReadyMs);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    if (dwIdle != 0)
        return false;

    // Its dialog, not whichever of its windows comes first (a combo box's
    // drop-down list is a top-level window too).
    if (!FindDialogByProcessId(pi.dwProcessId, m_hPanelWnd))
        return false;
    ::SendMessageW(m_hPanelWnd, WM_REG_SET_WINDOW_HANDLE, reinterpret_cast<WPARAM>(m_hWnd), 0);
    return true;
}
