#include "TabKeyWatch.h"

namespace {
HHOOK g_hHook;
HWND g_hTarget;  // cleared once the press is reported
UINT g_uMessage;

LRESULT CALLBACK LowLevelKeyboardProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && g_hTarget && (wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN) &&
        reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam)->vkCode == VK_TAB) {
        // Posted, never handled here: the system drops a slow hook.
        PostMessageW(g_hTarget, g_uMessage, 0, 0);
        g_hTarget = nullptr;
    }
    return CallNextHookEx(g_hHook, nCode, wParam, lParam);
}
}  // namespace

bool ArmTabKeyWatch(HWND hWnd, UINT uMessage)
{
    DisarmTabKeyWatch();
    g_hHook = SetWindowsHookExW(WH_KEYBOARD_LL, LowLevelKeyboardProc, GetModuleHandleW(nullptr), 0);
    if (!g_hHook)
        return false;
    g_uMessage = uMessage;
    g_hTarget = hWnd;
    return true;
}

void DisarmTabKeyWatch()
{
    if (g_hHook)
        UnhookWindowsHookEx(g_hHook);
    g_hHook = nullptr;
    g_hTarget = nullptr;
}
