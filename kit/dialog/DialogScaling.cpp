#include "DialogScaling.h"

#include "ScaledLayout.h"
#include "WindowDpi.h"

namespace {
SIZE WindowSizeOf(HWND hWnd)
{
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}
}  // namespace

void CDialogScaling::Start(HWND hDlg, UINT nIDTemplate)
{
    m_hDlg = hDlg;
    // The platform's rescaling would drift from a fresh start's layout and
    // then be undone by the dialog's own: the dialog does it all.
    TakeOverDialogDpiChanges(hDlg);
    m_TemplateLayout.Load(hDlg, nIDTemplate);
    m_nDpi = DpiOfWindow(hDlg);
}

void CDialogScaling::RememberSize()
{
    if (m_nDpi > 0 && m_SizeAtDpi.size() < 64)
        m_SizeAtDpi[m_nDpi] = WindowSizeOf(m_hDlg);
}

void CDialogScaling::BeginChange(int dpi, const RECT* pPlace, bool bSized)
{
    RememberSize();
    // First, so that a change told again while this one runs is known as laid out.
    m_nDpi = SaneDpi(dpi);
    if (pPlace) {
        const RECT place = *pPlace;
        ::SetWindowPos(m_hDlg, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                       (bSized ? 0 : SWP_NOSIZE) | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_TemplateLayout.Apply(m_hDlg, m_nDpi);
}

bool CDialogScaling::TemplateSizeAt(int dpi, SIZE& size) const
{
    return m_hDlg && m_TemplateLayout.TemplateWindowSize(m_hDlg, SaneDpi(dpi), size);
}

void CDialogScaling::EndChange()
{
    RememberSize();
}

LRESULT CDialogScaling::AnswerScaledSize(WPARAM wParam, LPARAM lParam)
{
    // Asked before a change of scale: the size the change will give the
    // window, so that the rectangle the platform then suggests has it. Known
    // for a scale the window was laid out for, and for a dialog that keeps
    // its template's size; otherwise the platform scales the size itself.
    SIZE* pSize = ReadDpiScaledSize(lParam);
    if (!pSize)
        return FALSE;
    RememberSize();
    const int dpi = SaneDpi(static_cast<int>(wParam));
    if (const auto known = m_SizeAtDpi.find(dpi); known != m_SizeAtDpi.end()) {
        *pSize = known->second;
        return TRUE;
    }
    const SIZE now = WindowSizeOf(m_hDlg);
    SIZE templateNow{}, templateThen{};
    if (m_TemplateLayout.TemplateWindowSize(m_hDlg, m_nDpi, templateNow) && templateNow.cx == now.cx &&
        templateNow.cy == now.cy && m_TemplateLayout.TemplateWindowSize(m_hDlg, dpi, templateThen)) {
        *pSize = templateThen;
        return TRUE;
    }
    return FALSE;
}
