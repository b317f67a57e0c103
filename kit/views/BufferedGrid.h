#pragma once

#include "GridView.h"
#include "TextGrid.h"

// A grid view in front of another one that passes on only what changed.
// Writes collect in memory; Flush hands the target the cells whose text or
// colours differ from what it was last given. A redisplay that clears and
// rewrites a whole table then costs the window one write per changed cell,
// not two per cell. Rows are inserted into both at once.
class CBufferedGrid : public CGridView
{
public:
    CBufferedGrid(CGridView& target, int nColumns);

    int GetRowCount() const override { return m_Desired.GetRowCount(); }
    int GetColumnCount() const override { return m_Desired.GetColumnCount(); }
    void InsertRow(int nRow) override;
    void DeleteAllRows() override;
    void SetCellTextColor(int nRow, int nColumn, uint32_t crText) override;
    void SetCellBackColor(int nRow, int nColumn, uint32_t crBack) override;
    void SetCellText(int nRow, int nColumn, const wchar_t* pszText) override;
    void ClearCellTexts() override;
    void SetCellsBackColor(uint32_t crBack) override;
    void SetLineBackColor(bool bByRow, int nIndex, uint32_t crBack) override;

    // Passes the changes on. A cell whose colours changed gets its text again
    // too: the target repaints a cell when its text is set.
    void Flush();

private:
    CGridView& m_Target;
    CTextGrid m_Desired;
    CTextGrid m_Applied;
    bool m_bAppliedKnown = false;  // false: the target's cells are unknown, write them all
};
