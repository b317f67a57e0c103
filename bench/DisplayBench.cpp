// A full redisplay of the overlay through the text-backed views: both sides
// set, the attack side a genma-user with the longest action list (11 actions).
#include "ActionList.h"
#include "GameTables.h"
#include "HeadlessOverlay.h"
#include "MemoryImage.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RedisplayAllBothSides(benchmark::State& state)
{
    CMemoryImage image;  // no game: the map keeps its ranks
    CHeadlessOverlay overlay(image);
    CRefreshCycle& cycle = overlay.Cycle();

    cycle.GetMapInfo().redRank = 30;
    SideState& attack = cycle.SideOf(Side::Attack);
    attack.kind = UnitKindRedUser;
    attack.index = 1;  // ﾋﾐｶ: 11 actions
    attack.pinned = true;
    attack.techniqueChoice = 1;
    SideState& guard = cycle.SideOf(Side::Guard);
    guard.kind = UnitKindGenma;
    guard.index = 12;
    guard.rank = 3;
    guard.reductionRow = 3;
    guard.pinned = true;
    if (ActionCount(attack) != ActionTableRows)
        state.SkipWithError("the attack side no longer has the longest action list");

    for (auto _ : state) {
        cycle.RedisplayAll();
        benchmark::DoNotOptimize(overlay.LowerTable().GetCellText(0, 1).data());
    }
}
BENCHMARK(BM_RedisplayAllBothSides);

}  // namespace

BENCHMARK_MAIN();
