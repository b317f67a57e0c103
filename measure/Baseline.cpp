// orvask-baseline.exe: the least a Windows program can be, for comparison
// with the overlay's figures: one small window and a 100 ms timer whose
// ticks do nothing. What it costs under Wine is the floor of any program
// built the same way. Ends after the seconds given (600 by default).
#include <windows.h>

#include <cwchar>

namespace {
LRESULT CALLBACK BaselineProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hWnd, message, wParam, lParam);
}
}  // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR pszCmdLine, int)
{
    const long seconds = pszCmdLine && *pszCmdLine ? std::wcstol(pszCmdLine, nullptr, 10) : 600;
    WNDCLASSW wc{};
    wc.lpfnWndProc = BaselineProc;
    wc.hInstance = hInstance;
    wc.lpszClassName = L"orvask-baseline";
    if (!RegisterClassW(&wc))
        return 1;
    const HWND hWnd = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"baseline", WS_POPUP | WS_VISIBLE, 0, 0, 8,
                                      8, nullptr, nullptr, hInstance, nullptr);
    if (!hWnd)
        return 1;
    SetTimer(hWnd, 1, 100, nullptr);
    const ULONGLONG end = GetTickCount64() + (seconds > 0 ? seconds : 600) * 1000ULL;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageW(&msg);
        if (GetTickCount64() >= end)
            DestroyWindow(hWnd);
    }
    return 0;
}
