#pragma once

#include "GridView.h"

#include <string>
#include <vector>

// A grid that keeps its cells in memory: for tests, the calculator and
// benchmarks. Cells start empty, black on white. Calls outside the current
// rows and columns are ignored rather than trusted.
class CTextGrid : public CGridView
{
public:
    static constexpr uint32_t kDefaultText = 0x000000;
    static constexpr uint32_t kDefaultBack = 0xFFFFFF;

    CTextGrid(int nRows, int nColumns);

    int GetRowCount() const override { return static_cast<int>(m_Rows.size()); }
    int GetColumnCount() const override { return m_nColumns; }
    void InsertRow(int nRow) override;
    void DeleteAllRows() override { m_Rows.clear(); }
    void SetCellTextColor(int nRow, int nColumn, uint32_t crText) override;
    void SetCellBackColor(int nRow, int nColumn, uint32_t crBack) override;

    void SetCellText(int nRow, int nColumn, const wchar_t* pszText) override;
    void ClearCellTexts() override;
    void SetCellsBackColor(uint32_t crBack) override;
    void SetLineBackColor(bool bByRow, int nIndex, uint32_t crBack) override;
    void WriteRow(int nRow, const std::wstring* pTexts, int nTexts, const uint32_t* pcrBack) override;

    // Read-back; an address outside the grid reads as an empty default cell.
    const std::wstring& GetCellText(int nRow, int nColumn) const;
    uint32_t GetCellTextColor(int nRow, int nColumn) const;
    uint32_t GetCellBackColor(int nRow, int nColumn) const;

private:
    struct Cell {
        std::wstring text;
        uint32_t crText = kDefaultText;
        uint32_t crBack = kDefaultBack;
    };

    bool Contains(int nRow, int nColumn) const;

    int m_nColumns;
    std::vector<std::vector<Cell>> m_Rows;
};
