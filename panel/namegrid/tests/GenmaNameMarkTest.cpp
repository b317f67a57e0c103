#include "GenmaNameMark.h"

#include "GameTables.h"
#include "TextGrid.h"

#include <gtest/gtest.h>

#include <string>

// Counts writes so that a redundant repaint of the marked cell shows.
class CCountingGrid : public CTextGrid
{
public:
    CCountingGrid() : CTextGrid(GenmaNameRows, GenmaNameColumns) {}
    void SetCellText(int nRow, int nColumn, const wchar_t* pszText) override
    {
        ++m_nWrites;
        CTextGrid::SetCellText(nRow, nColumn, pszText);
    }
    int m_nWrites = 0;
};

static int CountBracketedCells(const CTextGrid& grid)
{
    int n = 0;
    for (int r = 0; r < GenmaNameRows; ++r)
        for (int c = 0; c < GenmaNameColumns; ++c)
            if (grid.GetCellText(r, c).find(L'[') != std::wstring::npos)
                ++n;
    return n;
}

TEST(GenmaNameGrid, CellsHoldGenmaByColumnThenUserEntries)
{
    CTextGrid grid(GenmaNameRows, GenmaNameColumns);
    FillGenmaNameCells(grid);
    EXPECT_EQ(grid.GetCellText(0, 0), L"ｸｸﾘﾂﾂﾞﾐ");
    EXPECT_EQ(grid.GetCellText(7, 3), L"ｺﾞｳﾃﾝｼｮｳ");
    for (int c = 0; c < GenmaNameColumns; ++c)
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(grid.GetCellText(r, c), GenmaNameTable[r + 8 * c]) << r << "," << c;
    EXPECT_EQ(grid.GetCellText(8, 0), L"紅幻魔使い");
    EXPECT_EQ(grid.GetCellText(8, 1), L"蒼幻魔使い");
    EXPECT_EQ(grid.GetCellText(8, 2), L"");
    EXPECT_EQ(grid.GetCellText(8, 3), L"");
    EXPECT_EQ(CountBracketedCells(grid), 0);
}

TEST(GenmaNameGrid, MarkMovesAndStaysOnLastCell)
{
    CCountingGrid grid;
    FillGenmaNameCells(grid);
    CGenmaNameMark mark;
    EXPECT_EQ(mark.GenmaIndexAnswer(), GenmaEntryNone);

    mark.OnHotTrackCell(grid, 0, 0);
    EXPECT_EQ(grid.GetCellText(0, 0), L"[ｸｸﾘﾂﾂﾞﾐ]");
    EXPECT_EQ(mark.GenmaIndexAnswer(), 0);

    mark.OnHotTrackCell(grid, 2, 1);
    EXPECT_EQ(grid.GetCellText(0, 0), L"ｸｸﾘﾂﾂﾞﾐ");
    EXPECT_EQ(grid.GetCellText(2, 1), L"[" + std::wstring(GenmaNameTable[10]) + L"]");
    EXPECT_EQ(mark.GenmaIndexAnswer(), 10);

    // Off the table, over the hidden column, outside the rows, or the same
    // cell again: no write at all, mark and code kept.
    const int nWrites = grid.m_nWrites;
    mark.OnHotTrackCell(grid, -1, 1);
    mark.OnHotTrackCell(grid, 2, -1);
    mark.OnHotTrackCell(grid, -1, -1);
    mark.OnHotTrackCell(grid, 9, 0);
    mark.OnHotTrackCell(grid, 0, 4);
    mark.OnHotTrackCell(grid, 2, 1);
    EXPECT_EQ(grid.m_nWrites, nWrites);
    EXPECT_EQ(mark.GenmaIndexAnswer(), 10);
    EXPECT_EQ(CountBracketedCells(grid), 1);
}

TEST(GenmaNameGrid, EntryCodes)
{
    struct Case {
        int row, col, code;
        const wchar_t* text;
    };
    const Case cases[] = {
        {7, 3, 31, nullptr},
        {3, 2, 19, nullptr},
        {8, 0, GenmaEntryRedUser, L"[紅幻魔使い]"},
        {8, 1, GenmaEntryBlueUser, L"[蒼幻魔使い]"},
        {8, 2, GenmaEntryNoUnit, L"[]"},
        {8, 3, GenmaEntryNoUnit, L"[]"},
    };
    for (const Case& c : cases) {
        CTextGrid grid(GenmaNameRows, GenmaNameColumns);
        FillGenmaNameCells(grid);
        CGenmaNameMark mark;
        mark.OnHotTrackCell(grid, c.row, c.col);
        EXPECT_EQ(mark.GenmaIndexAnswer(), c.code) << c.row << "," << c.col;
        if (c.text) {
            EXPECT_EQ(grid.GetCellText(c.row, c.col), c.text);
        }
        EXPECT_EQ(CountBracketedCells(grid), 1);
    }
}
