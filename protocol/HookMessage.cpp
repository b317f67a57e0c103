#include "RegisteredMessages.h"

// Kept apart from the shared messages so that only a program that handles the
// hook's reports registers its name.
const UINT WM_REG_GLOBAL_MOUSE_HOOK = RegisterWindowMessageW(MsgNameGlobalMouseHook);
