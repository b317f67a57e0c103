#include "BufferedGrid.h"
#include "BufferedLabel.h"
#include "TextGrid.h"
#include "TextLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A text grid that records every cell write it receives.
class CRecordingGrid : public CTextGrid
{
public:
    CRecordingGrid() : CTextGrid(0, 2) {}
    std::vector<std::wstring> m_writes;  // "row,column=text" or "row,column colours"

    void SetCellText(int nRow, int nColumn, const wchar_t* pszText) override
    {
        m_writes.push_back(std::to_wstring(nRow) + L"," + std::to_wstring(nColumn) + L"=" + pszText);
        CTextGrid::SetCellText(nRow, nColumn, pszText);
    }
    void SetCellBackColor(int nRow, int nColumn, uint32_t crBack) override
    {
        m_writes.push_back(std::to_wstring(nRow) + L"," + std::to_wstring(nColumn) + L" colours");
        CTextGrid::SetCellBackColor(nRow, nColumn, crBack);
    }
};

class CRecordingLabel : public CTextLabel
{
public:
    int m_nTexts = 0;
    void SetText(const wchar_t* pszText) override
    {
        ++m_nTexts;
        CTextLabel::SetText(pszText);
    }
};

}  // namespace

TEST(BufferedGrid, PassesOnOnlyTheCellsThatChanged)
{
    CRecordingGrid target;
    CBufferedGrid grid(target, 2);
    grid.InsertRow(0);
    grid.InsertRow(1);
    grid.SetCellText(0, 0, L"a");
    grid.SetCellText(1, 1, L"b");
    grid.Flush();
    EXPECT_EQ(target.m_writes.size(), 8u);  // the first time every cell, with its colours
    EXPECT_EQ(target.GetCellText(0, 0), L"a");
    EXPECT_EQ(target.GetCellText(1, 1), L"b");

    // A redisplay that clears and writes the same texts again changes nothing.
    target.m_writes.clear();
    grid.ClearCellTexts();
    grid.SetCellText(0, 0, L"a");
    grid.SetCellText(1, 1, L"b");
    grid.Flush();
    EXPECT_TRUE(target.m_writes.empty());

    // One new text, one cleared cell, one colour-only change (written with
    // its text, so the window repaints it).
    grid.ClearCellTexts();
    grid.SetCellText(0, 0, L"c");
    grid.SetCellBackColor(0, 1, 0xD2FFD2);
    grid.Flush();
    EXPECT_EQ(target.m_writes, (std::vector<std::wstring>{L"0,0=c", L"0,1 colours", L"0,1=", L"1,1="}));
    EXPECT_EQ(target.GetCellBackColor(0, 1), 0xD2FFD2u);
    EXPECT_EQ(target.GetCellText(1, 1), L"");

    // A new row makes the target's cells unknown: all are written again.
    target.m_writes.clear();
    grid.InsertRow(2);
    grid.Flush();
    EXPECT_EQ(target.m_writes.size(), 12u);
    EXPECT_EQ(target.GetRowCount(), 3);
}

TEST(BufferedLabel, PassesOnOnlyAChange)
{
    CRecordingLabel target;
    CBufferedLabel label(target);
    label.Flush();  // the first time always: the target's state is unknown
    EXPECT_EQ(target.m_nTexts, 1);
    label.SetText(L"title");
    label.SetBackColor(0xD2D2FF);
    label.Flush();
    label.SetText(L"title");
    label.Flush();
    EXPECT_EQ(target.m_nTexts, 2);
    EXPECT_EQ(target.GetText(), L"title");
    EXPECT_EQ(target.GetBackColor(), 0xD2D2FFu);
    label.SetTextColor(0x0000FF);  // a colour alone is passed on with the text
    label.Flush();
    EXPECT_EQ(target.m_nTexts, 3);
    EXPECT_EQ(target.GetTextColor(), 0x0000FFu);
}
