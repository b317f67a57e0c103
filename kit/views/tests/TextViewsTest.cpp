#include "TextGrid.h"
#include "TextLabel.h"

#include <gtest/gtest.h>

namespace {
constexpr uint32_t kGreen = 0xD2FFD2;
constexpr uint32_t kRed = 0x0000FF;
}  // namespace

TEST(TextGrid, LineBackColorByRowAndByColumn)
{
    CTextGrid grid(3, 4);
    grid.SetLineBackColor(true, 2, kGreen);
    grid.SetLineBackColor(false, 0, kRed);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            uint32_t expected = c == 0 ? kRed : (r == 2 ? kGreen : CTextGrid::kDefaultBack);
            EXPECT_EQ(grid.GetCellBackColor(r, c), expected) << r << "," << c;
        }
}

TEST(TextGrid, ClearingTextsAndBackgroundsKeepsTheOtherColours)
{
    CTextGrid grid(2, 2);
    grid.SetCellText(1, 1, L"★");
    grid.SetCellTextColor(0, 0, kRed);
    grid.SetCellBackColor(1, 0, kGreen);
    grid.ClearCellTexts();
    EXPECT_EQ(grid.GetCellText(1, 1), L"");
    EXPECT_EQ(grid.GetCellBackColor(1, 0), kGreen);
    grid.SetCellsBackColor(0x123456);
    EXPECT_EQ(grid.GetCellBackColor(1, 0), 0x123456u);
    EXPECT_EQ(grid.GetCellTextColor(0, 0), kRed);
}

TEST(TextGrid, AddressesOutsideTheGridAreIgnored)
{
    CTextGrid grid(2, 2);
    for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        grid.SetCellText(r, c, L"x");
        grid.SetCellBackColor(r, c, kRed);
        EXPECT_EQ(grid.GetCellText(r, c), L"");
    }
    grid.SetLineBackColor(true, 5, kRed);
    grid.SetLineBackColor(false, -1, kRed);
    grid.SetCellText(0, 0, nullptr);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(grid.GetCellText(r, c), L"");
            EXPECT_EQ(grid.GetCellBackColor(r, c), CTextGrid::kDefaultBack);
        }
}

TEST(TextGrid, RowsInsertAndDelete)
{
    CTextGrid grid(1, 2);
    grid.SetCellText(0, 1, L"a");
    grid.InsertRow(0);
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetCellText(1, 1), L"a");
    grid.InsertRow(99);  // appends
    EXPECT_EQ(grid.GetRowCount(), 3);
    grid.DeleteAllRows();
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetColumnCount(), 2);
}

TEST(TextLabel, StartsEmptyBlackOnWhiteAndKeepsWhatItIsGiven)
{
    CTextLabel label;
    EXPECT_EQ(label.GetText(), L"");
    EXPECT_EQ(label.GetTextColor(), 0x000000u);
    EXPECT_EQ(label.GetBackColor(), 0xFFFFFFu);
    CLabelView& view = label;
    view.SetTextColor(kRed);
    view.SetBackColor(kGreen);
    view.SetText(L"【鬼火3】");
    EXPECT_EQ(label.GetText(), L"【鬼火3】");
    EXPECT_EQ(label.GetTextColor(), kRed);
    EXPECT_EQ(label.GetBackColor(), kGreen);
}
