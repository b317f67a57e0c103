#pragma once

#include "MessageNames.h"

#include <windows.h>

// Message numbers, registered by name while the program's globals are
// constructed, before the application object runs. A program that never
// refers to WM_REG_GLOBAL_MOUSE_HOOK does not register it: it lives in its
// own object file of this library, so only the overlay program links it in.
// Compare against them at run time (in a window procedure); another global's
// initialiser may run before they are registered.
extern const UINT WM_REG_GLOBAL_MOUSE_HOOK;
extern const UINT WM_REG_CHANGE_VISIBLE;
extern const UINT WM_REG_IS_INSIDE_CURSOR;
extern const UINT WM_REG_SET_WINDOW_HANDLE;
extern const UINT WM_REG_GET_GENMA_INDEX;
extern const UINT WM_REG_REVISION_CHANGE;
extern const UINT WM_REG_SWHO_MAP_DIALOG;
extern const UINT WM_REG_SWAP_ATTACK_GUARD;
extern const UINT WM_REG_CHANGE_MAGIC;
extern const UINT WM_REG_EXIT;
