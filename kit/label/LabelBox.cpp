#include "LabelBox.h"

#include <cwchar>

CLabelBox::CLabelBox() : m_crBack(::GetSysColor(COLOR_BTNFACE)), m_crText(::GetSysColor(COLOR_WINDOWTEXT))
{
    m_brBack.CreateSolidBrush(m_crBack);
}

CLabelBox::~CLabelBox()
{
    m_brBack.DeleteObject();
    // The window may outlive the font object: take the font back first.
    if (m_hWnd && m_font.GetSafeHandle())
        SendMessage(WM_SETFONT, 0, FALSE);
    m_font.DeleteObject();
}

void CLabelBox::SetText(const wchar_t* pszText)
{
    SetWindowText(pszText ? pszText : L"");
}

void CLabelBox::SetBackColor(uint32_t crBack)
{
    m_crBack = crBack;
    m_brBack.DeleteObject();
    m_brBack.CreateSolidBrush(crBack);
}

void CLabelBox::SetTextColor(uint32_t crText)
{
    m_crText = crText;
}

void CLabelBox::CreateLabelFont(int nHeight, bool bBold, bool bItalic, bool bUnderline, bool bStrikeOut)
{
    LOGFONTW lf{};
    lf.lfHeight = nHeight;
    lf.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = bItalic ? 1 : 0;
    lf.lfUnderline = bUnderline ? 1 : 0;
    lf.lfStrikeOut = bStrikeOut ? 1 : 0;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfPitchAndFamily = DEFAULT_PITCH;
    wcsncpy(lf.lfFaceName, L"ＭＳ Ｐ明朝", LF_FACESIZE - 1);

    // The window keeps using the old font until it has the new one.
    CFont font;
    if (!font.CreateFontIndirect(lf))
        return;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
    m_font.Attach(font.Detach());
}

bool CLabelBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!IsCtlColorMessage(message))
        return CStatic::OnChildNotify(message, wParam, lParam, pResult);
    // Enabled or not, the label paints in its own colours.
    HDC hDC = reinterpret_cast<HDC>(wParam);
    ::SetBkColor(hDC, m_crBack);
    ::SetTextColor(hDC, m_crText);
    *pResult = reinterpret_cast<LRESULT>(m_brBack.GetSafeHandle());
    return true;
}
