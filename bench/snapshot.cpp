// The level snapshot a checkpoint writes and a restart restores, for a level with many saveable objects.
#include <benchmark/benchmark.h>

#include "TestGame.h"
#include "services/persistence/GameHelper.h"

namespace {
struct SnapshotLevel {
    TestGame game;
    GameHelper* helper;
    explicit SnapshotLevel(int crates) {
        game.LoadSceneText(
            R"({"objects": [{"name": "Helper", "components": [{"type": "GameHelper", "levelID": 901}]}]})");
        for (int i = 0; i < crates; ++i)
            Instantiate(Template{"templates/snapshot/Crate"}, Vector3{float(i) * 0.37f, 1, 0});
        game.Step();
        helper = game.Find<GameHelper>();
    }
};

void SnapshotWrite(benchmark::State& state) {
    SnapshotLevel level(int(state.range(0)));
    for (auto _ : state) level.helper->Save();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SnapshotWrite)->Arg(500)->Unit(benchmark::kMillisecond);

void SnapshotRestore(benchmark::State& state) {
    SnapshotLevel level(int(state.range(0)));
    level.helper->Save();
    for (auto _ : state) {
        level.helper->Load();
        level.game.Step();  // the old objects go and the new ones register at the end of the frame
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SnapshotRestore)->Arg(500)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
