#include "KitTestDialog.h"

#include <climits>

namespace {

struct ColorAnswer {
    LRESULT brush;
    COLORREF crBack, crText;
};

// Sends a colour request to hTarget about hAbout on a DC with marker colours.
ColorAnswer AskColors(HWND hTarget, UINT message, HWND hAbout, bool bDefault = false)
{
    HDC hDC = ::GetDC(hAbout);
    ::SetBkColor(hDC, 0x010203);
    ::SetTextColor(hDC, 0x040506);
    ColorAnswer a{};
    // bDefault: the platform's own answer, as if hTarget handled nothing.
    a.brush = (bDefault ? ::DefWindowProcW : ::SendMessageW)(hTarget, message, reinterpret_cast<WPARAM>(hDC),
                                                             reinterpret_cast<LPARAM>(hAbout));
    a.crBack = ::GetBkColor(hDC);
    a.crText = ::GetTextColor(hDC);
    ::ReleaseDC(hAbout, hDC);
    return a;
}

LRESULT BrushOf(const CBrush& brush)
{
    return reinterpret_cast<LRESULT>(brush.GetSafeHandle());
}

}  // namespace

TEST_F(KitDialogTest, LabelAnswersInItsOwnColoursEnabledOrNot)
{
    CLabelBox& label = m_dlg.m_label;
    label.SetBackColor(0x00FF00);
    label.SetTextColor(0xFF0000);
    for (bool bEnabled : {true, false}) {
        ::EnableWindow(label, bEnabled);
        ColorAnswer a = AskColors(m_dlg, WM_CTLCOLORSTATIC, label);
        EXPECT_EQ(a.brush, BrushOf(label.m_brBack)) << bEnabled;
        EXPECT_EQ(a.crBack, 0x00FF00u);
        EXPECT_EQ(a.crText, 0xFF0000u);
    }
}

TEST_F(KitDialogTest, LabelShowsNewColoursWhenItsTextIsSet)
{
    CLabelBox& label = m_dlg.m_label;
    label.SetText(L"I");
    ::UpdateWindow(label);
    // A colour change alone asks for no repaint.
    label.SetTextColor(0xFF0000);
    label.SetBackColor(0x00FFFF);
    EXPECT_FALSE(::GetUpdateRect(label, nullptr, FALSE));

    label.SetText(L"■■");
    RECT rc{};
    ::GetClientRect(label, &rc);
    EXPECT_EQ(PaintedPixel(label, rc.right - 2, rc.bottom - 2), 0x00FFFFu);
    EXPECT_TRUE(RectHasColor(label, rc, 0xFF0000));
}

TEST_F(KitDialogTest, LabelFontHasTheRequestedFaceAndStyle)
{
    struct Case {
        int nHeight;
        bool bBold, bItalic, bUnderline, bStrikeOut;
    };
    for (Case c : {Case{14, true, false, false, false}, Case{20, false, true, true, true}}) {
        m_dlg.m_label.CreateLabelFont(c.nHeight, c.bBold, c.bItalic, c.bUnderline, c.bStrikeOut);
        HFONT hFont = m_dlg.m_label.GetFont();
        ASSERT_EQ(hFont, m_dlg.m_label.m_font.GetSafeHandle());
        LOGFONTW lf{};
        ASSERT_NE(::GetObjectW(hFont, sizeof(lf), &lf), 0);
        EXPECT_EQ(lf.lfHeight, c.nHeight);
        EXPECT_EQ(lf.lfWeight, c.bBold ? FW_BOLD : FW_NORMAL);
        EXPECT_EQ(lf.lfItalic != 0, c.bItalic);
        EXPECT_EQ(lf.lfUnderline != 0, c.bUnderline);
        EXPECT_EQ(lf.lfStrikeOut != 0, c.bStrikeOut);
        EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET);
        EXPECT_STREQ(lf.lfFaceName, L"ＭＳ Ｐ明朝");
    }
}

TEST_F(KitDialogTest, ComboPaintsWhiteWhileEnabledAndLeavesDisabledToThePlatform)
{
    struct Case {
        CComboBoxBase* pCombo;
        bool bOwnColors;
    };
    for (Case c : {Case{&m_dlg.m_combo, true}, Case{&m_dlg.m_comboEdit, true}, Case{&m_dlg.m_comboOff, false}}) {
        CComboBoxBase& combo = *c.pCombo;
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(::GetComboBoxInfo(combo, &info));
        // The combo box's own request reaches the dialog and is reflected back;
        // its list's and edit field's requests arrive at the combo box itself.
        struct Request {
            HWND hTarget;
            UINT message;
            HWND hAbout;
        };
        std::vector<Request> requests{{m_dlg, WM_CTLCOLORSTATIC, combo},
                                      {m_dlg, WM_CTLCOLOREDIT, combo},
                                      {combo, WM_CTLCOLORLISTBOX, info.hwndList}};
        if (info.hwndItem && info.hwndItem != combo.m_hWnd)
            requests.push_back({combo, WM_CTLCOLOREDIT, info.hwndItem});
        for (const Request& r : requests) {
            ColorAnswer a = AskColors(r.hTarget, r.message, r.hAbout);
            if (c.bOwnColors) {
                EXPECT_EQ(a.brush, BrushOf(combo.m_brBack)) << r.message;
                EXPECT_EQ(a.crBack, 0xFFFFFFu);
                EXPECT_EQ(a.crText, ::GetSysColor(COLOR_WINDOWTEXT));
            } else {
                // Whatever the dialog's default handling answers for this kind of request.
                ColorAnswer d = AskColors(m_dlg, r.message, r.hAbout, true);
                EXPECT_EQ(a.brush, d.brush) << r.message;
                EXPECT_EQ(a.crBack, d.crBack) << r.message;
                EXPECT_EQ(a.crText, d.crText) << r.message;
            }
        }
    }
}

TEST_F(KitDialogTest, DisabledComboIsPaintedInThePlatformsColours)
{
    RECT rc{};
    ::GetClientRect(m_dlg.m_comboOff, &rc);
    COLORREF crOff = PaintedPixel(m_dlg.m_comboOff, 3, rc.bottom / 2);
    EXPECT_NE(crOff, 0xFFFFFFu);
    EXPECT_EQ(crOff, ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(KitDialogTest, AddNumberAppendsDecimalTexts)
{
    const std::pair<int, const wchar_t*> cases[] = {{0, L"0"}, {23, L"23"}, {-5, L"-5"}, {INT_MIN, L"-2147483648"}};
    m_dlg.m_combo.AddString(L"first");
    for (const auto& c : cases) {
        m_dlg.m_combo.AddNumber(c.first);
        EXPECT_EQ(m_dlg.m_combo.GetLBText(m_dlg.m_combo.GetCount() - 1), c.second);
    }
    EXPECT_EQ(m_dlg.m_combo.GetLBText(0), L"first");
}
