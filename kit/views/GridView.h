#pragma once

#include <cstdint>
#include <string>

// What the overlay writes into a table. The window grid (CGrid) and the
// text-backed grid (CTextGrid) both implement it.
//
// Every column argument is a caller column: caller column k is list column
// k + 1, behind a hidden leading column that these operations never touch.
// Rows and columns must lie inside the grid's current row and column counts.
// Colours are 0x00BBGGRR values; colour changes request no repaint.
class CGridView
{
public:
    virtual ~CGridView() = default;

    // Set-up, used by whoever builds the table.
    virtual int GetRowCount() const = 0;
    virtual int GetColumnCount() const = 0;  // caller columns
    virtual void InsertRow(int nRow) = 0;    // an empty row at nRow, default colours
    virtual void DeleteAllRows() = 0;
    virtual void SetCellTextColor(int nRow, int nColumn, uint32_t crText) = 0;
    virtual void SetCellBackColor(int nRow, int nColumn, uint32_t crBack) = 0;

    // The operations of the result display.
    virtual void SetCellText(int nRow, int nColumn, const wchar_t* pszText) = 0;
    // Empties every caller column of every row.
    virtual void ClearCellTexts() = 0;
    // Background of every caller column of every row; text colours unchanged.
    virtual void SetCellsBackColor(uint32_t crBack) = 0;
    // bByRow: row nIndex in every caller column; otherwise caller column nIndex
    // in every row.
    virtual void SetLineBackColor(bool bByRow, int nIndex, uint32_t crBack) = 0;
    // One row at once, repainted once: the texts of caller columns 0 to
    // nTexts - 1 and, when pcrBack is given, that background in every caller
    // column. Text colours stay.
    virtual void WriteRow(int nRow, const std::wstring* pTexts, int nTexts, const uint32_t* pcrBack) = 0;
};
