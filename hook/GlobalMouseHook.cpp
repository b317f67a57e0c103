// A low-level mouse hook: it runs in the installing process, so nothing is
// injected into other processes and the game's bitness does not matter. The
// system drops a low-level hook whose callback is slow, so the callback only
// posts (never sends), allocates nothing and always passes the event on.
#define GLOBALMOUSEHOOK_BUILD
#include "GlobalMouseHook.h"

#include "MessageNames.h"

namespace {
HHOOK g_hHook;
HWND g_hTarget;
UINT g_uHookMessage;

LRESULT CALLBACK LowLevelMouseProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && g_hTarget) {
        const auto* pInfo = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
        switch (wParam) {
        case HookLeftButtonDown:
        case HookRightButtonDown:
        case HookRightButtonUp:
            PostMessageW(g_hTarget, g_uHookMessage, wParam, 0);
            break;
        case HookMouseWheel:
            // The delta is the signed high word: positive away from the user.
            PostMessageW(g_hTarget, g_uHookMessage, wParam, static_cast<short>(HIWORD(pInfo->mouseData)));
            break;
        default:
            break;
        }
    }
    return CallNextHookEx(g_hHook, nCode, wParam, lParam);
}

HMODULE ThisModule()
{
    HMODULE hModule = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&LowLevelMouseProc), &hModule);
    return hModule;
}
}  // namespace

void InstallGlobalMouseHook(HWND hWnd)
{
    UnInstallGlobalMouseHook();
    g_uHookMessage = RegisterWindowMessageW(MsgNameGlobalMouseHook);
    if (!g_uHookMessage || !hWnd)
        return;
    g_hTarget = hWnd;
    g_hHook = SetWindowsHookExW(WH_MOUSE_LL, LowLevelMouseProc, ThisModule(), 0);
    if (!g_hHook)
        g_hTarget = nullptr;
}

void UnInstallGlobalMouseHook()
{
    if (g_hHook)
        UnhookWindowsHookEx(g_hHook);
    g_hHook = nullptr;
    g_hTarget = nullptr;
}
