#pragma once

#include <ostream>
#include <string>
#include <vector>

// What the overlay shows: the two titles and the three tables, each table as
// rows of its data columns (name or row label first).
struct OverlayFigures {
    using Table = std::vector<std::vector<std::wstring>>;
    std::wstring attackLabel;
    std::wstring guardLabel;
    Table actions;  // 11 rows: name, 留, 移, 効
    Table upper;    // 5 rows: reduction, 前, 斜, 斜, 後 (physical damage)
    Table lower;    // the same for magic damage

    bool operator==(const OverlayFigures& other) const
    {
        return attackLabel == other.attackLabel && guardLabel == other.guardLabel && actions == other.actions &&
               upper == other.upper && lower == other.lower;
    }
    bool operator!=(const OverlayFigures& other) const { return !(*this == other); }
    // True when the damage tables hold any figure besides their row labels.
    bool HasDamageFigures() const;
};

std::string Utf8Of(const std::wstring& strText);
std::wstring WideOfUtf8(const std::string& strText);

// For GoogleTest's messages: labels and tables as readable lines.
void PrintTo(const OverlayFigures& figures, std::ostream* pOut);
