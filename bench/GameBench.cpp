// What one refresh of the overlay costs in the core: a decode of the game's
// values plus every figure for one attacker/guard pair, with the longest
// action list (a genma-user with three own techniques, 11 actions).
#include "ActionList.h"
#include "DamageCalc.h"
#include "MemoryImage.h"
#include "RecoveryCalc.h"
#include "SideRules.h"
#include "SnapshotDecoder.h"

#include <benchmark/benchmark.h>

namespace {

// ﾋﾐｶ (code 0) at rank 50 attacks; the cursor is on ﾃﾞｱﾙﾏ, level 3.
CMemoryImage BattleImage()
{
    CMemoryImage image;
    image.SetDword(AddrElapsedMinutes, 90);
    image.SetDword(AddrClockMinutes, 600);
    image.SetDword(AddrBrightnessWord, 0x00010000);
    image.SetDword(AddrRedUserCode, 1);
    const std::int32_t red[5] = {24, 26, 15, 22, 22};
    const std::int32_t blue[5] = {9, 7, 22, 22, 21};
    for (std::uint32_t i = 0; i < 5; ++i) {
        image.SetDword(AddrRedUserStats + 4 * i, red[i]);
        image.SetDword(AddrBlueUserStats + 4 * i, blue[i]);
    }
    image.SetDword(AddrBlueUserCode, 0);
    image.SetDword(AddrPointedUnit, 0x903cbe);
    image.SetDword(AddrDamagePercent, 90);
    image.SetDword(AddrStrengthened, 1);
    image.SetDword(AddrWeakened, 0);
    image.SetDword(AddrGenmaLevel, 2);
    return image;
}

// The attack table and the damage tables of one display pass.
void AllFigures(const SideState& attacker, const SideState& guard, ActionResult& result)
{
    const std::int32_t count = ActionCount(attacker);
    for (std::int32_t i = 0; i < count; ++i) {
        RecoveryRow(i, attacker, result);
        ComputeDamage(i, attacker, guard, result);
        benchmark::DoNotOptimize(result);
    }
    std::wstring strName;
    benchmark::DoNotOptimize(SelectableTechniqueName(attacker, strName));
}

SideState Attacker()
{
    SideState attacker;
    attacker.kind = UnitKindBlueUser;
    attacker.index = 1;  // ﾋﾐｶ: 11 actions
    attacker.rank = 50;
    attacker.techniqueChoice = 1;
    return attacker;
}

void BM_DecodeAndAllFigures(benchmark::State& state)
{
    CMemoryImage image = BattleImage();
    ActionResult result;
    for (auto _ : state) {
        MapInfo map;
        TargetInfo target;
        benchmark::DoNotOptimize(ReadMapInfo(image, map));
        benchmark::DoNotOptimize(ReadTargetInfo(image, map, target));
        SideState attacker = Attacker();
        attacker.rank = map.blueRank;
        SideState guard;
        StoreTarget(guard, target, 0, true);
        AllFigures(attacker, guard, result);
    }
}
BENCHMARK(BM_DecodeAndAllFigures)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_Decode(benchmark::State& state)
{
    CMemoryImage image = BattleImage();
    for (auto _ : state) {
        MapInfo map;
        TargetInfo target;
        benchmark::DoNotOptimize(ReadMapInfo(image, map));
        benchmark::DoNotOptimize(ReadTargetInfo(image, map, target));
    }
}
BENCHMARK(BM_Decode)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_AllFigures(benchmark::State& state)
{
    SideState guard;
    guard.kind = UnitKindGenma;
    guard.index = 1;
    guard.rank = 3;
    guard.lightRevision = 2;
    guard.abilityRevision = 4;
    guard.speedRevision = 4;
    const SideState attacker = Attacker();
    ActionResult result;
    for (auto _ : state) {
        AllFigures(attacker, guard, result);
    }
}
BENCHMARK(BM_AllFigures)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
