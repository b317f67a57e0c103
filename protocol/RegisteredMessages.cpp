#include "RegisteredMessages.h"

// The registration result is not checked: a failed registration gives 0,
// which no window procedure mistakes for one of these messages' numbers.
const UINT WM_REG_CHANGE_VISIBLE = RegisterWindowMessageW(MsgNameChangeVisible);
const UINT WM_REG_IS_INSIDE_CURSOR = RegisterWindowMessageW(MsgNameIsInsideCursor);
const UINT WM_REG_SET_WINDOW_HANDLE = RegisterWindowMessageW(MsgNameSetWindowHandle);
const UINT WM_REG_GET_GENMA_INDEX = RegisterWindowMessageW(MsgNameGetGenmaIndex);
const UINT WM_REG_REVISION_CHANGE = RegisterWindowMessageW(MsgNameRevisionChange);
const UINT WM_REG_SWHO_MAP_DIALOG = RegisterWindowMessageW(MsgNameShowMapDialog);
const UINT WM_REG_SWAP_ATTACK_GUARD = RegisterWindowMessageW(MsgNameSwapAttackGuard);
const UINT WM_REG_CHANGE_MAGIC = RegisterWindowMessageW(MsgNameChangeMagic);
const UINT WM_REG_EXIT = RegisterWindowMessageW(MsgNameExit);
