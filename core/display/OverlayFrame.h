#pragma once

#include "ActionResult.h"

#include <array>
#include <cstdint>
#include <string>

// Colours of the result display (0x00BBGGRR).
constexpr std::uint32_t DisplayBlack = 0x000000;
constexpr std::uint32_t DisplayWhite = 0xFFFFFF;
constexpr std::uint32_t DisplayRed = 0x0000FF;         // text: strengthened
constexpr std::uint32_t DisplayBlue = 0xFF0000;        // text: weakened
constexpr std::uint32_t DisplayLightRed = 0xD2D2FF;    // back: genma helped by the light
constexpr std::uint32_t DisplayLightBlue = 0xFFD2D2;   // back: genma hindered by the light
constexpr std::uint32_t DisplayLightGreen = 0xD2FFD2;  // the guard's reduction row

// Sizes of the overlay's tables and the title buffer.
constexpr int ActionTableRows = 11;
constexpr int ActionTableColumns = 4;  // name, 留, 移, 効
constexpr int DamageTableRows = DamageRowCount;
constexpr int DamageTableColumns = 5;  // row label, 前, 斜, 斜, 後
constexpr int TitleCapacity = 64;      // wide characters, terminator included

// Text colours of the action table's name column, by row: the overlay's
// table is made with them and never changes them. For a genma-user the rows
// are its summoning, waiting and attack (black), the five techniques every
// genma-user has (blue) and its own techniques (red).
// clang-format off
constexpr std::array<std::uint32_t, ActionTableRows> ActionNameColors = {
    DisplayBlack, DisplayBlack, DisplayBlack,
    DisplayBlue, DisplayBlue, DisplayBlue, DisplayBlue, DisplayBlue,
    DisplayRed, DisplayRed, DisplayRed,
};
// clang-format on

// A title label: its text and colours.
struct FrameTitle {
    std::wstring text;
    std::uint32_t crText = DisplayBlack;
    std::uint32_t crBack = DisplayWhite;

    bool operator==(const FrameTitle& other) const
    {
        return text == other.text && crText == other.crText && crBack == other.crBack;
    }
    bool operator!=(const FrameTitle& other) const { return !(*this == other); }
};

// The texts of a table's cells, by row and caller column.
template <int Rows, int Columns>
using FrameTexts = std::array<std::array<std::wstring, Columns>, Rows>;

// A damage table: its texts and the one row it highlights (the guard's
// reduction row), every other cell on white.
struct FrameDamageTable {
    FrameTexts<DamageTableRows, DamageTableColumns> texts;
    int highlightRow = -1;  // none

    std::uint32_t BackColor(int nRow) const { return nRow == highlightRow ? DisplayLightGreen : DisplayWhite; }
    bool operator==(const FrameDamageTable& other) const
    {
        return texts == other.texts && highlightRow == other.highlightRow;
    }
    bool operator!=(const FrameDamageTable& other) const { return !(*this == other); }
};

// Everything one display pass shows: the two titles and the three tables.
// The action table's colours are its rows' own, set when it is made: the
// frame names them (the same in every frame) and the writer leaves them.
struct OverlayFrame {
    FrameTitle attackTitle;
    FrameTitle guardTitle;
    FrameTexts<ActionTableRows, ActionTableColumns> actions;
    std::array<std::uint32_t, ActionTableRows> actionNameColors = ActionNameColors;
    FrameDamageTable upper;  // physical damage
    FrameDamageTable lower;  // magic damage

    bool operator==(const OverlayFrame& other) const
    {
        return attackTitle == other.attackTitle && guardTitle == other.guardTitle && actions == other.actions &&
               actionNameColors == other.actionNameColors && upper == other.upper && lower == other.lower;
    }
    bool operator!=(const OverlayFrame& other) const { return !(*this == other); }
};

// What a cleared display shows: empty titles in black on white, an empty
// action table, and damage tables with only their row labels, on white.
OverlayFrame ClearedFrame();
