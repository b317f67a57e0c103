// A mouse-hook library that can never set its hook, staged in place of
// GlobalMouseHook.dll: how the overlay starts when the system refuses it.
#include <windows.h>

extern "C" __declspec(dllexport) BOOL InstallGlobalMouseHook(HWND)
{
    return FALSE;
}

extern "C" __declspec(dllexport) void UnInstallGlobalMouseHook() {}
