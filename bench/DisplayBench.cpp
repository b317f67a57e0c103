// A full redisplay of the overlay into a frame: both sides set, the attack
// side a genma-user with the longest action list (11 actions). And the two
// matchup tables of that fight, as the planner draws them on every change.
#include "ActionList.h"
#include "GameTables.h"
#include "Matchups.h"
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

void BM_BothMatchupTables(benchmark::State& state)
{
    MapInfo map;
    map.redRank = map.blueRank = 30;
    RevisionSettings revision;
    SideState attack;
    attack.kind = UnitKindRedUser;
    attack.index = 1;
    attack.techniqueChoice = 1;
    attack.pinned = true;
    SideState guard;
    guard.kind = UnitKindGenma;
    guard.index = 12;
    guard.rank = 3;
    guard.pinned = true;
    for (auto _ : state) {
        // The guard fixed (the roster's genma-users attack with each choice), then the attacker fixed.
        const std::vector<MatchupRow> attackers = ComputeMatchups({guard, Side::Guard, map, revision, {}, 0});
        const std::vector<MatchupRow> guards = ComputeMatchups({attack, Side::Attack, map, revision, {}, 0});
        benchmark::DoNotOptimize(attackers.data());
        benchmark::DoNotOptimize(guards.data());
    }
}
BENCHMARK(BM_BothMatchupTables)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
