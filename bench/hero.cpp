// One hero frame in the test level (rendering is skipped headless).
#include "hero/Hero.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "AllocationCounter.h"
#include "TestGame.h"

int main() {
    TestGame game;
    game.LoadScene("hero_test");
    game.Run(0.5);
    Character* hero = Hero::Active();
    if (!hero) {
        std::printf("no hero\n");
        return 1;
    }
    std::vector<double> samples;
    samples.reserve(3000);
    // The steady frame: running one way, no key changes, after the first lap settled every cache.
    game.Press("D");
    game.Run(0.5);
    std::uint64_t before = AllocationCounter::count();
    const int steady = 120;
    for (int i = 0; i < steady; ++i) game.Step(1);
    double steadyAllocations = double(AllocationCounter::count() - before) / steady;
    game.Release("D");
    for (int i = 0; i < 3000; ++i) {
        // Run back and forth and jump now and then, so every branch of the step is taken.
        if (i % 240 == 0) game.Release("A").Press("D");
        if (i % 240 == 120) game.Release("D").Press("A");
        if (i % 90 == 45) game.Tap("Space");
        if (i % 600 == 0) Hero::TransformOf(hero)->SetPosition({0, 0.02f, 0});
        auto t0 = std::chrono::steady_clock::now();
        game.Step(1);
        auto t1 = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(samples.begin(), samples.end());
    std::printf("frames: %zu, p90 us: %.1f\n", samples.size(), samples[samples.size() * 9 / 10]);
    std::printf("hero frame us: %.1f\n", samples[samples.size() / 2]);
    std::printf("hero frame allocations: %g\n", steadyAllocations);
    return 0;
}
