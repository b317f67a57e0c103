#include "TextGrid.h"

namespace {
const std::wstring kEmptyText;
}

CTextGrid::CTextGrid(int nRows, int nColumns) : m_nColumns(nColumns < 0 ? 0 : nColumns)
{
    for (int nRow = 0; nRow < nRows; ++nRow)
        InsertRow(nRow);
}

bool CTextGrid::Contains(int nRow, int nColumn) const
{
    return nRow >= 0 && nRow < GetRowCount() && nColumn >= 0 && nColumn < m_nColumns;
}

void CTextGrid::InsertRow(int nRow)
{
    if (nRow < 0 || nRow > GetRowCount())
        nRow = GetRowCount();  // like the list control: out of range appends
    m_Rows.insert(m_Rows.begin() + nRow, std::vector<Cell>(static_cast<size_t>(m_nColumns)));
}

void CTextGrid::SetCellTextColor(int nRow, int nColumn, uint32_t crText)
{
    if (Contains(nRow, nColumn))
        m_Rows[nRow][nColumn].crText = crText;
}

void CTextGrid::SetCellBackColor(int nRow, int nColumn, uint32_t crBack)
{
    if (Contains(nRow, nColumn))
        m_Rows[nRow][nColumn].crBack = crBack;
}

void CTextGrid::SetCellText(int nRow, int nColumn, const wchar_t* pszText)
{
    if (Contains(nRow, nColumn))
        m_Rows[nRow][nColumn].text = pszText ? pszText : L"";
}

void CTextGrid::ClearCellTexts()
{
    for (auto& row : m_Rows)
        for (auto& cell : row)
            cell.text.clear();
}

void CTextGrid::SetCellsBackColor(uint32_t crBack)
{
    for (auto& row : m_Rows)
        for (auto& cell : row)
            cell.crBack = crBack;
}

void CTextGrid::SetLineBackColor(bool bByRow, int nIndex, uint32_t crBack)
{
    if (bByRow) {
        if (nIndex >= 0 && nIndex < GetRowCount())
            for (auto& cell : m_Rows[nIndex])
                cell.crBack = crBack;
    } else if (nIndex >= 0 && nIndex < m_nColumns) {
        for (auto& row : m_Rows)
            row[nIndex].crBack = crBack;
    }
}

void CTextGrid::WriteRow(int nRow, const std::wstring* pTexts, int nTexts, const uint32_t* pcrBack)
{
    for (int nColumn = 0; nColumn < nTexts; ++nColumn)
        SetCellText(nRow, nColumn, pTexts[nColumn].c_str());
    if (pcrBack)
        SetLineBackColor(true, nRow, *pcrBack);
}

const std::wstring& CTextGrid::GetCellText(int nRow, int nColumn) const
{
    return Contains(nRow, nColumn) ? m_Rows[nRow][nColumn].text : kEmptyText;
}

uint32_t CTextGrid::GetCellTextColor(int nRow, int nColumn) const
{
    return Contains(nRow, nColumn) ? m_Rows[nRow][nColumn].crText : kDefaultText;
}

uint32_t CTextGrid::GetCellBackColor(int nRow, int nColumn) const
{
    return Contains(nRow, nColumn) ? m_Rows[nRow][nColumn].crBack : kDefaultBack;
}
