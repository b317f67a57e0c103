// fuzz-decode: random memory images into the decoder and random sides into
// the calculations. Nothing may crash, read outside a table or overflow; the
// results must keep their documented shape.
#include "ActionList.h"
#include "DamageCalc.h"
#include "GameStatsRule.h"
#include "GameTables.h"
#include "MemoryImage.h"
#include "RecoveryCalc.h"
#include "SnapshotDecoder.h"
#include "TableError.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::uint32_t KnownAddresses[] = {
    AddrElapsedMinutes,   AddrClockMinutes,      AddrBrightnessWord,    AddrRedUserCode,        AddrRedUserStats,
    AddrRedUserStats + 4, AddrRedUserStats + 8,  AddrRedUserStats + 12, AddrRedUserStats + 16,  AddrBlueUserCode,
    AddrBlueUserStats,    AddrBlueUserStats + 4, AddrBlueUserStats + 8, AddrBlueUserStats + 12, AddrBlueUserStats + 16,
    AddrPointedUnit,      AddrDamagePercent,     AddrStrengthened,      AddrWeakened,           AddrGenmaLevel,
};

void Require(bool bCondition)
{
    if (!bCondition) {
        __builtin_trap();
    }
}

// Mostly values the game could hold, sometimes anything at all.
std::int32_t PickValue(FuzzedDataProvider& data)
{
    switch (data.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return data.ConsumeIntegralInRange<std::int32_t>(-2, 30);
    case 1:
        return GenmaIdentifierTable[data.ConsumeIntegralInRange(0, 31)];
    case 2:
        return data.PickValueInArray({RedUserIdentifier, BlueUserIdentifier, 100, 90, 80, 75, 70});
    case 3:
        return data.PickValueInArray({0x00010000, 0x01000000, 0x00000000, 0x02000000});
    default:
        return data.ConsumeIntegral<std::int32_t>();
    }
}

std::int32_t PickSmallOrAny(FuzzedDataProvider& data, std::int32_t nLow, std::int32_t nHigh)
{
    return data.ConsumeBool() ? data.ConsumeIntegralInRange(nLow, nHigh) : data.ConsumeIntegral<std::int32_t>();
}

SideState PickSide(FuzzedDataProvider& data)
{
    SideState side;
    side.kind = data.ConsumeIntegralInRange<std::int32_t>(-1, 4);
    side.index = PickSmallOrAny(data, -2, 34);
    side.rank = PickSmallOrAny(data, -1, 52);
    side.lightRevision = PickSmallOrAny(data, -2, 2);
    side.abilityRevision = PickSmallOrAny(data, -4, 4);
    side.speedRevision = PickSmallOrAny(data, -4, 4);
    side.techniqueChoice = PickSmallOrAny(data, -1, 4);
    side.reductionRow = PickSmallOrAny(data, -1, 5);
    side.time = data.ConsumeIntegral<std::int64_t>();
    side.pinned = data.ConsumeBool();
    side.statsFromGame = data.ConsumeBool();
    side.gameStats = {PickSmallOrAny(data, 0, 27), PickSmallOrAny(data, 0, 27), PickSmallOrAny(data, 0, 27),
                      PickSmallOrAny(data, 0, 27), PickSmallOrAny(data, 0, 27)};
    return side;
}

void FuzzImage(FuzzedDataProvider& data)
{
    CMemoryImage image;
    if (data.ConsumeBool()) {
        std::string strError;
        ParseMemoryImage(data.ConsumeRandomLengthString(512), "fuzz.image", image, strError);
    }
    for (std::uint32_t dwAddress : KnownAddresses) {
        if (data.ConsumeIntegralInRange(0, 15) != 0) {
            image.SetDword(dwAddress, PickValue(data));
        }
    }
    MapInfo map;
    const bool bMapOk = ReadMapInfo(image, map);
    if (bMapOk) {
        Require(map.redUser >= 0 && map.redUser < GenmaUserCount && map.blueUser >= 0 && map.blueUser < GenmaUserCount);
        Require(map.redRank >= 1 && map.redRank <= UserRankCount && map.blueRank >= 1 && map.blueRank <= UserRankCount);
        Require(map.brightnessKind >= 0 && map.brightnessKind <= 3);
    }
    if (data.ConsumeBool()) {  // a map edited by hand can hold anything
        map.redUser = data.ConsumeIntegral<std::int32_t>();
        map.brightnessKind = data.ConsumeIntegral<std::int32_t>();
        map.startTime = data.ConsumeIntegral<std::int64_t>();
    }
    // Only stats the game can hold ever replace a genma-user's table row.
    for (std::int32_t kind : {UnitKindRedUser, UnitKindBlueUser}) {
        UnitStats stats{};
        if (GameStatsOfUser(map, kind, kind == UnitKindRedUser ? map.redUser : map.blueUser, stats)) {
            Require(ArePossibleStats(stats));
        }
    }
    TargetInfo target;
    if (ReadTargetInfo(image, map, target)) {
        Require(target.kind >= UnitKindNone && target.kind <= UnitKindGenma);
        if (target.kind == UnitKindGenma) {
            Require(target.index >= 0 && target.index < GenmaCount && target.rank >= 1 && target.rank <= 5);
        }
        if (target.kind != UnitKindNone) {
            Require(target.reductionRow >= 0 && target.reductionRow <= 4);
            Require(target.lightRevision >= -2 && target.lightRevision <= 2);
        }
    }
}

void FuzzCalculations(FuzzedDataProvider& data)
{
    const SideState attacker = PickSide(data);
    const SideState guard = PickSide(data);
    const std::int32_t position = data.ConsumeIntegralInRange<std::int32_t>(-1, 12);

    ActionEntry entry{};
    const std::int32_t count = ActionCount(attacker);
    Require(count >= 0 && count <= 11);
    Require(ActionAt(attacker, position, entry) == (position >= 0 && position < count));

    ActionResult result;
    if (ComputeDamage(position, attacker, guard, result)) {
        Require(result.calcClass >= CalcClassStatus && result.calcClass <= CalcClassMagic);
        Require(result.calcClass == CalcClassStatus || result.cells.size() == DamageRowCount);
    }
    if (RecoveryRow(position, attacker, result)) {
        Require(result.stayText.size() <= 15 && result.moveText.size() <= 15 && result.effectText.size() <= 15);
    }
    RecoveryText(attacker, data.ConsumeIntegralInRange<std::int32_t>(-2, 12));
    EffectText(attacker, data.ConsumeIntegralInRange<std::int32_t>(-2, 42));

    std::wstring strName;
    SelectableTechniqueName(attacker, strName);
    std::int32_t selectable = 0;
    if (CountSelectableTechniques(attacker, selectable)) {
        Require(selectable >= 1 && selectable <= 4);
    }
    SelectablePosition(attacker, data.ConsumeIntegralInRange<std::int32_t>(-1, 41));

    const TechniqueInfo& technique = TechniqueTable[data.ConsumeIntegralInRange(0, TechniqueCount - 1)];
    InteractionIndex(attacker, guard, technique, data.ConsumeIntegralInRange<std::int32_t>(-1, 4));

    const std::int64_t t = data.ConsumeIntegral<std::int64_t>();
    const std::int32_t light = LightRevision(data.ConsumeIntegralInRange<std::int32_t>(-1, 4),
                                             data.ConsumeBool() ? &t : nullptr, PickSmallOrAny(data, -1, 32));
    Require(light == -2 || light == 0 || light == 2);

    // Random pairs reach the table error legitimately; nothing else may throw it.
    try {
        const std::int32_t calcClass = CalcClassOf(data.ConsumeIntegralInRange<std::int32_t>(-3, 12),
                                                   data.ConsumeIntegralInRange<std::int32_t>(-1, 5));
        Require(calcClass >= CalcClassNothing && calcClass <= CalcClassMagic);
    } catch (const CTableError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    if (data.ConsumeBool()) {
        FuzzImage(data);
    } else {
        FuzzCalculations(data);
    }
    return 0;
}
