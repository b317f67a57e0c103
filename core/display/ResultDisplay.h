#pragma once

#include "MapInfo.h"
#include "OverlayFrame.h"
#include "RevisionSettings.h"
#include "Side.h"
#include "SideState.h"

#include <cstdint>
#include <string>

// What one display pass is made from: the two cached sides, the map settings
// as this pass read them from the game, and the panel's settings.
struct DisplayInputs {
    const SideState& attack;
    const SideState& guard;
    const MapInfo& map;
    const RevisionSettings& revision;
};

// The parts a pass shows after clearing.
struct DisplayParts {
    bool attack = false;  // the attack title and the action table
    bool guard = false;   // the guard title
    bool damage = false;  // the damage tables and the status effects

    bool Any() const { return attack || guard || damage; }
};

// The full redisplay's parts: each side that holds a unit, the damage when
// both do.
DisplayParts AllPartsOf(const SideState& attack, const SideState& guard);

// What a pass shows of the sides, made from its inputs alone: each side as
// the settings make it, its rank and its title. Reads nothing else and
// holds no frame, so a caller that needs only these pays for no tables.
class CDisplayRules
{
public:
    explicit CDisplayRules(const DisplayInputs& inputs) : m_In(inputs) {}

    // A side's title text as its part of a pass shows it.
    std::wstring TitleOf(Side side) const;
    SideState GetEffectiveSide(Side side) const;
    std::int32_t GetEffectiveLightRevision(const SideState& state) const;
    // A genma-user shows its team's rank as the map settings hold it.
    std::int32_t GetEffectiveRank(Side side, const SideState& state) const;

protected:
    const SideState& StateOf(Side side) const { return side == Side::Attack ? m_In.attack : m_In.guard; }
    std::int32_t ModifierOf(Side side) const;
    std::int32_t RankSettingOf(Side side) const;

    DisplayInputs m_In;
};

// Turns the inputs into the texts and colours of the overlay's labels and
// tables. Reads nothing but its inputs and changes nothing but its frame:
// every pass recomputes everything.
class CResultDisplay : public CDisplayRules
{
public:
    explicit CResultDisplay(const DisplayInputs& inputs) : CDisplayRules(inputs), m_Frame(ClearedFrame()) {}

    const OverlayFrame& Frame() const { return m_Frame; }

    void ClearResults() { m_Frame = ClearedFrame(); }
    void ShowAttackSide();
    void ShowGuardSide();
    void ShowDamage();

    void ApplySideColors(Side side);

private:
    void FillDamageTable(FrameDamageTable& table, const struct ActionResult& result) const;

    OverlayFrame m_Frame;
};

// One pass: clearing, then the given parts.
OverlayFrame ComposeFrame(const DisplayInputs& inputs, const DisplayParts& parts);
