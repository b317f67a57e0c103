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
};

// A plain popup window of this process, destroyed with the object.
class CPopup {
public:
    CPopup(const RECT& rcDialog, const Cover& c)
    {
        m_hWnd = ::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"", WS_POPUP | (c.bVisible ? WS_VISIBLE : 0),
                                   rcDialog.left + c.dx, rcDialog.top + c.dy, 80, 60, nullptr, nullptr, nullptr,
                                   nullptr);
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
    };
    for (const Cover& c : cases) {
        CPopup popup(rc, c);
        ASSERT_NE(popup.m_hWnd, nullptr) << c.name;
        ::SetWindowPos(popup.m_hWnd, c.place == Place::Above ? HWND_TOP : static_cast<HWND>(m_dlg), 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        EXPECT_EQ(IsCoveredFromAbove(m_dlg), c.bCovered) << c.name;
    }
    EXPECT_FALSE(IsCoveredFromAbove(nullptr));
}
