#include "TrayNotices.h"

#include "TrayShell.h"

#include <cwchar>
#include <iterator>

namespace {
template <size_t N>
void CopyBounded(wchar_t (&szTo)[N], const wchar_t* pszFrom)
{
    wcsncpy(szTo, pszFrom, N - 1);
    szTo[N - 1] = L'\0';
}

class CSystemTrayShell : public CTrayShell
{
public:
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
        return ShowTrayBalloon(nid, pszTitle, pszText);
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

const wchar_t* const OverlayTrayTip = L"ORVASK_U";
const wchar_t* const GameAccessDeniedTitle = L"ORVASK_U: ゲームのメモリを読めません";
const wchar_t* const GameAccessDeniedText =
    L"ゲームのウィンドウは見つかりましたが、その情報を読み取れません。"
    L"ゲームが管理者として実行されているか、アンチチートに保護されている可能性があります。"
    L"管理者として実行されている場合は、ORVASK_U.exe も右クリックして「管理者として実行」で起動し直してください。";

UINT TaskbarCreatedMessage()
{
    static const UINT s_uMessage = ::RegisterWindowMessageW(L"TaskbarCreated");
    return s_uMessage;
}

bool AllowMessageFromLowerIntegrity(HWND hWnd, UINT message)
{
    CHANGEFILTERSTRUCT filter{};
    filter.cbSize = sizeof filter;
    return ::ChangeWindowMessageFilterEx(hWnd, message, MSGFLT_ALLOW, &filter) != FALSE;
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

CTrayShell& SystemTrayShell()
{
    static CSystemTrayShell s_shell;
    return s_shell;
}
