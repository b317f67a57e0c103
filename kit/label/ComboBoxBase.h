// Combo box painted in the window-text colour on white while enabled; a
// disabled one keeps the platform's disabled colours. It answers both its own
// colour request (reflected by the dialog) and those of its drop-down list
// and edit field, which arrive at the combo box itself.
#pragma once

#include "Controls.h"
#include "Gdi.h"

class CComboBoxBase : public CComboBox
{
public:
    CComboBoxBase();
    ~CComboBoxBase() override;

    CBrush m_brBack;
    COLORREF m_crBack;
    COLORREF m_crText;

    // Appends value in decimal ("%d").
    void AddNumber(int nValue);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    bool IsDisabled() const { return (GetStyle() & WS_DISABLED) != 0; }
    LRESULT PaintColors(HDC hDC);
};
