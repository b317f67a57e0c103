#include "ColorTable.h"

#include <gtest/gtest.h>

namespace {
constexpr int kRows = 999;
constexpr int kColumns = 99;
constexpr uint32_t kDefault = 0x000000;
constexpr uint32_t kRed = 0x0000FF;

struct CellCase {
    int row;
    int column;
};

// The corners of the capacity, and cells just beyond each edge.
const CellCase kCorners[] = {{0, 0}, {0, kColumns - 1}, {kRows - 1, 0}, {kRows - 1, kColumns - 1}};
const CellCase kOutside[] = {{-1, 0}, {0, -1}, {kRows, 0}, {0, kColumns}, {kRows, kColumns}, {-1, -1}};

TEST(ColorTableTest, WrittenCellsReadBackAndTheOthersReadTheDefaultAtEveryCorner)
{
    for (const CellCase& written : kCorners) {
        CColorTable table(kRows, kColumns);
        table.Reset(kDefault);
        table[written.row][written.column] = kRed;
        for (const CellCase& read : kCorners) {
            const bool same = read.row == written.row && read.column == written.column;
            EXPECT_EQ(table.Get(read.row, read.column), same ? kRed : kDefault)
                << "wrote " << written.row << "," << written.column << ", read " << read.row << "," << read.column;
        }
        // Its neighbours in the same row are unwritten.
        const int neighbour = written.column == 0 ? 1 : written.column - 1;
        EXPECT_EQ(table.Get(written.row, neighbour), kDefault);
        EXPECT_EQ(table.CountStoredRows(), 1);
    }
}

TEST(ColorTableTest, CellsBeyondTheCapacityReadTheDefaultAndIgnoreWrites)
{
    CColorTable table(kRows, kColumns);
    table.Reset(kDefault);
    for (const CellCase& cell : kOutside) {
        table.Set(cell.row, cell.column, kRed);
        table[cell.row][cell.column] = kRed;
        EXPECT_FALSE(table.Contains(cell.row, cell.column));
        EXPECT_EQ(table.Get(cell.row, cell.column), kDefault) << cell.row << "," << cell.column;
        EXPECT_EQ(static_cast<uint32_t>(table[cell.row][cell.column]), kDefault);
    }
    EXPECT_EQ(table.CountStoredRows(), 0);
    EXPECT_EQ(table.Get(0, 0), kDefault);
}

TEST(ColorTableTest, OnlyRowsWrittenWithAnotherColourTakeMemory)
{
    CColorTable table(kRows, kColumns);
    EXPECT_FALSE(table.IsSetUp());
    EXPECT_EQ(table.CountStoredRows(), 0);
    table.Set(3, 3, kRed);  // before set-up: ignored
    EXPECT_EQ(table.Get(3, 3), 0u);

    table.Reset(kDefault);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            table.Set(row, column, kDefault);
    EXPECT_EQ(table.CountStoredRows(), 0) << "writing the default stores nothing";

    table.Set(5, 1, kRed);
    table.Set(5, 2, kRed);
    table.Set(7, 1, kRed);
    EXPECT_EQ(table.CountStoredRows(), 2);

    table.Reset(0xFFFFFF);
    EXPECT_EQ(table.CountStoredRows(), 0);
    EXPECT_EQ(table.Get(5, 1), 0xFFFFFFu) << "a reset gives every cell the new default";
    table.Release();
    EXPECT_FALSE(table.IsSetUp());
}

TEST(ColorTableTest, AnInsertedRowReadsTheDefaultAndTheRowsBelowMoveDown)
{
    CColorTable table(kRows, kColumns);
    table.Reset(kDefault);
    table.Set(2, 4, kRed);
    table.Set(kRows - 1, 0, kRed);  // falls off the end
    table.InsertRowAt(2);
    EXPECT_EQ(table.Get(2, 4), kDefault);
    EXPECT_EQ(table.Get(3, 4), kRed);
    EXPECT_EQ(table.Get(kRows - 1, 0), kDefault);
    EXPECT_EQ(table.CountStoredRows(), 1);

    table.InsertRowAt(kRows);  // outside: nothing moves
    table.InsertRowAt(-1);
    EXPECT_EQ(table.Get(3, 4), kRed);
}
}  // namespace
