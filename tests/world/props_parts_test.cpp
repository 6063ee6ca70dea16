/*
 * Checks small scenery and effect components one at a time, in scenes written inline as JSON. A
 * typical test loads its scene, advances frames or physics steps, and then reads positions,
 * sprites or the presence of objects. Two tests skip the scene and call the calculation itself:
 * the choice of a spawn point and the offset of the screen background. Objects are mostly looked
 * up again by name after time has passed, because many of these components remove themselves or
 * their owner.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestGame.h"
#include "hero/Hero.h"
#include "platform/base/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"
#include "world/EffectSpawners.h"
#include "world/ParallaxBackground.h"
#include "world/SelfDestroy.h"
#include "world/SmartAnimator.h"
#include "world/UIParallaxManager.h"

namespace {
// Frames until at least one physics step has run.
void StepOnce(TestGame& game) {
    // A frame lasts 1/60 s and a physics step 0.02 s, so some frames run no step. Waiting for the
    // fixed time to change is therefore surer than counting one frame as one step.
    float t = Time::fixedTime();
    while (Time::fixedTime() == t) game.Step(1);
}
}  // namespace

// The limit is 15 degrees to either side, and one step takes away a fifth of what lies beyond it.
// So 20 becomes 19, and 200, read as -160, becomes -160 + 29 = -131.
TEST(AngleBlock, EasesAFifthOfTheOvershootBackPerStep) {
    struct Case {
        float start, expect;
    } cases[] = {
        {20.f, 20.f + (15.f - 20.f) * 0.2f},
        {-20.f, -20.f + (-15.f + 20.f) * 0.2f},
        {10.f, 10.f},                              // inside the limit: left alone
        {350.f, -10.f},                            // read as a signed angle
        {200.f, -160.f + (-15.f + 160.f) * 0.2f},  // -160 goes toward -15
    };
    for (const auto& c : cases) {
        TestGame game;
        game.LoadSceneText(R"({"objects": [{"id": 1, "name": "Sign", "rotation": [0, 0, )" +
                           std::to_string(c.start) + R"(], "components": [{"type": "AngleBlock"}]}]})");
        StepOnce(game);
        float z = game.Object("Sign")->transform()->localEulerAngles().z;
        // The expected values are signed, so a reading such as 341 is turned into -19 before the
        // comparison.
        if (z > 180) z -= 360;
        EXPECT_NEAR(z, c.expect, 1e-3f) << c.start;
    }
}

TEST(DetachByTime, ReleasesItsChildrenAndGoesInTheSameStep) {
    TestGame game;
    // The object with id 1 starts inactive and is listed in the component's objects. Its switching
    // on marks the moment of release for the test.
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Hidden", "active": false},
      {"id": 2, "name": "Basket", "position": [3, 2], "components": [
        {"type": "DetachByTime", "time": 0.5, "timeToDestroy": 0, "objects": [1]}],
       "children": [{"name": "Apple", "position": [1, 0]}, {"name": "Pear", "position": [-1, 0]}]}]})");
    // Stops 0.05 s before the release time of 0.5, to show that nothing happens early. The ten
    // frames allowed below reach to about 0.62 s.
    game.Run(0.45);
    EXPECT_NE(game.Object("Basket/Apple"), nullptr);
    EXPECT_FALSE(game.Object("Hidden")->activeSelf());
    ASSERT_TRUE(game.RunUntil([&] { return game.Object("Hidden")->activeSelf(); }, 10));
    // A timeToDestroy of 0 removes the basket in the frame of the release. The children outlive it
    // because they have no parent by then, which is also why they are now found without the
    // Basket/ prefix.
    EXPECT_EQ(game.Object("Basket"), nullptr) << "gone at the end of the release frame";
    ASSERT_NE(game.Object("Apple"), nullptr);
    EXPECT_EQ(game.Object("Apple")->transform()->parent(), nullptr);
    // The apple was at 1 inside a basket at 3, so its world position is 4. If the local value had
    // been kept on release, it would now be at 1.
    EXPECT_FLOAT_EQ(game.Object("Apple")->transform()->position().x, 4.f) << "stays where it was";
    EXPECT_NE(game.Object("Pear"), nullptr);
}

TEST(EffectsSpawner, ThePointDrawAlwaysEndsAndNeverRepeats) {
    // A fixed seed makes the draws the same in each run.
    Random::InitState(7);
    struct Case {
        int count, last;
        std::set<int> allowed;
    } cases[] = {
        {1, 0, {0}},     // one point: that point
        {2, 0, {1}},     // only the first can be drawn, so after it the other
        {2, 1, {0}},     //
        {3, 0, {1}},     // the last point is never drawn
        {4, 1, {0, 2}},  //
    };
    // Each row gives the number of points, the point used last and the points that may follow. For
    // 4 points after point 1, point 3 is out as the last of the list and point 1 as the one just
    // used, which leaves 0 and 2. A single point has to repeat, whatever the test's name says.
    // Fifty draws are made because one draw could avoid a forbidden point by luck.
    for (const auto& c : cases)
        for (int i = 0; i < 50; ++i) {
            int p = EffectsSpawner::DrawPoint(c.count, c.last);
            EXPECT_TRUE(c.allowed.count(p)) << c.count << " points after " << c.last << ": drew " << p;
        }
}

// EffectSpawner here and EffectsSpawner in the test above are two separate classes.
TEST(EffectSpawner, FirstEffectWithinTheRandomLateThenOneASecond) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"id": 1, "name": "Spawner", "components": [
      {"type": "EffectSpawner", "effect": "templates/effects/Spark", "time": 1, "randomLateTime": 0.5}]}]})");
    auto* spawner = game.Find<EffectSpawner>();
    // The first wait is drawn as 1 s give or take 0.5, hence the bounds 0.5 and 1.5. It is read
    // before a frame runs, while it still holds the full wait.
    float first = spawner->delay;
    EXPECT_GE(first, 0.5f);
    EXPECT_LE(first, 1.5f);
    std::set<int> seen;
    std::vector<float> made;
    // 200 frames are about 3.3 s. Even the latest first effect, at 1.5 s, leaves time for the
    // second at 2.5 s.
    for (int i = 0; i < 200; ++i) {
        game.Step(1);
        // A spark lives for several frames, so its instance id decides whether it is new. insert
        // returns true in second just for an id not seen before, and the time is noted for those
        // alone.
        for (auto* spark : game.FindAll<SelfDestroy>())
            if (seen.insert(spark->GetInstanceID()).second) made.push_back(Time::time());
    }
    ASSERT_GE(made.size(), 2u);
    // A spark can be noticed only at the end of a frame, so times may be up to one frame late. The
    // extra 1e-4 covers float rounding.
    const float frame = 1.f / 60;
    EXPECT_GE(made[0], first - 1e-4f);
    EXPECT_LE(made[0], first + frame + 1e-4f);
    EXPECT_NEAR(made[1] - made[0], 1.f, frame + 1e-4f) << "then one a second";
}

TEST(SelfDestroy, FarFromTheHeroGoesAtOnceAndCountsOnlyWhileTheGameRuns) {
    // Far and Far Kept stand at the same place, 13 from the hero, and differ in
    // dontDestroyOnDistance alone. Near uses the plain timer, which the pause does not hold.
    const std::string scene = R"({"objects": [
      {"id": 1, "name": "Ground", "position": [0, -0.5], "scale": [60, 1, 1], "components": [{"type": "BoxCollider2D"}]},
      {"id": 2, "name": "Hero", "template": "templates/heroes/Sildra"},
      {"id": 3, "name": "Pause", "components": [{"type": "UIPauseManager", "window": 4}],
       "children": [{"id": 4, "name": "PauseWindow", "active": false}]},
      {"id": 5, "name": "Far", "position": [13, 0], "components": [{"type": "SelfDestroy", "time": 0.5, "timeWithPauseController": true}]},
      {"id": 6, "name": "Far Kept", "position": [13, 0], "components": [
        {"type": "SelfDestroy", "time": 0.5, "timeWithPauseController": true, "dontDestroyOnDistance": true}]},
      {"id": 7, "name": "Near", "position": [1, 0], "components": [{"type": "SelfDestroy", "time": 0.5}]}]})";
    TestGame game;
    game.LoadSceneText(scene).Step(1);
    EXPECT_EQ(game.Object("Far"), nullptr);
    ASSERT_NE(game.Object("Far Kept"), nullptr);
    // The pause is made by showing the window with id 4, which the pause manager names as its own.
    game.Object("PauseWindow")->SetActive(true);
    game.Run(1.0);
    EXPECT_NE(game.Object("Far Kept"), nullptr) << "held while paused";
    EXPECT_EQ(game.Object("Near"), nullptr) << "plain timing runs on game time, paused or not";
    // The window closes and the lock starts with no frame between them, so the timer gets no free
    // time here.
    game.Object("PauseWindow")->SetActive(false);
    Hero::LockPlayer(Hero::Active(), true);
    game.Run(1.0);
    EXPECT_NE(game.Object("Far Kept"), nullptr) << "held while the hero is locked";
    Hero::LockPlayer(Hero::Active(), false);
    // The timer has counted the one frame after loading and now 0.45 s, about 0.467 of its 0.5.
    // The next 0.1 s takes it past the end.
    game.Run(0.45);
    EXPECT_NE(game.Object("Far Kept"), nullptr);
    game.Run(0.1);
    EXPECT_EQ(game.Object("Far Kept"), nullptr);
}

// At 100 the object would be far from a hero at the origin. It survives the first two frames
// because the scene has none to measure from.
TEST(SelfDestroy, WithoutAHeroNothingIsFar) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"id": 1, "name": "Far", "position": [100, 0], "components": [
      {"type": "SelfDestroy", "time": 0.5}]}]})");
    game.Step(2);
    EXPECT_NE(game.Object("Far"), nullptr);
    game.Run(0.5);
    EXPECT_EQ(game.Object("Far"), nullptr) << "its own time still removes it";
}

TEST(PreferenceKeyedObjects, StoredKeysRemoveThemForGood) {
    struct Case {
        const char* key;
        int stored;  // -1: not stored
        bool stays;
    } cases[] = {{"", 5, true},
                 {"secret_a", -1, true},
                 {"secret_a", 0, true},
                 {"secret_a", 1, false},
                 {"secret_a", 3, false}};
    for (const auto& c : cases) {
        TestGame game;
        // The value must be stored before the scene loads, because the wall is checked just one
        // frame later. The cases 1 and 3 both remove it, while 0 counts the same as a key that was
        // not stored.
        if (c.stored >= 0) Prefs::SetInt(c.key, c.stored);
        game.LoadSceneText(std::string(R"({"objects": [{"id": 1, "name": "Wall", "components": [
          {"type": "DestoyByPreffs", "prefLink": ")") +
                           c.key + R"("}]}]})");
        game.Step(1);
        EXPECT_EQ(game.Object("Wall") != nullptr, c.stays) << "'" << c.key << "' = " << c.stored;
    }
}

TEST(PreferenceKeyedObjects, TotalDestroyIsFlushedAndTheReloadedLevelHasItGone) {
    const std::string scene = R"({"objects": [{"id": 1, "name": "Chest", "components": [
      {"type": "TotalDestroy", "link": "chest_17"}]}]})";
    TestGame game;
    game.LoadSceneText(scene).Step(1);
    // The method is called by its name, through the base class, so renaming it in the component
    // would break this call without a compile error.
    game.Object("Chest")->GetComponent<Behaviour>()->CallMethod("DestroyByTotal");
    game.Step(1);
    EXPECT_NE(game.Object("Chest"), nullptr) << "stays until the level loads again";
    // Closing and reopening the store makes the next read come from the save directory instead of
    // from values held in memory.
    Prefs::Close();
    Prefs::Open(game.saveDir());
    EXPECT_EQ(Prefs::GetInt("chest_17"), 1) << "written to the store file at once";
    game.LoadSceneText(scene).Step(1);
    EXPECT_EQ(game.Object("Chest"), nullptr);
}

TEST(SmartAnimator, OneShotShowsEachFrameOnItsTimeThenStops) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Ground", "position": [0, -0.5], "scale": [40, 1, 1], "components": [{"type": "BoxCollider2D"}]},
      {"id": 2, "name": "Hero", "template": "templates/heroes/Sildra"},
      {"id": 3, "name": "Torch", "position": [2, 1], "components": [{"type": "SpriteRenderer", "sprite": "props_torch_1"},
        {"type": "SmartAnimator", "frameTime": 0.2, "circled": false,
         "sprites": ["props_torch_1", "props_torch_2", "props_torch_3"]}]},
      {"id": 4, "name": "Far Torch", "position": [20, 1], "components": [{"type": "SpriteRenderer", "sprite": "props_torch_1"},
        {"type": "SmartAnimator", "frameTime": 0.2, "sprites": ["props_torch_1", "props_torch_2"]}]}]})");
    auto* look = game.Object("Torch")->GetComponent<SpriteRenderer>();
    std::vector<std::pair<float, std::string>> changes;
    // Starts as the first sprite, so the list records changes and not the opening picture.
    std::string last = look->sprite;
    // Ends when the component has removed itself or after 60 physics steps, whichever comes first,
    // so an animator that did not stop cannot hang the test.
    for (int i = 0; i < 60 && game.Object("Torch")->GetComponent<SmartAnimator>(); ++i) {
        StepOnce(game);
        // The assignment inside the call updates last and passes the new name on in one step.
        if (look->sprite != last) changes.emplace_back(Time::fixedTime(), last = look->sprite);
    }
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].second, "props_torch_2");
    EXPECT_EQ(changes[1].second, "props_torch_3");
    EXPECT_EQ(changes[2].second, "props_torch_1");
    // The countdown is a float: 0.2 less ten steps of 0.02 stays just above 0.
    int steps = 0;
    // Repeats the countdown in the same float type to get the true number of steps. It gives 11
    // and not 10, so a frame lasts 0.22 s.
    for (float t = 0.2f; t > 0; t -= 0.02f) ++steps;
    EXPECT_NEAR(changes[1].first - changes[0].first, steps * 0.02f, 1e-3f);
    EXPECT_NEAR(changes[2].first - changes[1].first, steps * 0.02f, 1e-3f);
    game.Step(2);
    EXPECT_EQ(game.Object("Torch")->GetComponent<SmartAnimator>(), nullptr) << "a one-shot removes itself";
    // This torch stands at 20 with the hero near the origin, and still shows its first sprite
    // after the time in which the near one ran through its whole list.
    EXPECT_EQ(game.Object("Far Torch")->GetComponent<SpriteRenderer>()->sprite, "props_torch_1")
        << "more than 15 from the hero it holds its frame";
}

TEST(Parallax, LayersScrollByTheCameraTravelAtTheirSpeeds) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Ground", "position": [0, -0.5], "scale": [80, 1, 1], "components": [{"type": "BoxCollider2D"}]},
      {"id": 2, "name": "Hero", "template": "templates/heroes/Sildra"},
      {"id": 3, "name": "Parallax", "components": [{"type": "UIParallaxManager", "parallaxID": 3,
        "parallax": [{"name": "Hills", "layers": [{"speed": 5, "pref": "templates/parallax/Far"},
          {"speed": 25, "pref": "templates/parallax/Mid"}, {"speed": 50, "pref": "templates/parallax/Near"}]}]}]}]})");
    game.Step(1);
    auto* manager = UIParallaxManager::manager.get();
    ASSERT_NE(manager, nullptr);
    // The scene asks for id 3 although it has a single group, so this shows that the id is reset
    // to 0.
    EXPECT_EQ(manager->parallaxID, 0) << "any id builds group 0";
    ASSERT_EQ(manager->layerGroup.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        GameObject* layer = game.Object("Parallax/Layer: " + std::to_string(i + 1));
        ASSERT_NE(layer, nullptr) << i;
        // The three depths are -0.3, -0.2 and -0.1.
        EXPECT_NEAR(layer->transform()->localPosition().z, (i - 3) * 0.1f, 1e-3f) << "back to front";
    }
    Character* hero = Hero::Active();
    // The hero is moved directly, without walking, and two frames let the camera and the layers
    // follow.
    Hero::TransformOf(hero)->SetPosition({10, 0.02f, 0});
    game.Step(2);
    Vector2 cam = Hero::CameraPos(hero);
    float startX = Hero::StartPos(hero).x;
    const float speeds[] = {5, 25, 50};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(manager->layerGroup[i].scroller->material.mainTextureOffset.x,
                    (startX - cam.x) * speeds[i] / -50, 1e-3f)
            << "layer " << i;
    Vector3 at = manager->transform()->position();
    EXPECT_FLOAT_EQ(at.x, cam.x) << "the stack stays on the camera";
    EXPECT_FLOAT_EQ(at.z, 100);
}

TEST(Parallax, TheScreenBackgroundSlidesWithTheHerosProgress) {
    ParallaxBackground b;
    b.startPosition = {0, 0, 0};
    b.endPosition = {400, 0, 0};
    b.xOffset = 410;
    struct Case {
        float x, expect;
    } cases[] = {{100, 205}, {196, 8.2f}, {200, -410}, {400, -820}, {-5, 410}, {900, -820}};
    // With p as the share of the way from 0 to 400, the rows before the middle fit 410 - 820p: x =
    // 100 gives 205 and 196 gives 8.2. At the middle the value jumps to -410, and it is -820 at
    // the end. The positions -5 and 900 lie outside the way and take the values of its two ends.
    for (const auto& c : cases) EXPECT_NEAR(b.OffsetFor(c.x), c.expect, 1e-3f) << c.x;
}
