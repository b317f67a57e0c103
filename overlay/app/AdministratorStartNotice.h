// What the player reads when the overlay was started as administrator while
// a pair runs, and the new start does not take that pair's place: the new
// start ends, the running one (or what is left of it) goes on.
#pragma once

inline constexpr const wchar_t* AdministratorStartNoticeCaption = L"ORVASK_U";

// The pair running without elevation was asked to end and did not in time.
inline constexpr const wchar_t* AdministratorStartNoticeText =
    L"すでに起動している ORVASK_U が時間内に終了しなかったため、管理者として起動した ORVASK_U を終了します。\n"
    L"パネル (ORVASK_UM) の「終了」で起動中の ORVASK_U "
    L"を終えてから（パネルはタスクトレイのアイコンのクリックで開きます）、"
    L"もう一度 ORVASK_U.exe を右クリックして「管理者として実行」で起動してください。";

// The running pair already has the rights this start has.
inline constexpr const wchar_t* AdministratorStartAlreadyElevatedText =
    L"すでに起動している ORVASK_U は管理者として動いているため、新しく起動した ORVASK_U を終了します。\n"
    L"起動中の ORVASK_U をそのままお使いください（パネル (ORVASK_UM) はタスクトレイのアイコンのクリックで開きます）。";

// The running pair is another Windows account's: most often a standard
// user's, the new start having been elevated with an administrator's
// password. Its programs are not this start's to end.
inline constexpr const wchar_t* AdministratorStartOtherAccountText =
    L"すでに起動している ORVASK_U は、管理者として起動した ORVASK_U とは別の Windows アカウントで動いているため"
    L"（標準ユーザーで起動したあと、管理者のパスワードを入力して「管理者として実行」した場合など）、"
    L"管理者として起動した ORVASK_U を終了します。\n"
    L"パネル (ORVASK_UM) の「終了」で起動中の ORVASK_U "
    L"を終えてから（パネルはタスクトレイのアイコンのクリックで開きます）、"
    L"もう一度 ORVASK_U.exe を右クリックして「管理者として実行」で起動してください。";

// The running pair's account and rights could not be read: its window was
// not found, or its process or token may not be opened.
inline constexpr const wchar_t* AdministratorStartUnknownPairText =
    L"すでに起動している ORVASK_U のアカウントと権限を確認できなかったため、管理者として起動した ORVASK_U "
    L"を終了します。\n"
    L"パネル (ORVASK_UM) の「終了」で起動中の ORVASK_U "
    L"を終えてから（パネルはタスクトレイのアイコンのクリックで開きます）、"
    L"もう一度 ORVASK_U.exe を右クリックして「管理者として実行」で起動してください。";
