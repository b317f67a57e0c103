#include "TrayShell.h"

#include "TrayIcon.h"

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
    bool CanPlayerReceiveNotifications() override { return ::CanPlayerReceiveNotifications(); }
    bool ShowBalloon(const NOTIFYICONDATAW& nid, const wchar_t* pszTitle, const wchar_t* pszText) override
    {
        return ShowTrayBalloon(nid, pszTitle, pszText);
    }
    void SetTip(NOTIFYICONDATAW& nid, const wchar_t* pszTip) override { SetTrayTip(nid, pszTip); }
};
}  // namespace

CTrayShell& SystemTrayShell()
{
    static CSystemTrayShell s_shell;
    return s_shell;
}
