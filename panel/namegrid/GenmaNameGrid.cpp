#include "GenmaNameGrid.h"

#include "FlatBorder.h"
#include "ScaledLayout.h"

#include <windowsx.h>

void CGridGenmaName::SetUpNames(int dpi)
{
    const int nColumnWidth = ScaledLayoutFor(dpi).nameColumnWidth;
    InitGrid(0, 0);
    SetFlatBorder(m_hWnd);
    m_bSelectable = false;  // the mark is the only visible choice
    // Filled without a redraw: otherwise each insertion re-lays the list out.
    SendMessage(WM_SETREDRAW, FALSE);
    for (int nRow = 0; nRow < GenmaNameRows; ++nRow) {
        InsertRow(nRow);
        for (int nColumn = 0; nColumn < GenmaNameColumns; ++nColumn) {
            if (nRow == 0)
                InsertGridColumn(nColumnWidth, nColumn, L"", true);
            SetCellText(nRow, nColumn, GenmaEntryText(nRow, nColumn));
        }
    }
    SendMessage(WM_SETREDRAW, TRUE);
    FitToContents();
}

void CGridGenmaName::ScaleColumns(int dpi)
{
    const int nColumnWidth = ScaledLayoutFor(dpi).nameColumnWidth;
    for (int nColumn = 0; nColumn < GenmaNameColumns; ++nColumn)
        SetColumnWidth(nColumn + 1, nColumnWidth);
    FitToContents();
}

void CGridGenmaName::OnHotTrackCell(int nRow, int nColumn)
{
    m_Mark.OnHotTrackCell(*this, nRow, nColumn);
}

LRESULT CGridGenmaName::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Not every list view reports hot tracking for real pointer movement, so
    // the grid finds the cell under the pointer itself; a report of the same
    // cell changes nothing.
    if (message == WM_MOUSEMOVE) {
        LVHITTESTINFO hit{};
        hit.pt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) >= 0 && hit.iItem >= 0)
            OnHotTrackCell(hit.iItem, hit.iSubItem - 1);
    }
    return CGrid::WindowProc(message, wParam, lParam);
}
