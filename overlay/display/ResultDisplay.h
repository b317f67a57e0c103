#pragma once

#include "ActionResult.h"
#include "GridView.h"
#include "LabelView.h"
#include "MapInfo.h"
#include "ReadSource.h"
#include "RevisionSettings.h"
#include "Side.h"
#include "SideState.h"

#include <cstdint>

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

// The five controls the display writes into.
struct ResultViews {
    CLabelView& attackLabel;
    CLabelView& guardLabel;
    CGridView& actionTable;
    CGridView& upperTable;  // physical damage
    CGridView& lowerTable;  // magic damage
};

// Turns the two cached sides, the map settings and the panel's settings into
// the texts and colours of the overlay's labels and tables. Keeps no state of
// its own: every pass recomputes everything from the records it refers to.
class CResultDisplay
{
public:
    CResultDisplay(const ResultViews& views, const SideState& attack, const SideState& guard,
                   const RevisionSettings& revision, MapInfo& map, CReadSource& source);

    void ClearResults();
    void ShowAttackSide();
    void ShowGuardSide();
    void ShowDamage();

    void ApplySideColors(Side side);
    SideState GetEffectiveSide(Side side);
    std::int32_t GetEffectiveLightRevision(const SideState& state) const;
    // Refreshes the map settings first, so a genma-user shows its team's
    // current rank.
    std::int32_t GetEffectiveRank(Side side, const SideState& state);

private:
    const SideState& StateOf(Side side) const { return side == Side::Attack ? m_Attack : m_Guard; }
    std::int32_t ModifierOf(Side side) const;
    std::int32_t RankSettingOf(Side side) const;
    void FillDamageTable(CGridView& table, const struct ActionResult& result);

    ResultViews m_Views;
    const SideState& m_Attack;
    const SideState& m_Guard;
    const RevisionSettings& m_Revision;
    MapInfo& m_MapInfo;
    CReadSource& m_Source;
};
