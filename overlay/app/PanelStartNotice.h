// What the player reads when the panel program was started but did not get
// ready in time: the overlay ends its panel and then itself.
#pragma once

inline constexpr const wchar_t* PanelStartNoticeCaption = L"ORVASK_U";
inline constexpr const wchar_t* PanelStartNoticeText =
    L"パネル (ORVASK_UM.exe) が時間内に応答しなかったため、ORVASK_U を終了します。\n"
    L"パソコンが混み合っているか、セキュリティソフトが新しいプログラムを検査している可能性があります。"
    L"しばらく待ってから、もう一度 ORVASK_U.exe を起動してください。";
