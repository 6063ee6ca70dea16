/*
 * Checks the shared helpers: percentages, sound volume by distance to the hero, weighted random
 * integers, and the lookup of effects and audio clips by name. SmartMath reads the hero's position
 * through the static callback characterPosition, which the distance test sets and clears. The
 * registries are asked first without a manager and then with a scene that holds both managers, so
 * the fallback answers are covered too.
 */
#include <gtest/gtest.h>

#include <map>

#include "TestGame.h"
#include "platform/base/Random.h"
#include "services/common/EffectManager.h"
#include "services/common/SmartMath.h"
#include "services/sound/AudioManager.h"

TEST(SmartMathPercent, ShareOfTheWhole) {
    // The result is b as a percentage of a: 50 of 200 is 25. A whole of 0 gives 100 whatever b is,
    // and nothing caps the result, so 75 of 50 is 150.
    struct Case {
        float a, b, expect;
    } cases[] = {{200, 50, 25}, {0, 7, 100}, {0, 0, 100}, {50, 75, 150}, {100, 0, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(SmartMath::Percent(c.a, c.b), c.expect) << c.a << " " << c.b;
}

TEST(SmartMathDistance, FallsOffFromAboveTheHeroHead) {
    SmartMath::characterPosition = nullptr;
    EXPECT_EQ(SmartMath::GetRateByDistanceToCharacter({0, 0}, 20), 0.f) << "no hero: silent";

    SmartMath::characterPosition = [] { return std::optional<Vector2>(); };
    EXPECT_EQ(SmartMath::GetRateByDistanceToCharacter({0, 2}, 20), 0.f) << "hero gone: silent";

    SmartMath::characterPosition = [] { return std::optional<Vector2>(Vector2{0, 0}); };
    // The listening point is 2 above the hero, here {0, 2}, and the rate is 1 - distance / 20,
    // never below 0. For {0, 5} that is 1 - 3 / 20 = 0.85.
    struct Case {
        Vector2 point;
        float expect;
    } cases[] = {
        {{0, 5}, 0.85f},  // 3 from the raised point
        {{0, 2}, 1.f},    // at the ear
        {{20, 2}, 0.f},   // at the edge
        {{0, -40}, 0.f},  // beyond it
        {{0, -8}, 0.5f},  // 10 below the ear
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SmartMath::GetRateByDistanceToCharacter(c.point, 20), c.expect, 1e-5f)
            << c.point.x << "," << c.point.y;
    // The callback is static and would otherwise stay set for later tests.
    SmartMath::characterPosition = nullptr;
}

TEST(SmartMathRandom, EndsComeUpHalfAsOftenAsTheMiddle) {
    // A fixed seed repeats the same draws on each run, so the tolerances below cannot fail by
    // chance.
    Random::InitState(1234);
    std::map<int, int> seen;
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++seen[SmartMath::GetRandom(1, 3)];
    ASSERT_EQ(seen.size(), 3u) << "only 1, 2 and 3";
    // These are the shares that rounding a uniform value from 1 to 3 gives: 2 gets 1.5 to 2.5,
    // half the range, and each end gets a quarter.
    EXPECT_NEAR(seen[2] / double(draws), 0.5, 0.02);
    EXPECT_NEAR(seen[1] / double(draws), 0.25, 0.02);
    EXPECT_NEAR(seen[3] / double(draws), 0.25, 0.02);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(SmartMath::GetRandom(2, 2), 2);
}

TEST(Registries, EffectsAndClipsByName) {
    TestGame game;
    EXPECT_EQ(AudioManager::GetAudio("hit"), "") << "no manager";
    GameObject* a = EffectManager::GetEffect("spark");
    ASSERT_NE(a, nullptr) << "never nothing, even without a manager";

    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Spark", "active": false},
      {"id": 2, "name": "Registry", "components": [
        {"type": "EffectManager", "effects": [{"name": "spark", "obj": 1}, {"name": "spark", "obj": null}]},
        {"type": "AudioManager", "audio": [{"name": "hit", "audio": "sounds/hit"}, {"name": "hit", "audio": "x"}]}]}
    ]})");
    EXPECT_EQ(AudioManager::GetAudio("hit"), "sounds/hit") << "the first entry wins";
    EXPECT_EQ(AudioManager::GetAudio("miss"), "");
    game.Step();
    EXPECT_EQ(EffectManager::GetEffect("spark"), game.Object("Spark"));
    GameObject* m1 = EffectManager::GetEffect("missing");
    GameObject* m2 = EffectManager::GetEffect("missing");
    ASSERT_TRUE(m1 && m2);
    EXPECT_NE(m1, m2) << "a fresh empty object each call";
    EXPECT_EQ(m1->components().size(), 1u) << "only its transform";
}
