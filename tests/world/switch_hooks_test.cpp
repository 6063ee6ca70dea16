/*
 * Tests the switch scripts of one small inline scene, calling their hooks by name and also letting
 * the hero walk into the trigger. The results show in two linked objects, On and Offf, and in
 * whether the hero's own object is active. Each case loads the scene anew, because a hook leaves
 * its changes behind.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "hero/Hero.h"
#include "world/scripts/SceneSwitches.h"

namespace {
// On starts inactive and Offf active. The three scripts share one object, so a single trigger
// serves them all.
const char* kScene = R"({"objects": [
  {"id": 1, "name": "Ground", "position": [0, -0.5], "scale": [40, 1, 1], "components": [{"type": "BoxCollider2D"}]},
  {"id": 2, "name": "Hero", "template": "templates/heroes/Sildra"},
  {"id": 9, "name": "Input", "template": "templates/input/InputSetup"},
  {"id": 3, "name": "On", "active": false},
  {"id": 4, "name": "Offf"},
  {"id": 5, "name": "Scene", "position": [1.5, 1], "components": [
    {"type": "BoxCollider2D", "size": [0.5, 2], "isTrigger": true},
    {"type": "TurnOn", "on": 3, "offf": 4, "timeToInvoke": 1, "useSkip": true},
    {"type": "destroywall"}, {"type": "turnon3"}]}]})";
}  // namespace

TEST(SwitchHooks, HooksCalledByNameSwitchTheirLinks) {
    struct Case {
        const char* hook;
        bool on, offf;
    } cases[] = {
        {"onn", true, true},          {"ons", true, false},    {"off", false, true},
        {"offing", false, false},     {"onandof", true, true}, {"onandof2", false, false},
        {"offcollider", false, true},
    };
    // The start state is on = false, offf = true. The rows for off and offcollider expect just
    // that, so they check that these hooks leave both links as they were.
    for (const auto& c : cases) {
        TestGame game;
        game.LoadSceneText(kScene).Step(1);
        game.Object("Scene")->GetComponent<TurnOn>()->CallMethod(c.hook);
        EXPECT_EQ(game.Object("On")->activeSelf(), c.on) << c.hook;
        EXPECT_EQ(game.Object("Offf")->activeSelf(), c.offf) << c.hook;
    }
}

TEST(SwitchHooks, SkippingTheSceneRemovesTheTriggerBeforeItsDelayedStep) {
    TestGame game;
    std::function<void()> armed;
    // The replaced prompt keeps the callback instead of showing anything, so the test decides when
    // the skip happens. It is a static member that captures a local variable, and so it is cleared
    // at the end.
    TurnOn::skipWith = [&](std::function<void()> callback, bool shadows) {
        EXPECT_FALSE(shadows);
        armed = std::move(callback);
    };
    game.LoadSceneText(kScene).Step(1);
    game.Hold("D");
    ASSERT_TRUE(game.RunUntil([&] { return game.Object("On")->activeSelf(); }, 120)) << "the hero walks in";
    game.Release("D");
    ASSERT_TRUE(armed) << "the skip prompt is armed";
    // On is switched off by hand, so that it could become active again just through the delayed
    // step. The 1.5 s below outlast that step's delay of 1 s.
    game.Object("On")->SetActive(false);
    armed();
    game.Run(1.5);
    EXPECT_EQ(game.Object("Scene"), nullptr);
    EXPECT_FALSE(game.Object("On")->activeSelf()) << "the delayed step went with the trigger";
    TurnOn::skipWith = nullptr;
}

TEST(SwitchHooks, TheWallSceneTakesTheWholeHeroAwayAndTheNextStepBringsHimBack) {
    TestGame game;
    game.LoadSceneText(kScene).Step(1);
    GameObject* scene = game.Object("Scene");
    // The hero is hidden by one script and brought back by another. The hook names are plain
    // strings and must keep the scripts' spelling, onCharecter included.
    scene->GetComponent<destroywall>()->CallMethod("on");
    EXPECT_FALSE(Hero::ObjectOf(Hero::Active())->activeSelf());
    scene->GetComponent<turnon3>()->CallMethod("onCharecter");
    EXPECT_TRUE(Hero::ObjectOf(Hero::Active())->activeSelf());
}
