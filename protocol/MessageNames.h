#pragma once

// The registered window messages that the overlay program, the panel program
// and the mouse-hook library exchange, and the values their parameters carry.
// The platform assigns the numbers; equal names give equal numbers in every
// process, so only the names are fixed here. This header needs no window
// headers: the portable decision logic uses the constants too.

constexpr const wchar_t* MsgNameGlobalMouseHook = L"WM_REG_GLOBAL_MOUSE_HOOK";
constexpr const wchar_t* MsgNameChangeVisible = L"WM_REG_CHANGE_VISIBLE";
constexpr const wchar_t* MsgNameIsInsideCursor = L"WM_REG_IS_INSIDE_CURSOR";
constexpr const wchar_t* MsgNameSetWindowHandle = L"WM_REG_SET_WINDOW_HANDLE";
constexpr const wchar_t* MsgNameGetGenmaIndex = L"WM_REG_GET_GENMA_INDEX";
constexpr const wchar_t* MsgNameRevisionChange = L"WM_REG_REVISION_CHANGE";
// "SWHO" is the name every sender uses; it must stay spelled this way.
constexpr const wchar_t* MsgNameShowMapDialog = L"WM_REG_SWHO_MAP_DIALOG";
constexpr const wchar_t* MsgNameSwapAttackGuard = L"WM_REG_SWAP_ATTACK_GUARD";
constexpr const wchar_t* MsgNameChangeMagic = L"WM_REG_CHANGE_MAGIC";
constexpr const wchar_t* MsgNameExit = L"WM_REG_EXIT";

// The nine names both programs register; the hook's message is the overlay's alone.
constexpr const wchar_t* SharedMessageNames[] = {
    MsgNameChangeVisible, MsgNameIsInsideCursor,  MsgNameSetWindowHandle, MsgNameGetGenmaIndex, MsgNameRevisionChange,
    MsgNameShowMapDialog, MsgNameSwapAttackGuard, MsgNameChangeMagic,     MsgNameExit,
};

// wParam of "WM_REG_GLOBAL_MOUSE_HOOK": the mouse message that happened.
// Any other number is ignored by the overlay.
enum HookMouseMessage : unsigned {
    HookLeftButtonDown = 0x201,
    HookRightButtonDown = 0x204,
    HookRightButtonUp = 0x205,
    HookMouseWheel = 0x20A,  // lParam: signed wheel delta, negative toward the user
};

// wParam of "WM_REG_REVISION_CHANGE": which panel override changed.
enum RevisionSetting : int {
    RevisionBrightness = 0,
    RevisionAttackRank = 1,
    RevisionGuardRank = 2,
    RevisionAttackModifier = 3,
    RevisionGuardModifier = 4,
};

// lParam of "WM_REG_REVISION_CHANGE" from a combo selection index: the header
// entry (0) and the first real entry (1, "follow the game") both mean 0, and
// no selection (-1) stays -1.
constexpr int RevisionValueFromSelection(int nIndex)
{
    return nIndex > 0 ? nIndex - 1 : nIndex;
}

// Result of "WM_REG_GET_GENMA_INDEX": 0..31 is a genma, the rest are these.
enum GenmaEntryCode : int {
    GenmaEntryNone = -1,  // no cell marked
    GenmaEntryRedUser = 32,
    GenmaEntryBlueUser = 33,
    GenmaEntryNoUnit = 34,  // an empty cell of the last row
};
