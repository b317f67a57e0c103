// The table-error box belongs to the overlay window and comes to the front.
#include "TableErrorBox.h"

#include <gtest/gtest.h>

namespace {

struct BoxSeen {
    DWORD dwThreadId = 0;
    HWND hBox = nullptr;
    HWND hOwner = nullptr;
    bool bTopmost = false;
    bool bForeground = false;
};

BOOL CALLBACK FindBox(HWND hWnd, LPARAM lParam)
{
    wchar_t szClass[16] = L"";
    ::GetClassNameW(hWnd, szClass, 16);
    if (wcscmp(szClass, L"#32770") != 0 || !::IsWindowVisible(hWnd))
        return TRUE;
    reinterpret_cast<BoxSeen*>(lParam)->hBox = hWnd;
    return FALSE;
}

// Another thread looks at the box the test's thread shows, then closes it.
DWORD WINAPI InspectAndClose(void* pContext)
{
    auto& seen = *static_cast<BoxSeen*>(pContext);
    for (int i = 0; i < 500 && !seen.hBox; ++i) {
        ::EnumThreadWindows(seen.dwThreadId, FindBox, reinterpret_cast<LPARAM>(&seen));
        if (!seen.hBox)
            ::Sleep(20);
    }
    if (!seen.hBox) {
        // A box this thread cannot see would hold the test forever; a quit
        // request ends its modal loop.
        ::PostThreadMessageW(seen.dwThreadId, WM_QUIT, 0, 0);
        return 1;
    }
    for (int i = 0; i < 100 && ::GetForegroundWindow() != seen.hBox; ++i)
        ::Sleep(20);
    seen.hOwner = ::GetWindow(seen.hBox, GW_OWNER);
    seen.bTopmost = (::GetWindowLongPtrW(seen.hBox, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    seen.bForeground = ::GetForegroundWindow() == seen.hBox;
    ::PostMessageW(seen.hBox, WM_COMMAND, IDOK, 0);
    return 0;
}

}  // namespace

TEST(TableErrorBox, BelongsToTheOverlayWindowAndComesToTheFront)
{
    // The overlay: a topmost tool window that never takes the foreground.
    const HWND hOverlay = ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"",
                                            WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hOverlay, nullptr);
    SetTableErrorOwner(hOverlay);

    BoxSeen seen;
    seen.dwThreadId = ::GetCurrentThreadId();
    const HANDLE hInspector = ::CreateThread(nullptr, 0, InspectAndClose, &seen, 0, nullptr);
    ASSERT_NE(hInspector, nullptr);
    ShowTableErrorBox(L"計算種別と計算テーブルインデックスが間違っている");
    ::WaitForSingleObject(hInspector, INFINITE);
    ::CloseHandle(hInspector);
    MSG msg;
    ::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    SetTableErrorOwner(nullptr);
    ::DestroyWindow(hOverlay);

    ASSERT_NE(seen.hBox, nullptr) << "no box was shown";
    EXPECT_EQ(seen.hOwner, hOverlay);
    EXPECT_TRUE(seen.bTopmost) << "the box may open behind the topmost overlay";
    EXPECT_TRUE(seen.bForeground);
}
