// What the player reads when the overlay was started as administrator
// beside a pair running without, and that pair did not end in time: the
// new start ends, the running one (or what is left of it) goes on.
#pragma once

inline constexpr const wchar_t* AdministratorStartNoticeCaption = L"ORVASK_U";
inline constexpr const wchar_t* AdministratorStartNoticeText =
    L"すでに起動している ORVASK_U が時間内に終了しなかったため、管理者として起動した ORVASK_U を終了します。\n"
    L"パネル (ORVASK_UM) の「終了」で起動中の ORVASK_U "
    L"を終えてから（パネルはタスクトレイのアイコンのクリックで開きます）、"
    L"もう一度 ORVASK_U.exe を右クリックして「管理者として実行」で起動してください。";
