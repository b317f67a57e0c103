// A dialog laid out again from its own template at another DPI, the way the
// platform's dialog manager lays it out when it creates it: the template's
// font made at that DPI and given to every control, every control placed and
// sized from its dialog units at that font, and the window sized from the
// template. What the dialog does after its creation (its own layout) is for
// the dialog to do again afterwards.
#pragma once

#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "Gdi.h"

#include <windows.h>

class CTemplateRelayout
{
public:
    // Reads the template nIDTemplate of the program and the font the dialog
    // manager made from it. False when either is missing: the dialog then
    // keeps its controls as they are.
    bool Load(HWND hDlg, UINT nIDTemplate);
    // Font, controls and window size at dpi; the window keeps its top-left corner.
    void Apply(HWND hDlg, int dpi);
    // The window size the template alone gives at dpi; false when not loaded.
    bool TemplateWindowSize(HWND hDlg, int dpi, SIZE& size) const;

private:
    LOGFONTW LogFontAt(int dpi) const;
    DialogBaseUnits BaseUnitsOf(HFONT hFont) const;
    SIZE WindowSizeFor(HWND hDlg, DialogBaseUnits base, int dpi) const;

    DialogTemplate m_Template;
    bool m_bLoaded = false;
    LOGFONTW m_lfStart{};
    HFONT m_hStartFont = nullptr;  // the dialog manager's; it deletes it
    CFont m_Font;                  // the font made for another DPI
};
