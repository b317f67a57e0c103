#include "GenmaNameMark.h"

#include "GameTables.h"

// Cell buffer of the list: 31 characters and the terminator.
static const size_t MarkedTextLimit = 31;

static bool InTable(int nRow, int nColumn)
{
    return nRow >= 0 && nRow < GenmaNameRows && nColumn >= 0 && nColumn < GenmaNameColumns;
}

const wchar_t* GenmaEntryText(int nRow, int nColumn)
{
    if (!InTable(nRow, nColumn))
        return L"";
    if (nRow < 8)
        return GenmaName(nRow + 8 * nColumn);
    if (nColumn == 0)
        return L"紅幻魔使い";
    if (nColumn == 1)
        return L"蒼幻魔使い";
    return L"";
}

std::wstring MarkedEntryText(int nRow, int nColumn)
{
    std::wstring text = L"[";
    text += GenmaEntryText(nRow, nColumn);
    text += L"]";
    if (text.size() > MarkedTextLimit)
        text.resize(MarkedTextLimit);
    return text;
}

void FillGenmaNameCells(CGridView& grid)
{
    for (int nRow = 0; nRow < GenmaNameRows; ++nRow)
        for (int nColumn = 0; nColumn < GenmaNameColumns; ++nColumn)
            grid.SetCellText(nRow, nColumn, GenmaEntryText(nRow, nColumn));
}

void CGenmaNameMark::OnHotTrackCell(CGridView& grid, int nRow, int nColumn)
{
    if (!InTable(nRow, nColumn))
        return;
    if (nRow == m_nMarkRow && nColumn == m_nMarkCol)
        return;
    if (m_nMarkRow != -1)
        grid.SetCellText(m_nMarkRow, m_nMarkCol, GenmaEntryText(m_nMarkRow, m_nMarkCol));
    grid.SetCellText(nRow, nColumn, MarkedEntryText(nRow, nColumn).c_str());
    m_nMarkRow = nRow;
    m_nMarkCol = nColumn;
}

int CGenmaNameMark::GenmaIndexAnswer() const
{
    if (m_nMarkRow == -1 || m_nMarkCol == -1)
        return GenmaEntryNone;
    if (m_nMarkRow == 8) {
        if (m_nMarkCol == 0)
            return GenmaEntryRedUser;
        if (m_nMarkCol == 1)
            return GenmaEntryBlueUser;
        return GenmaEntryNoUnit;
    }
    return m_nMarkRow + 8 * m_nMarkCol;
}
