#include "KitTestDialog.h"
#include "WindowsAbove.h"

namespace {

enum class Place { Above, Below };
enum class Region { Whole, Empty, AwayFromDialog };

struct Cover {
    const char* name;
    Place place;
    bool bVisible;
    int dx, dy;  // the popup's offset from the dialog's top-left corner
    Region region;
    bool bCovered;
    DWORD dwExStyle = 0;    // added to the popup's extended style
    bool bCloaked = false;  // the composition keeps it off the screen
};

HWND g_hCloaked = nullptr;

// Stands in for the composition's answer, which Wine does not give.
bool IsCloakedPopup(HWND hWnd)
{
    return hWnd == g_hCloaked;
}

// A plain popup window of this process, destroyed with the object.
class CPopup
{
public:
    CPopup(const RECT& rcDialog, const Cover& c)
    {
        m_hWnd = ::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | c.dwExStyle, L"STATIC", L"",
                                   WS_POPUP | (c.bVisible ? WS_VISIBLE : 0), rcDialog.left + c.dx, rcDialog.top + c.dy,
                                   80, 60, nullptr, nullptr, nullptr, nullptr);
        if (c.dwExStyle & WS_EX_LAYERED)
            ::SetLayeredWindowAttributes(m_hWnd, 0, 128, LWA_ALPHA);
        if (c.region == Region::Empty)
            ::SetWindowRgn(m_hWnd, ::CreateRectRgn(0, 0, 0, 0), TRUE);
        else if (c.region == Region::AwayFromDialog)  // only the popup's part left of the dialog
            ::SetWindowRgn(m_hWnd, ::CreateRectRgn(0, 0, -c.dx, 60), TRUE);
    }
    ~CPopup() { ::DestroyWindow(m_hWnd); }
    HWND m_hWnd = nullptr;
};

}  // namespace

TEST_F(KitDialogTest, CoveredFromAboveOnlyByAVisibleWindowAboveThatOverlaps)
{
    ::SetWindowPos(m_dlg, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_FALSE(IsCoveredFromAbove(m_dlg));
    const RECT rc = WindowRect(m_dlg);
    const Cover cases[] = {
        {"overlapping above", Place::Above, true, 20, 20, Region::Whole, true},
        {"just touching the corner", Place::Above, true, -80, -60, Region::Whole, false},
        {"beside", Place::Above, true, rc.right - rc.left + 5, 0, Region::Whole, false},
        {"hidden", Place::Above, false, 20, 20, Region::Whole, false},
        {"empty region", Place::Above, true, 20, 20, Region::Empty, false},
        {"region away from it", Place::Above, true, -40, 10, Region::AwayFromDialog, false},
        {"region reaching into it", Place::Above, true, -40, 10, Region::Whole, true},
        {"below", Place::Below, true, 20, 20, Region::Whole, false},
        {"click-through layered", Place::Above, true, 20, 20, Region::Whole, false, WS_EX_LAYERED | WS_EX_TRANSPARENT},
        {"layered, takes clicks", Place::Above, true, 20, 20, Region::Whole, true, WS_EX_LAYERED},
        {"transparent, not layered: takes clicks", Place::Above, true, 20, 20, Region::Whole, true, WS_EX_TRANSPARENT},
        {"cloaked", Place::Above, true, 20, 20, Region::Whole, false, 0, true},
    };
    for (const Cover& c : cases) {
        CPopup popup(rc, c);
        ASSERT_NE(popup.m_hWnd, nullptr) << c.name;
        ::SetWindowPos(popup.m_hWnd, c.place == Place::Above ? HWND_TOP : static_cast<HWND>(m_dlg), 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        g_hCloaked = c.bCloaked ? popup.m_hWnd : nullptr;
        EXPECT_EQ(IsCoveredFromAbove(m_dlg, IsCloakedPopup), c.bCovered) << c.name;
        // Plain windows of a test are never cloaked.
        EXPECT_FALSE(IsCloaked(popup.m_hWnd)) << c.name;
    }
    EXPECT_FALSE(IsCoveredFromAbove(nullptr));
}

TEST_F(KitDialogTest, ForegroundIsTheProcessOfTheGivenWindows)
{
    ::SetForegroundWindow(m_dlg);
    const DWORD dwStart = ::GetTickCount();
    while (::GetForegroundWindow() != m_dlg && ::GetTickCount() - dwStart < 8000) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        PumpMessages();
    }
    ASSERT_EQ(::GetForegroundWindow(), static_cast<HWND>(m_dlg));
    HWND hOther = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(IsForegroundInProcessOf({nullptr, hOther}));  // another window of the same process
    EXPECT_TRUE(IsForegroundInProcessOf({m_dlg}));
    EXPECT_FALSE(IsForegroundInProcessOf({nullptr}));
    EXPECT_FALSE(IsForegroundInProcessOf({::GetDesktopWindow()}));
    ::DestroyWindow(hOther);
}
