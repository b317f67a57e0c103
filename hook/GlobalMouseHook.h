// The global mouse hook library: while installed, every left press, right
// press, right release and wheel turn anywhere on the desktop is posted to
// the given window as "WM_REG_GLOBAL_MOUSE_HOOK" (wParam: the mouse message,
// lParam: the signed wheel delta for a wheel turn, negative toward the user).
#pragma once

#include <windows.h>

#ifdef GLOBALMOUSEHOOK_BUILD
#define GLOBALMOUSEHOOK_API __declspec(dllexport)
#else
#define GLOBALMOUSEHOOK_API __declspec(dllimport)
#endif

// Sent to the library's hidden window (class "GlobalMouseHookEvents"), this
// registered message removes the hook without the library knowing, as the
// system removes a hook that missed its time-out: it lets a test show that
// the hook comes back. Only the test build of the library
// (GlobalMouseHookWithTestSeam) answers it: the players' library takes no
// message from other programs that could silence it.
#define GLOBALMOUSEHOOK_DROP_HOOK_MESSAGE L"GlobalMouseHookDropHook"

#ifdef __cplusplus
extern "C" {
#endif

// Starts reporting to hWnd (a later call replaces the window); the hook is
// set when the call returns. It runs on a thread of the library's own, so the
// caller's thread may be busy without holding up the desktop's mouse; should
// the system drop it, that thread sets it again within seconds of the mouse
// next moving. FALSE when the hook could not be set (nothing is reported then).
// Callers that ignore the result, as the first version returned none, are
// fine: the result comes back in a register they never read.
GLOBALMOUSEHOOK_API BOOL InstallGlobalMouseHook(HWND hWnd);
// Stops reporting: the hook is removed and its thread has ended when the
// call returns. Harmless when nothing is installed.
GLOBALMOUSEHOOK_API void UnInstallGlobalMouseHook(void);

#ifdef __cplusplus
}
#endif
