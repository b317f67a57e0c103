#include "TrayShell.h"

#include "BoundedText.h"

namespace {
class CSystemTrayShell : public CTrayShell
{
public:
    bool AddIcon(const NOTIFYICONDATAW& nid) override
    {
        NOTIFYICONDATAW add = nid;
        return ::Shell_NotifyIconW(NIM_ADD, &add) != FALSE;
    }
    bool HoldsIcon(const NOTIFYICONDATAW& nid) override
    {
        // A change of nothing succeeds only for an icon the shell holds.
        NOTIFYICONDATAW probe = nid;
        probe.uFlags = 0;
        return ::Shell_NotifyIconW(NIM_MODIFY, &probe) != FALSE;
    }
    void DeleteIcon(const NOTIFYICONDATAW& nid) override
    {
        NOTIFYICONDATAW remove = nid;
        ::Shell_NotifyIconW(NIM_DELETE, &remove);
    }
    bool CanPlayerReceiveNotifications() override
    {
        // Only "no other state found" lets a notification through; a
        // full-screen game, presentation settings, a focus mode or a locked
        // session hold it back. A shell that cannot tell holds nothing back.
        QUERY_USER_NOTIFICATION_STATE state = QUNS_ACCEPTS_NOTIFICATIONS;
        return FAILED(::SHQueryUserNotificationState(&state)) || state == QUNS_ACCEPTS_NOTIFICATIONS;
    }
    bool ShowBalloon(const NOTIFYICONDATAW& nid, const wchar_t* pszTitle, const wchar_t* pszText) override
    {
        // The icon itself is left as it is.
        NOTIFYICONDATAW balloon = nid;
        balloon.uFlags = NIF_INFO;
        // The quiet first hour after a new sign-in holds it back as well.
        balloon.dwInfoFlags = NIIF_WARNING | NIIF_RESPECT_QUIET_TIME;
        CopyBounded(balloon.szInfoTitle, pszTitle);
        CopyBounded(balloon.szInfo, pszText);
        return ::Shell_NotifyIconW(NIM_MODIFY, &balloon) != FALSE;
    }
    void SetTip(NOTIFYICONDATAW& nid, const wchar_t* pszTip) override
    {
        CopyBounded(nid.szTip, pszTip);
        NOTIFYICONDATAW tip = nid;
        tip.uFlags = NIF_TIP;
        ::Shell_NotifyIconW(NIM_MODIFY, &tip);
    }
};
}  // namespace

CTrayShell& SystemTrayShell()
{
    static CSystemTrayShell s_shell;
    return s_shell;
}
