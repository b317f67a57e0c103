#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Number of damage rows (the guard's reduction rows) and attack directions.
constexpr int DamageRowCount = 5;
constexpr int DirectionCount = 4;

// Labels of the damage rows: damage percentage 100, 90, 80, 75, 70.
extern const wchar_t* const ReductionRowLabels[DamageRowCount];  // " 0%", "10%", "20%", "25%", "30%"

// Calculation classes of an action (CalcClassOf).
enum : std::int32_t {
    CalcClassNothing = 0,
    CalcClassSupport = 1,
    CalcClassStatus = 2,
    CalcClassPhysical = 3,  // physical damage
    CalcClassMagic = 4,     // magic damage
};

// The answer for one action. Owned by the caller and reused from action to
// action: each operation sets only the fields it documents.
struct ActionResult {
    std::int32_t calcClass = CalcClassNothing;
    std::wstring name;        // technique name
    std::wstring stayText;    // 留 recovery
    std::wstring moveText;    // 移 recovery
    std::wstring effectText;  // 効: support effect or status figure
    // Damage tables only: exactly DamageRowCount rows of DirectionCount texts
    // (row = reduction row " 0%".."30%", column = 前, 斜, 斜, 後).
    std::vector<std::array<std::wstring, DirectionCount>> cells;
};
