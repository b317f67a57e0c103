#include "FrameWriter.h"
#include "ResultDisplay.h"
#include "TextResultViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A text grid that records which rows it was asked to write, each write
// standing for one repaint of that row in the window.
class CRecordingGrid : public CTextGrid
{
public:
    using CTextGrid::CTextGrid;
    std::vector<int> m_rowWrites;

    void WriteRow(int nRow, const std::wstring* pTexts, int nTexts, const uint32_t* pcrBack) override
    {
        m_rowWrites.push_back(nRow);
        CTextGrid::WriteRow(nRow, pTexts, nTexts, pcrBack);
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

class FrameWriterTest : public ::testing::Test, protected TextResultViews<CRecordingLabel, CRecordingGrid>
{
protected:
    CFrameWriter writer{Views()};

    int Writes() const
    {
        return attackLabel.m_nTexts + guardLabel.m_nTexts + static_cast<int>(actionTable.m_rowWrites.size()) +
               static_cast<int>(upperTable.m_rowWrites.size()) + static_cast<int>(lowerTable.m_rowWrites.size());
    }
    void Forget()
    {
        attackLabel.m_nTexts = guardLabel.m_nTexts = 0;
        for (CRecordingGrid* pGrid : {&actionTable, &upperTable, &lowerTable})
            pGrid->m_rowWrites.clear();
    }
};

TEST_F(FrameWriterTest, WritesTheFirstFrameWholeThenOnlyTheRowsThatDiffer)
{
    OverlayFrame frame = ClearedFrame();
    writer.Write(frame);
    EXPECT_EQ(Writes(), 2 + ActionTableRows + 2 * DamageTableRows);
    EXPECT_EQ(upperTable.GetCellText(0, 0), L" 0%");

    // The same frame again repaints nothing.
    Forget();
    writer.Write(frame);
    EXPECT_EQ(Writes(), 0);

    // One changed cell repaints its row, once.
    frame.actions[4][2] = L"12";
    writer.Write(frame);
    EXPECT_EQ(actionTable.m_rowWrites, std::vector<int>{4});
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(actionTable.GetCellText(4, 2), L"12");

    // A highlight that moves repaints the row it leaves and the row it takes,
    // with their backgrounds; the texts of a row change with it in one write.
    Forget();
    frame.upper.highlightRow = 3;
    frame.upper.texts[3][1] = L"★";
    writer.Write(frame);
    frame.upper.highlightRow = 1;
    writer.Write(frame);
    EXPECT_EQ(upperTable.m_rowWrites, (std::vector<int>{3, 1, 3}));  // in row order
    EXPECT_EQ(upperTable.GetCellBackColor(3, 4), DisplayWhite);
    EXPECT_EQ(upperTable.GetCellBackColor(1, 0), DisplayLightGreen);
    EXPECT_EQ(upperTable.GetCellText(3, 1), L"★");

    // A title's colour alone is passed on with its text (the label repaints on it).
    Forget();
    frame.guardTitle.crBack = DisplayLightBlue;
    writer.Write(frame);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(guardLabel.m_nTexts, 1);
    EXPECT_EQ(guardLabel.GetBackColor(), DisplayLightBlue);
}

TEST_F(FrameWriterTest, TheActionTablesOwnColoursStay)
{
    actionTable.SetCellTextColor(5, 0, DisplayBlue);
    OverlayFrame frame = ClearedFrame();
    frame.actions[5] = {L"召喚", L"3", L"4", L""};
    writer.Write(frame);
    EXPECT_EQ(actionTable.GetCellText(5, 0), L"召喚");
    EXPECT_EQ(actionTable.GetCellTextColor(5, 0), DisplayBlue);
}

}  // namespace
