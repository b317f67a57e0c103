// The other process of the cross-process protocol tests. Started with the
// test's window handle, it opens a hidden window, hands its handle to the
// test with "WM_REG_SET_WINDOW_HANDLE" and then answers:
//   "WM_REG_REVISION_CHANGE"   wParam * 1000 + lParam (shows both arrived);
//   "WM_REG_EXIT"              1, and the peer ends;
//   every other protocol message: the peer's own number for that name, so
//   the sender sees that the name was routed to the matching handler.
// WM_APP stops it taking messages for wParam milliseconds, as a
// hung program does. It counts the protocol messages that arrive:
//   WM_APP + 1   how many of message wParam arrived since the last reset;
//   WM_APP + 2   the last value that arrived for setting wParam;
//   WM_APP + 3   resets both.
// Anything else goes to the default procedure (result 0).
#include "RegisteredMessages.h"

#include <cstdlib>
#include <map>

namespace {

std::map<UINT, LRESULT> g_arrivals;
std::map<WPARAM, LPARAM> g_lastValues;

LRESULT CALLBACK PeerWindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg >= 0xC000)
        ++g_arrivals[uMsg];
    if (uMsg == WM_APP + 1)
        return g_arrivals[static_cast<UINT>(wParam)];
    if (uMsg == WM_APP + 2)
        return g_lastValues[wParam];
    if (uMsg == WM_APP + 3) {
        g_arrivals.clear();
        g_lastValues.clear();
        return 1;
    }
    if (uMsg == WM_REG_REVISION_CHANGE) {
        g_lastValues[wParam] = lParam;
        return static_cast<LRESULT>(wParam) * 1000 + lParam;
    }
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
    HWND hWnd = CreateWindowExW(0, wc.lpszClassName, L"protocol peer", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                hInstance, nullptr);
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
