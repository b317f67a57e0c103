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

CTrayIcon::CTrayIcon() : m_nid{}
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
    ::Shell_NotifyIconW(NIM_ADD, &m_nid);
    m_bAdded = true;
    // Run elevated, the window still hears of a new taskbar from the shell.
    AllowMessageFromLowerIntegrity(hWnd, TaskbarCreatedMessage());
}

void CTrayIcon::OnWindowMessage(UINT message)
{
    if (!m_bAdded)
        return;
    if (message == TaskbarCreatedMessage()) {
        ::Shell_NotifyIconW(NIM_ADD, &m_nid);
    } else if (message == WM_DESTROY) {
        ::Shell_NotifyIconW(NIM_DELETE, &m_nid);
        m_bAdded = false;
    }
}
