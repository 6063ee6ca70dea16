// Steady frames allocate nothing: the heap is counted by the replaced global allocation functions, in a
// program of its own so no other test runs with them.
#include <gtest/gtest.h>

#include <functional>

#include "AllocationCounter.h"
#include "FighterLevel.h"
#include "TestGame.h"
#include "hero/Hero.h"

namespace {
std::uint64_t AllocationsOver(TestGame& game, int frames) {
    std::uint64_t before = AllocationCounter::count();
    game.Step(frames);
    return AllocationCounter::count() - before;
}
}  // namespace

TEST(FrameAllocations, SteadyFramesAllocateNothing) {
    struct Case {
        const char* what;
        std::function<void(TestGame&)> setUp;
    } cases[] = {
        // The hero running one way in its test level, after a first lap settled every cache.
        {"hero frame",
         [](TestGame& game) {
             game.LoadScene("hero_test").Run(0.5);
             game.Press("D").Run(0.5);
         }},
        // The level's interface over a plain level: bars, counters, pause and bag drawn every frame.
        {"level interface frame",
         [](TestGame& game) {
             game.LoadSceneText(FighterLevel(0, true)).Step(1);
             game.Press("D").Run(1);
         }},
        // A crowded level: 200 fighters walking, hopping and striking at a hero who stands its ground,
        // with the interface; the first seconds fill the buffers the crowd needs.
        {"200-fighter level frame",
         [](TestGame& game) {
             game.LoadSceneText(FighterLevel(200, true)).Step(1);
             if (Character* hero = Hero::Active()) Hero::SetImmortality(hero, 1e9f);
             game.Run(4);
         }},
    };
    for (const auto& c : cases) {
        TestGame game;
        c.setUp(game);
        EXPECT_EQ(AllocationsOver(game, 120), 0u) << c.what << " allocations over 120 frames";
    }
}
