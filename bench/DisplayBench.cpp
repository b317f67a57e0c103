// A full redisplay of the overlay into a frame: both sides set, the attack
// side a genma-user with the longest action list (11 actions).
#include "ActionList.h"
#include "GameTables.h"
#include "MemoryImage.h"
#include "ResultDisplay.h"
#include "SnapshotDecoder.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RedisplayAllBothSides(benchmark::State& state)
{
    CMemoryImage image;  // no game: the map keeps its ranks
    MapInfo map;
    map.redRank = 30;
    RevisionSettings revision;
    SideState attack;
    attack.kind = UnitKindRedUser;
    attack.index = 1;  // ﾋﾐｶ: 11 actions
    attack.pinned = true;
    attack.techniqueChoice = 1;
    SideState guard;
    guard.kind = UnitKindGenma;
    guard.index = 12;
    guard.rank = 3;
    guard.reductionRow = 3;
    guard.pinned = true;
    if (ActionCount(attack) != ActionTableRows)
        state.SkipWithError("the attack side no longer has the longest action list");

    for (auto _ : state) {
        ReadMapInfo(image, map);  // the pass's read, as the refresh cycle makes it
        const OverlayFrame frame = ComposeFrame({attack, guard, map, revision}, AllPartsOf(attack, guard));
        benchmark::DoNotOptimize(frame.lower.texts[0][1].data());
    }
}
BENCHMARK(BM_RedisplayAllBothSides);

}  // namespace

BENCHMARK_MAIN();
