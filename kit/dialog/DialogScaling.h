// A dialog's display scaling on its window: it takes the changes of DPI over
// from the platform's dialog manager and lays the dialog out again from its
// template at a new DPI (font, controls, window size) as a fresh start there
// would. When and where that happens is CDialogPlacement's to decide.
#pragma once

#include "TemplateRelayout.h"

#include <windows.h>

class CDialogScaling
{
public:
    // At the dialog's initialisation, after the platform dialog's: reads the
    // template nIDTemplate for later changes of scale.
    void Start(HWND hDlg, UINT nIDTemplate);
    // Font, controls and window size from the template at dpi; the window
    // keeps its top-left corner.
    void LayOutAt(int dpi);
    // The window size the template alone gives at dpi; false when unknown.
    bool TemplateSizeAt(int dpi, SIZE& size) const;

private:
    HWND m_hDlg = nullptr;
    CTemplateRelayout m_TemplateLayout;
};
