// A dialog's display scaling: it takes the changes of DPI over from the
// platform's dialog manager, lays the dialog out again from its template at
// the new DPI (font, controls, window size) as a fresh start there would,
// and tells the platform beforehand what size a change will give it.
#pragma once

#include "TemplateRelayout.h"

#include <windows.h>

#include <map>

class CDialogScaling
{
public:
    // At the dialog's initialisation, after the platform dialog's: reads the
    // template nIDTemplate for later changes of scale.
    void Start(HWND hDlg, UINT nIDTemplate);
    // The DPI the dialog is laid out for; 0 before Start.
    int Dpi() const { return m_nDpi; }

    // A change to dpi: the window goes to pPlace (when given; its position
    // only, or its size too when bSized) and is laid out from the template
    // at dpi. The dialog then lays out its own part again and calls EndChange.
    void BeginChange(int dpi, const RECT* pPlace, bool bSized);
    void EndChange();
    // The window size the template alone gives at dpi; false when unknown.
    bool TemplateSizeAt(int dpi, SIZE& size) const;
    // WM_GETDPISCALEDSIZE: the size a change to the DPI in wParam will give
    // the window, where that is known.
    LRESULT AnswerScaledSize(WPARAM wParam, LPARAM lParam);

private:
    // The size the window takes at the DPI it is laid out for now.
    void RememberSize();

    HWND m_hDlg = nullptr;
    CTemplateRelayout m_TemplateLayout;
    int m_nDpi = 0;  // the DPI the window is laid out for
    // The window's size at each DPI it was laid out for: a change back finds
    // the size it will take.
    std::map<int, SIZE> m_SizeAtDpi;
};
