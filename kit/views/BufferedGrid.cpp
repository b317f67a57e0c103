#include "BufferedGrid.h"

CBufferedGrid::CBufferedGrid(CGridView& target, int nColumns)
    : m_Target(target), m_Desired(0, nColumns), m_Applied(0, nColumns)
{}

void CBufferedGrid::InsertRow(int nRow)
{
    m_Desired.InsertRow(nRow);
    m_Applied.InsertRow(nRow);
    m_Target.InsertRow(nRow);
    m_bAppliedKnown = false;
}

void CBufferedGrid::DeleteAllRows()
{
    m_Desired.DeleteAllRows();
    m_Applied.DeleteAllRows();
    m_Target.DeleteAllRows();
    m_bAppliedKnown = false;
}

void CBufferedGrid::SetCellTextColor(int nRow, int nColumn, uint32_t crText)
{
    m_Desired.SetCellTextColor(nRow, nColumn, crText);
}

void CBufferedGrid::SetCellBackColor(int nRow, int nColumn, uint32_t crBack)
{
    m_Desired.SetCellBackColor(nRow, nColumn, crBack);
}

void CBufferedGrid::SetCellText(int nRow, int nColumn, const wchar_t* pszText)
{
    m_Desired.SetCellText(nRow, nColumn, pszText);
}

void CBufferedGrid::ClearCellTexts()
{
    m_Desired.ClearCellTexts();
}

void CBufferedGrid::SetCellsBackColor(uint32_t crBack)
{
    m_Desired.SetCellsBackColor(crBack);
}

void CBufferedGrid::SetLineBackColor(bool bByRow, int nIndex, uint32_t crBack)
{
    m_Desired.SetLineBackColor(bByRow, nIndex, crBack);
}

void CBufferedGrid::Flush()
{
    for (int nRow = 0; nRow < m_Desired.GetRowCount(); ++nRow) {
        for (int nColumn = 0; nColumn < m_Desired.GetColumnCount(); ++nColumn) {
            const std::wstring& strText = m_Desired.GetCellText(nRow, nColumn);
            const uint32_t crText = m_Desired.GetCellTextColor(nRow, nColumn);
            const uint32_t crBack = m_Desired.GetCellBackColor(nRow, nColumn);
            const bool bColors = !m_bAppliedKnown || crText != m_Applied.GetCellTextColor(nRow, nColumn) ||
                                 crBack != m_Applied.GetCellBackColor(nRow, nColumn);
            if (!bColors && m_bAppliedKnown && strText == m_Applied.GetCellText(nRow, nColumn))
                continue;
            if (bColors) {
                m_Target.SetCellTextColor(nRow, nColumn, crText);
                m_Target.SetCellBackColor(nRow, nColumn, crBack);
                m_Applied.SetCellTextColor(nRow, nColumn, crText);
                m_Applied.SetCellBackColor(nRow, nColumn, crBack);
            }
            m_Target.SetCellText(nRow, nColumn, strText.c_str());
            m_Applied.SetCellText(nRow, nColumn, strText.c_str());
        }
    }
    m_bAppliedKnown = true;
}
