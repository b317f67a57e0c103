// A window on the desktop that never takes a message, as a program that has
// hung: every send to it waits for its time-out.
#include "Commands.h"

#include <windows.h>

#include <cwchar>

int HungWindow(int argc, wchar_t** argv)
{
    if (argc != 1)
        return 2;
    const long seconds = std::wcstol(argv[0], nullptr, 10);
    if (seconds <= 0)
        return 2;
    const HWND hWnd = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"hung", WS_POPUP | WS_VISIBLE, 0, 700, 40, 20,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!hWnd)
        return 1;
    Sleep(static_cast<DWORD>(seconds) * 1000);
    return 0;
}
