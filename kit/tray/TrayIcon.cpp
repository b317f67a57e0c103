#include "TrayIcon.h"

#include "MessageFilter.h"

#include <cwchar>

namespace {
template <size_t N>
void CopyBounded(wchar_t (&szTo)[N], const wchar_t* pszFrom)
{
    wcsncpy(szTo, pszFrom, N - 1);
    szTo[N - 1] = L'\0';
}
}  // namespace

UINT TaskbarCreatedMessage()
{
    static const UINT s_uMessage = ::RegisterWindowMessageW(L"TaskbarCreated");
    return s_uMessage;
}

bool ShowTrayBalloon(const NOTIFYICONDATAW& nid, const wchar_t* pszTitle, const wchar_t* pszText)
{
    NOTIFYICONDATAW balloon = nid;
    balloon.uFlags = NIF_INFO;
    // The quiet first hour after a new sign-in holds it back as well.
    balloon.dwInfoFlags = NIIF_WARNING | NIIF_RESPECT_QUIET_TIME;
    CopyBounded(balloon.szInfoTitle, pszTitle);
    CopyBounded(balloon.szInfo, pszText);
    return ::Shell_NotifyIconW(NIM_MODIFY, &balloon) != FALSE;
}

void SetTrayTip(NOTIFYICONDATAW& nid, const wchar_t* pszTip)
{
    CopyBounded(nid.szTip, pszTip);
    NOTIFYICONDATAW tip = nid;
    tip.uFlags = NIF_TIP;
    ::Shell_NotifyIconW(NIM_MODIFY, &tip);
}

bool CanPlayerReceiveNotifications()
{
    // Only "no other state found" lets a notification through; a
    // full-screen game, presentation settings, a focus mode or a locked
    // session hold it back. A shell that cannot tell holds nothing back.
    QUERY_USER_NOTIFICATION_STATE state = QUNS_ACCEPTS_NOTIFICATIONS;
    return FAILED(::SHQueryUserNotificationState(&state)) || state == QUNS_ACCEPTS_NOTIFICATIONS;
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
