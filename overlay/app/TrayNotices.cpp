#include "TrayNotices.h"

#include "TrayIcon.h"
#include "TrayShell.h"

namespace {
class CSystemTrayShell : public CTrayShell
{
public:
    bool CanPlayerReceiveNotifications() override { return ::CanPlayerReceiveNotifications(); }
    bool ShowBalloon(const NOTIFYICONDATAW& nid, const wchar_t* pszTitle, const wchar_t* pszText) override
    {
        return ShowTrayBalloon(nid, pszTitle, pszText);
    }
    void SetTip(NOTIFYICONDATAW& nid, const wchar_t* pszTip) override { SetTrayTip(nid, pszTip); }
};
}  // namespace

const wchar_t* const OverlayTrayTip = L"ORVASK_U";
const wchar_t* const GameAccessDeniedTitle = L"ORVASK_U: ゲームのメモリを読めません";
const wchar_t* const GameAccessDeniedText =
    L"ゲームのウィンドウは見つかりましたが、その情報を読み取れません。"
    L"ゲームが管理者として実行されているか、アンチチートに保護されている可能性があります。"
    L"管理者として実行されている場合は、ORVASK_U.exe も右クリックして「管理者として実行」で起動し直してください。";

CTrayShell& SystemTrayShell()
{
    static CSystemTrayShell s_shell;
    return s_shell;
}
