// The panel's genma-name table without its window: which text each cell
// holds, the mark the pointer leaves on a cell, and the code the panel
// reports for it. CGridGenmaName forwards its hot-track reports here.
#pragma once

#include "GridView.h"
#include "MessageNames.h"  // the entry codes (GenmaEntry...)

#include <string>

constexpr int GenmaNameRows = 9;
constexpr int GenmaNameColumns = 4;  // caller columns

// Plain text of cell (row, caller column): genma row + 8 x column in rows
// 0..7, the two genma-user entries and two empty cells in row 8. A cell
// outside the table gives "".
const wchar_t* GenmaEntryText(int nRow, int nColumn);

// The entry text in square brackets, bounded like the 32-character cell buffer.
std::wstring MarkedEntryText(int nRow, int nColumn);

// Writes the plain entry texts into the 9 x 4 cells of grid (rows and
// caller columns must already exist).
void FillGenmaNameCells(CGridView& grid);

class CGenmaNameMark
{
public:
    // Marks (nRow, nColumn) and unmarks the previous cell. -1 in either (the
    // pointer over no caller column), a cell outside the table, or the cell
    // already marked changes nothing; the mark is never removed otherwise.
    void OnHotTrackCell(CGridView& grid, int nRow, int nColumn);

    // Entry code of the marked cell, GenmaEntryNone before any mark.
    int GenmaIndexAnswer() const;

private:
    int m_nMarkRow = -1;
    int m_nMarkCol = -1;
};
