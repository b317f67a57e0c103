// The rate table: effect, status and damage figures by row and index.
// Each row is written as runs over the index, exactly as the game's data
// rises; the array is assembled at compile time.
#include "GameTables.h"

#include <array>
#include <cstddef>

namespace {

// Index from..to: first, first + step, ...
struct RateRun {
    int from;
    int to;
    int first;
    int step;
};

constexpr RateRun Row0[] = {{-43, -1, 0, 0}, {0, 11, 10, 10}, {12, 30, 140, 20}, {31, 50, 500, 0}};
constexpr RateRun Row1[] = {{-43, -1, 0, 0}, {0, 2, 18, 2},     {3, 3, 26, 0},     {4, 4, 32, 0},
                            {5, 9, 40, 10},  {10, 15, 100, 20}, {16, 34, 240, 40}, {35, 50, 999, 0}};
constexpr RateRun Row2[] = {{-43, -19, 0, 0}, {-18, -8, 2, 2}, {-7, -7, 26, 0},  {-6, -6, 32, 0},
                            {-5, -1, 40, 10}, {0, 5, 100, 20}, {6, 24, 240, 40}, {25, 50, 999, 0}};
constexpr RateRun Row3[] = {{-43, -19, 0, 0}, {-18, -8, 3, 3}, {-7, -7, 39, 0},  {-6, -6, 48, 0}, {-5, -1, 60, 15},
                            {0, 4, 150, 30},  {5, 5, 330, 0},  {6, 16, 360, 60}, {17, 50, 999, 0}};
constexpr RateRun Row4[] = {{-43, -19, 0, 0}, {-18, -8, 1, 1}, {-7, -7, 13, 0},  {-6, -6, 16, 0},
                            {-5, -1, 20, 5},  {0, 5, 50, 10},  {6, 40, 120, 20}, {41, 50, 800, 0}};
constexpr RateRun Row7[] = {{-43, 50, 1, 0}};
constexpr RateRun Row8[] = {{-43, 50, 4, 0}};
constexpr RateRun Row9[] = {{-43, 50, 10, 0}};

// Step rows: 0 below the first threshold, k from the k-th threshold on.
using Thresholds = std::array<int, 10>;
constexpr Thresholds Row5 = {4, 7, 10, 12, 15, 17, 19, 21, 24, 26};
constexpr Thresholds Row6 = {0, 3, 6, 9, 11, 13, 15, 18, 21, 24};
constexpr Thresholds Row10 = {-9, -2, 1, 4, 6, 8, 10, 12, 15, 19};   // damage 100%
constexpr Thresholds Row11 = {-9, -2, 2, 4, 7, 9, 11, 14, 19, 25};   // damage 90%
constexpr Thresholds Row12 = {-8, -1, 3, 5, 8, 10, 13, 18, 25, 31};  // damage 80%
constexpr Thresholds Row13 = {-7, 0, 3, 6, 9, 11, 15, 22, 29, 35};   // damage 75%
constexpr Thresholds Row14 = {-7, 0, 4, 7, 9, 13, 18, 25, 33, 40};   // damage 70%

using Table = std::array<std::int32_t, RateRowCount * RateColumnCount>;

constexpr std::size_t Slot(int row, int index)
{
    return static_cast<std::size_t>(RateColumnCount * row + index - RateIndexMin);
}

// The runs must cover -43..50 without gap or overlap; anything else stops
// the compilation.
template <std::size_t N>
constexpr void FillRuns(Table& table, int row, const RateRun (&runs)[N])
{
    int next = RateIndexMin;
    for (const RateRun& run : runs) {
        if (run.from != next || run.to < run.from) {
            throw "rate runs must be contiguous";
        }
        for (int i = run.from; i <= run.to; ++i) {
            table[Slot(row, i)] = run.first + run.step * (i - run.from);
        }
        next = run.to + 1;
    }
    if (next != RateIndexMax + 1) {
        throw "rate runs must end at the last index";
    }
}

constexpr void FillSteps(Table& table, int row, const Thresholds& thresholds)
{
    for (int i = RateIndexMin; i <= RateIndexMax; ++i) {
        int value = 0;
        for (int threshold : thresholds) {
            if (i >= threshold) {
                ++value;
            }
        }
        table[Slot(row, i)] = value;
    }
}

constexpr Table BuildRateTable()
{
    Table table{};
    FillRuns(table, 0, Row0);
    FillRuns(table, 1, Row1);
    FillRuns(table, 2, Row2);
    FillRuns(table, 3, Row3);
    FillRuns(table, 4, Row4);
    FillSteps(table, 5, Row5);
    FillSteps(table, 6, Row6);
    FillRuns(table, 7, Row7);
    FillRuns(table, 8, Row8);
    FillRuns(table, 9, Row9);
    FillSteps(table, 10, Row10);
    FillSteps(table, 11, Row11);
    FillSteps(table, 12, Row12);
    FillSteps(table, 13, Row13);
    FillSteps(table, 14, Row14);
    return table;
}

}  // namespace

constexpr Table RateTableBuilt = BuildRateTable();
const Table RateTableValues = RateTableBuilt;
