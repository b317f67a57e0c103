#include "DialogScaling.h"

#include "ScaledLayout.h"
#include "WindowDpi.h"

void CDialogScaling::Start(HWND hDlg, UINT nIDTemplate)
{
    m_hDlg = hDlg;
    // The platform's rescaling would drift from a fresh start's layout and
    // then be undone by the dialog's own: the dialog does it all.
    TakeOverDialogDpiChanges(hDlg);
    m_TemplateLayout.Load(hDlg, nIDTemplate);
}

void CDialogScaling::LayOutAt(int dpi)
{
    if (m_hDlg)
        m_TemplateLayout.Apply(m_hDlg, SaneDpi(dpi));
}

bool CDialogScaling::TemplateSizeAt(int dpi, SIZE& size) const
{
    return m_hDlg && m_TemplateLayout.TemplateWindowSize(m_hDlg, SaneDpi(dpi), size);
}
