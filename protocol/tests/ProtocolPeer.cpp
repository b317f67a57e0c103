// The other process of the cross-process protocol tests. Started with the
// test's window handle, it opens a hidden window, hands its handle to the
// test with "WM_REG_SET_WINDOW_HANDLE" and then answers:
//   "WM_REG_REVISION_CHANGE"   wParam * 1000 + lParam (shows both arrived);
//   "WM_REG_EXIT"              1, and the peer ends;
//   every other protocol message: the peer's own number for that name, so
//   the sender sees that the name was routed to the matching handler.
// WM_APP stops it taking messages for wParam milliseconds, as a
// hung program does.
// Anything else goes to the default procedure (result 0).
#include "RegisteredMessages.h"

#include <cstdlib>

namespace {

LRESULT CALLBACK PeerWindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_REG_REVISION_CHANGE)
        return static_cast<LRESULT>(wParam) * 1000 + lParam;
    if (uMsg == WM_APP) {
        Sleep(static_cast<DWORD>(wParam));
        return 0;
    }
    if (uMsg == WM_REG_EXIT) {
        PostQuitMessage(0);
        return 1;
    }
    const UINT auEcho[] = {WM_REG_GLOBAL_MOUSE_HOOK, WM_REG_CHANGE_VISIBLE,  WM_REG_IS_INSIDE_CURSOR,
                           WM_REG_SET_WINDOW_HANDLE, WM_REG_GET_GENMA_INDEX, WM_REG_SWHO_MAP_DIALOG,
                           WM_REG_SWAP_ATTACK_GUARD, WM_REG_CHANGE_MAGIC};
    for (UINT u : auEcho)
        if (uMsg == u)
            return u;
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR pszCmdLine, int)
{
    HWND hTestWnd = reinterpret_cast<HWND>(static_cast<INT_PTR>(_wcstoi64(pszCmdLine, nullptr, 10)));
    if (!IsWindow(hTestWnd))
        return 2;

    WNDCLASSW wc = {};
    wc.lpfnWndProc = PeerWindowProc;
    wc.hInstance = hInstance;
    wc.lpszClassName = L"OrvaskProtocolPeer";
    RegisterClassW(&wc);
    HWND hWnd = CreateWindowExW(0, wc.lpszClassName, L"protocol peer", WS_OVERLAPPED, 0, 0, 10, 10,
                                nullptr, nullptr, hInstance, nullptr);
    if (!hWnd)
        return 3;
    if (SendMessageW(hTestWnd, WM_REG_SET_WINDOW_HANDLE, reinterpret_cast<WPARAM>(hWnd), 0) != 1)
        return 4;

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    DestroyWindow(hWnd);
    return 0;
}
