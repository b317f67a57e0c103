#include "TemplateRelayout.h"

#include "DialogUnits.h"
#include "WindowDpi.h"

namespace {
// The letters whose mean width is the font's average character width.
constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kLetterCount = 52;
}  // namespace

bool CTemplateRelayout::Load(HWND hDlg, UINT nIDTemplate)
{
    const HMODULE hModule = ::GetModuleHandleW(nullptr);
    const HRSRC hInfo = ::FindResourceW(hModule, MAKEINTRESOURCEW(nIDTemplate), MAKEINTRESOURCEW(5));  // RT_DIALOG
    const HGLOBAL hData = hInfo ? ::LoadResource(hModule, hInfo) : nullptr;
    const void* pData = hData ? ::LockResource(hData) : nullptr;
    m_hStartFont = reinterpret_cast<HFONT>(::SendMessageW(hDlg, WM_GETFONT, 0, 0));
    m_bLoaded = pData && m_hStartFont && ::GetObjectW(m_hStartFont, sizeof m_lfStart, &m_lfStart) != 0 &&
                ParseDialogTemplate(static_cast<const uint8_t*>(pData), ::SizeofResource(hModule, hInfo), m_Template) &&
                m_Template.pointSize > 0;
    return m_bLoaded;
}

LOGFONTW CTemplateRelayout::LogFontAt(int dpi) const
{
    // The face, weight and character set the dialog manager chose, at the
    // template's point size on a display of dpi.
    LOGFONTW lf = m_lfStart;
    lf.lfHeight = FontHeightForPoints(m_Template.pointSize, dpi);
    lf.lfWidth = 0;
    return lf;
}

DialogBaseUnits CTemplateRelayout::BaseUnitsOf(HFONT hFont) const
{
    DialogBaseUnits base{};
    const HDC hDC = ::CreateCompatibleDC(nullptr);
    if (hDC) {
        const HGDIOBJ hOld = ::SelectObject(hDC, hFont);
        TEXTMETRICW tm{};
        SIZE letters{};
        if (::GetTextMetricsW(hDC, &tm) && ::GetTextExtentPoint32W(hDC, kLetters, kLetterCount, &letters))
            base = DialogBaseUnits{AverageCharWidth(letters.cx), tm.tmHeight};
        ::SelectObject(hDC, hOld);
        ::DeleteDC(hDC);
    }
    if (base.cx <= 0 || base.cy <= 0) {
        const LONG units = ::GetDialogBaseUnits();  // the system font's
        base = DialogBaseUnits{LOWORD(units), HIWORD(units)};
    }
    return base;
}

SIZE CTemplateRelayout::WindowSizeFor(HWND hDlg, DialogBaseUnits base, int dpi) const
{
    const PixelRect client = DialogUnitsToPixels(0, 0, m_Template.cx, m_Template.cy, base);
    RECT rc{0, 0, client.Width(), client.Height()};
    AdjustWindowRectForDpi(rc, static_cast<DWORD>(::GetWindowLongPtrW(hDlg, GWL_STYLE)),
                           static_cast<DWORD>(::GetWindowLongPtrW(hDlg, GWL_EXSTYLE)), dpi);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

bool CTemplateRelayout::TemplateWindowSize(HWND hDlg, int dpi, SIZE& size) const
{
    if (!m_bLoaded)
        return false;
    const LOGFONTW lf = LogFontAt(dpi);
    CFont font;
    const HFONT hFont = lf.lfHeight == m_lfStart.lfHeight ? m_hStartFont
                        : font.CreateFontIndirect(lf)     ? font.GetSafeHandle()
                                                          : nullptr;
    if (!hFont)
        return false;
    size = WindowSizeFor(hDlg, BaseUnitsOf(hFont), dpi);
    return true;
}

void CTemplateRelayout::Apply(HWND hDlg, int dpi)
{
    if (!m_bLoaded)
        return;
    // At the scale of the start the dialog manager's own font serves again.
    const LOGFONTW lf = LogFontAt(dpi);
    CFont made;
    const HFONT hFont =
        lf.lfHeight != m_lfStart.lfHeight && made.CreateFontIndirect(lf) ? made.GetSafeHandle() : m_hStartFont;
    const DialogBaseUnits base = BaseUnitsOf(hFont);
    // As at creation: each control placed and sized first, then given the font.
    for (const DialogTemplateItem& item : m_Template.items) {
        const HWND hControl = ::GetDlgItem(hDlg, static_cast<int>(item.id));
        if (!hControl)
            continue;
        const PixelRect rc = DialogUnitsToPixels(item.x, item.y, item.cx, item.cy, base);
        ::SetWindowPos(hControl, nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        ::SendMessageW(hControl, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    }
    // Every control has the new font now: the one made before may go.
    if (made.GetSafeHandle())
        m_Font.Attach(made.Detach());
    else
        m_Font.DeleteObject();
    const SIZE size = WindowSizeFor(hDlg, base, dpi);
    ::SetWindowPos(hDlg, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::RedrawWindow(hDlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
