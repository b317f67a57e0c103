#pragma once

// The game's main window caption begins with this text (a version or other
// text may follow it).
constexpr const wchar_t* GameWindowCaption = L"ＶＭ ＪＡＰＡＮ パワーアップキット";
