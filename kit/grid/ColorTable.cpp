#include "ColorTable.h"

#include <algorithm>

CColorTable::CColorTable(int nRows, int nColumns) : m_nRows(std::max(0, nRows)), m_nColumns(std::max(0, nColumns)) {}

void CColorTable::Reset(uint32_t crDefault)
{
    m_crDefault = crDefault;
    if (m_Rows.empty())
        m_Rows.resize(static_cast<size_t>(m_nRows));
    for (auto& row : m_Rows)
        row.reset();
}

void CColorTable::Release()
{
    m_Rows.clear();
    m_Rows.shrink_to_fit();
    m_crDefault = 0;
}

bool CColorTable::Contains(int nRow, int nColumn) const
{
    return IsSetUp() && nRow >= 0 && nRow < m_nRows && nColumn >= 0 && nColumn < m_nColumns;
}

uint32_t CColorTable::Get(int nRow, int nColumn) const
{
    if (!Contains(nRow, nColumn))
        return m_crDefault;
    const auto& row = m_Rows[static_cast<size_t>(nRow)];
    return row ? row[nColumn] : m_crDefault;
}

void CColorTable::Set(int nRow, int nColumn, uint32_t cr)
{
    if (!Contains(nRow, nColumn))
        return;
    auto& row = m_Rows[static_cast<size_t>(nRow)];
    if (!row) {
        if (cr == m_crDefault)
            return;  // it reads so already
        row = std::make_unique<uint32_t[]>(static_cast<size_t>(m_nColumns));
        std::fill_n(row.get(), m_nColumns, m_crDefault);
    }
    row[nColumn] = cr;
}

void CColorTable::InsertRowAt(int nRow)
{
    if (!Contains(nRow, 0))
        return;
    std::rotate(m_Rows.begin() + nRow, m_Rows.end() - 1, m_Rows.end());
    m_Rows[static_cast<size_t>(nRow)].reset();
}

int CColorTable::CountStoredRows() const
{
    return static_cast<int>(
        std::count_if(m_Rows.begin(), m_Rows.end(), [](const auto& row) { return row != nullptr; }));
}
