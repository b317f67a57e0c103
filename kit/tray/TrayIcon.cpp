#include "TrayIcon.h"

#include "BoundedText.h"
#include "MessageFilter.h"

UINT TaskbarCreatedMessage()
{
    static const UINT s_uMessage = ::RegisterWindowMessageW(L"TaskbarCreated");
    return s_uMessage;
}

CTrayIcon::CTrayIcon(CTrayShell& shell) : m_Shell(shell), m_nid{}
{
    m_nid.cbSize = NOTIFYICONDATAW_V3_SIZE;  // the layout that ends with guidItem
    m_nid.hWnd = nullptr;
    m_nid.uID = 1;
    m_nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    m_nid.uCallbackMessage = WM_TRAYICON;
    m_nid.hIcon = ::LoadIconW(nullptr, IDI_INFORMATION);
}

void CTrayIcon::Add(HWND hWnd, const wchar_t* pszTip)
{
    m_nid.hWnd = hWnd;
    CopyBounded(m_nid.szTip, pszTip);
    m_bWanted = true;
    // Run elevated, the window still hears from the shell, which is not:
    // of a new taskbar, and of presses on the icon (a message above WM_USER,
    // which the platform would otherwise hold back).
    AllowMessageFromLowerIntegrity(hWnd, TaskbarCreatedMessage());
    AllowMessageFromLowerIntegrity(hWnd, WM_TRAYICON);
    TryAdd();
}

void CTrayIcon::TryAdd()
{
    // An add that timed out may have reached the shell after all; a second
    // add of the same icon then fails, so a retry asks whether it is there.
    const bool bRetry = m_uRetryMs != 0;
    m_bHeld = m_Shell.AddIcon(m_nid) || (bRetry && m_Shell.HoldsIcon(m_nid));
    if (m_bHeld) {
        StopRetrying();
        return;
    }
    m_uRetryMs = !bRetry ? FirstRetryMs : m_uRetryMs >= LongestRetryMs / 2 ? LongestRetryMs : 2 * m_uRetryMs;
    ::SetTimer(m_nid.hWnd, RetryTimerId, m_uRetryMs, nullptr);
}

void CTrayIcon::StopRetrying()
{
    if (m_uRetryMs != 0)
        ::KillTimer(m_nid.hWnd, RetryTimerId);
    m_uRetryMs = 0;
}

void CTrayIcon::OnWindowMessage(UINT message, WPARAM wParam)
{
    if (!m_bWanted)
        return;
    if (message == TaskbarCreatedMessage()) {
        // The new taskbar holds none of the old one's icons, and a shell
        // that announces itself is up: tried at once, from the first wait on.
        m_bHeld = false;
        StopRetrying();
        TryAdd();
    } else if (message == WM_TIMER && wParam == RetryTimerId) {
        if (m_bHeld)
            StopRetrying();
        else
            TryAdd();
    } else if (message == WM_DESTROY) {
        // Also an icon never known to be held: a late add may have reached the shell.
        StopRetrying();
        m_Shell.DeleteIcon(m_nid);
        m_bWanted = m_bHeld = false;
    }
}
