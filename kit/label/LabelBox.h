// Static text label in its own colours and font. It answers its own colour
// request (reflected by the dialog), so the dialog need not know its colours.
#pragma once

#include "Controls.h"
#include "Gdi.h"
#include "LabelView.h"

class CLabelBox : public CStatic, public CLabelView
{
public:
    CLabelBox();
    ~CLabelBox() override;

    CBrush m_brBack;
    COLORREF m_crBack;
    COLORREF m_crText;
    CFont m_font;

    // CLabelView. Colour changes request no repaint: set colours, then the text.
    void SetText(const wchar_t* pszText) override;
    void SetBackColor(uint32_t crBack) override;
    void SetTextColor(uint32_t crText) override;

    // Bold/italic/underline/strike-out "ＭＳ Ｐ明朝" in the Shift-JIS set,
    // given to the label window at once. A later call replaces the font.
    void CreateLabelFont(int nHeight, bool bBold, bool bItalic, bool bUnderline, bool bStrikeOut);

    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
