#include "TrayNotices.h"

#include <cwchar>
#include <iterator>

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
    balloon.dwInfoFlags = NIIF_WARNING;
    wcsncpy(balloon.szInfoTitle, pszTitle, std::size(balloon.szInfoTitle) - 1);
    balloon.szInfoTitle[std::size(balloon.szInfoTitle) - 1] = L'\0';
    wcsncpy(balloon.szInfo, pszText, std::size(balloon.szInfo) - 1);
    balloon.szInfo[std::size(balloon.szInfo) - 1] = L'\0';
    return ::Shell_NotifyIconW(NIM_MODIFY, &balloon) != FALSE;
}
