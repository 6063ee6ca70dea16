// Cost of the engine core: template instantiation and a frame of many behaviours.
#include <benchmark/benchmark.h>

#include "TestGame.h"
#include "platform/core/Resources.h"

namespace {
// Each benchmark builds its own TestGame and times one engine operation: instantiating a template,
// stepping a frame of movers, unloading a scene of roots, or loading a named scene. In the first
// three, state.range(0) is the object count, and SetItemsProcessed turns the time into a rate per
// object.
class BenchMover : public Behaviour {
public:
    float speed = 1;
    float travelled = 0;
    int steps = 0;
    void Update() override { travelled += speed * Time::deltaTime(); }
    void FixedUpdate() override { ++steps; }
    static void Reflect(Fields<BenchMover>& f) { f("speed", &BenchMover::speed); }
};
REGISTER_COMPONENT(BenchMover);

void InstantiateTemplates(benchmark::State& state) {
    TestGame game;
    const Template mover{"templates/bench/Mover"};
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            benchmark::DoNotOptimize(Instantiate(mover, Vector3{float(i), 0, 0}));
        // Clearing stays off the clock; without it each iteration would instantiate beside the
        // movers of the earlier ones.
        state.PauseTiming();
        game.LoadSceneText(R"({"objects": []})");  // clears the scene
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(InstantiateTemplates)->Arg(10000)->Unit(benchmark::kMillisecond);

void FrameOfBehaviours(benchmark::State& state) {
    TestGame game;
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("Mover")->AddComponent<BenchMover>();
    // One untimed step, so first-frame work for the new components stays out of the figure.
    game.Step();
    for (auto _ : state) game.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOfBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);
// Unloading tears every root down; it must stay linear in their number.
void UnloadRoots(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh game each iteration, since the unload uses up the roots it times.
        TestGame game;
        Engine& engine = *Engine::Current();
        Scene& scene = engine.CreateScene("roots");
        for (int i = 0; i < state.range(0); ++i) GameObject::Create("Root", &scene);
        state.ResumeTiming();
        engine.UnloadScene(scene);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// With ten times the roots, linear cost shows as about ten times the time.
BENCHMARK(UnloadRoots)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void LoadScene(benchmark::State& state) {
    TestGame game;
    // Here the argument picks a scene, 0 or 1, and is no count, so the run gets a label instead of
    // an item rate.
    const char* scene = state.range(0) == 0 ? "hero_test" : "sandbox";
    for (auto _ : state) game.LoadScene(scene);
    state.SetLabel(scene);
}
BENCHMARK(LoadScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
