// The colours of a grid's cells, indexed [row][list column], within a fixed
// capacity. Every cell reads the table's default until it is written; a row
// takes memory only once one of its cells is written with another colour, so
// a table of 999 x 99 cells costs its row pointers and the few rows a grid
// colours. A read never allocates or searches. Cells outside the capacity read
// the default and ignore writes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CColorTable
{
public:
    CColorTable(int nRows, int nColumns);

    // Every cell reads crDefault; the rows' memory is released. Until the
    // first call the table holds nothing and every cell reads 0.
    void Reset(uint32_t crDefault);
    // Back to holding nothing, as constructed.
    void Release();
    bool IsSetUp() const { return !m_Rows.empty(); }
    bool Contains(int nRow, int nColumn) const;

    uint32_t Get(int nRow, int nColumn) const;
    void Set(int nRow, int nColumn, uint32_t cr);
    // Row nRow and those below move down by one, the last one falls off; row
    // nRow then reads the default.
    void InsertRowAt(int nRow);
    // Rows that hold memory of their own (written with a colour other than
    // the default since the last Reset).
    int CountStoredRows() const;

    // Cell access as [row][column], for callers that read or write a cell in place.
    class CCell
    {
    public:
        CCell(CColorTable& table, int nRow, int nColumn) : m_Table(table), m_nRow(nRow), m_nColumn(nColumn) {}
        operator uint32_t() const { return m_Table.Get(m_nRow, m_nColumn); }
        CCell& operator=(uint32_t cr)
        {
            m_Table.Set(m_nRow, m_nColumn, cr);
            return *this;
        }

    private:
        CColorTable& m_Table;
        int m_nRow;
        int m_nColumn;
    };
    class CRow
    {
    public:
        CRow(CColorTable& table, int nRow) : m_Table(table), m_nRow(nRow) {}
        CCell operator[](int nColumn) const { return CCell(m_Table, m_nRow, nColumn); }

    private:
        CColorTable& m_Table;
        int m_nRow;
    };
    CRow operator[](int nRow) { return CRow(*this, nRow); }

private:
    int m_nRows;
    int m_nColumns;
    uint32_t m_crDefault = 0;
    std::vector<std::unique_ptr<uint32_t[]>> m_Rows;  // null: every cell of the row reads the default
};
