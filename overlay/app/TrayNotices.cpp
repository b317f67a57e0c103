#include "TrayNotices.h"

const wchar_t* const OverlayTrayTip = L"ORVASK_U";
const wchar_t* const TabTapsMissedTip = L"ORVASK_U: TAB の短い押しを受け取れません（押し続けると切り替わります）";
const wchar_t* const GameAccessDeniedTitle = L"ORVASK_U: ゲームのメモリを読めません";
const wchar_t* const GameAccessDeniedText =
    L"ゲームのウィンドウは見つかりましたが、その情報を読み取れません。"
    L"ゲームが管理者として実行されているか、アンチチートに保護されている可能性があります。"
    L"管理者として実行されている場合は、ORVASK_U.exe も右クリックして「管理者として実行」で起動し直してください。";
