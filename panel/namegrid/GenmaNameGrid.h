// The panel's genma-name table: 32 genma and the two teams' genma-users in
// 9 rows x 4 columns. The cell under the pointer is marked "[name]" and
// stays marked until the pointer reaches another cell; the panel reports the
// marked entry to the overlay.
#pragma once

#include "GenmaNameMark.h"
#include "Grid.h"

class CGridGenmaName : public CGrid
{
public:
    // One-time set-up after the list window is bound: flat border, no
    // selectable rows, the 36 entries, sized to its contents; the cells'
    // widths at the given DPI.
    void SetUpNames(int dpi);
    // The cells' widths at another DPI, the table sized to its contents again.
    void ScaleColumns(int dpi);

    void OnHotTrackCell(int nRow, int nColumn) override;
    int GenmaIndexAnswer() const { return m_Mark.GenmaIndexAnswer(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CGenmaNameMark m_Mark;
};
