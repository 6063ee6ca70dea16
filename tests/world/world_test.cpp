/*
 * Scripted scenes are run through TestGame and the resulting world state is checked. The long walk
 * is one continuous run: a held key moves the hero through the level, and each group of checks
 * relies on the frames and pickups before it, so changing one step count shifts everything after
 * it. The shorter tests build small scenes from inline JSON, or call a math helper directly, to
 * pin down edge cases such as an empty waypoint list, integer overflow and nearly coincident
 * markers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "Levels.h"
#include "TestGame.h"
#include "hero/Hero.h"
#include "level/UILevelInfo.h"
#include "platform/base/Mathf.h"
#include "platform/storage/Prefs.h"
#include "world/DoorSystem.h"
#include "world/FreezingHandler.h"
#include "world/Hearth.h"
#include "world/JumpingItem.h"
#include "world/OneCoin.h"
#include "world/WalkablePlatform.h"
#include "world/Wave.h"

namespace {
// Converts seconds to steps at 60 per second, so 1.5 gives 90. Rounding keeps a product that lands
// just under a whole number from losing a frame.
int Frames(double seconds) { return int(std::lround(seconds * 60)); }
}  // namespace

TEST(WorldWalk, ThroughTheTestLevelToTheExit) {
    TestGame game("world_test");
    // D stays held until the Release further down, so the hero keeps walking through all the steps
    // in between.
    game.Press("D").Step(Frames(1.5));
    Character* hero = Hero::Active();
    EXPECT_EQ(Hero::Coins(hero), 3) << "three coins, each counted once";
    game.Step(Frames(3.5));
    EXPECT_TRUE(game.Object("Locked Door")->GetComponent<DoorSystem>()->isOpen) << "the key opened it";
    EXPECT_TRUE(game.Object("Lever Door")->GetComponent<DoorSystem>()->isOpen);
    // Frames(5) were already spent above (90 + 210 = 300), so this runs 600 more and the checks
    // below see frame 900.
    game.Step(Frames(15) - Frames(5));
    EXPECT_EQ(Prefs::GetInt("Item_EnergyPotion"), 1);
    EXPECT_EQ(Prefs::GetInt("Collectable_Gem_id_1"), 1);
    EXPECT_EQ(Prefs::GetInt("Secret_world_test_vase"), 1) << "the strike broke the secret vase";
    EXPECT_EQ(Hero::Coins(hero), 6) << "and the crate's coin and the fighter's two";
    EXPECT_LT(Hero::Health(hero), 100) << "the pool and the saw hurt";
    EXPECT_FALSE(game.Object("Loot Fighter")) << "the strike killed it";
    EXPECT_EQ(levels::Found().kills, 1);
    EXPECT_EQ(levels::Placed().coins, 4 + 2) << "its two rolled coins join the level's total";
    EXPECT_EQ(game.FindAll<JumpingItem>().size(), 3u) << "two coins and a heart were thrown";
    // The three JumpingItem objects outlive the pickups, so the throw can still be counted after
    // the coins and heart themselves are gone.
    EXPECT_TRUE(game.FindAll<OneCoin>().empty() && game.FindAll<Hearth>().empty())
        << "and the hero took them";
    // Fatal on failure, because the next line dereferences the pointer.
    ASSERT_TRUE(FreezingHandler::freezingHandler);
    EXPECT_GT(FreezingHandler::freezingHandler->currentFreezingLevel(), 40.f);
    // 1222 is a total counted from the start of the test; 900 frames have passed, so this steps
    // 322.
    game.Step(1222 - Frames(15));
    EXPECT_NEAR(game.Object("Switch Platform")->transform()->position().y, 5.5f, 0.01f)
        << "the hero passing switched it on";
    game.Release("D").Step(Frames(1));
    // While standing on the platform the hero is its child in the transform tree, which is what
    // carries him along during the ride below.
    EXPECT_EQ(Hero::TransformOf(hero)->parent(), game.Object("Walkable Platform")->transform());
    auto* platform = game.Object("Walkable Platform");
    ASSERT_TRUE(game.RunUntil([&] { return platform->transform()->position().x > 61.1f; }, 400))
        << "it rides";
    game.Press("D");
    // The exit goes through the loader: its pause, "LoadingScene" and its fixed waits.
    game.RunUntil([&] { return !game.Object("Level Exit") && !game.Object("LoadingManager"); }, 1200);
    EXPECT_EQ(Prefs::GetInt("LevelVisible_2"), 1);
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 6);
    EXPECT_TRUE(game.Object("Far Ground")) << "the next scene (hero_test) has its own Far Ground";
    EXPECT_FALSE(game.Object("Level Exit"));
}

TEST(WorldPlatform, WaypointStepping) {
    // One waypoint: the platform comes to rest on it; an empty list stays where it is.
    const char* scene = R"({"name": "p", "objects": [
        {"id": 1, "name": "One", "position": [0, 0], "components": [
            {"type": "WalkablePlatform", "waypoints": [2], "speed": 2}]},
        {"id": 2, "name": "Stop", "position": [1, 0]},
        {"id": 3, "name": "None", "position": [5, 5], "components": [{"type": "WalkablePlatform"}]},
        {"id": 4, "name": "Route", "position": [0, 3], "components": [
            {"type": "WalkablePlatform", "waypoints": [5, 6], "speed": 3, "ignoreCharacterInfluence": true}]},
        {"id": 5, "name": "A", "position": [0, 3]},
        {"id": 6, "name": "B", "position": [3, 3]}]})";
    TestGame game;
    game.LoadSceneText(scene);
    game.Run(2);
    EXPECT_NEAR(game.Object("One")->transform()->position().x, 1.f, 0.1f);
    EXPECT_EQ(game.Object("None")->transform()->position().x, 5.f);
    auto* route = game.Object("Route")->GetComponent<WalkablePlatform>();
    // The route reverses its own waypoint list on reaching the end: A, B becomes B, A, so B in
    // front signals the turn.
    game.RunUntil([&] { return route->waypoints[0]->name() == "B"; }, 300);
    EXPECT_EQ(route->ID, 0) << "reversed at the end, restarting at the first entry";
    route->RestartPoint();
    // B, now the first entry, is at x = 3, so a reset that moved the platform there would fail
    // this check.
    EXPECT_NE(route->transform()->position().x, 3.f) << "left out of resets";
}

TEST(WorldCounts, Saturate) {
    // Sums past either end of int clamp to that end: INT_MAX - 1 plus 5 stays at INT_MAX, and
    // INT_MIN plus -1 stays at INT_MIN.
    struct Case {
        int a, b, expect;
    } cases[] = {{1, 2, 3}, {INT_MAX, 1, INT_MAX}, {INT_MAX - 1, 5, INT_MAX}, {INT_MIN, -1, INT_MIN}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::SaturatingAdd(c.a, c.b), c.expect) << c.a << "+" << c.b;
}

TEST(WorldWater, SurfaceFromItsMarkers) {
    // 20 units giving 100 is five per unit; at that rate 0.05 units comes to 0.25, less than one
    // whole segment, hence 0.
    struct Case {
        float distance;
        int size;
    } cases[] = {{20, 100}, {0.05f, 0}};
    for (const auto& c : cases) {
        TestGame game;
        game.LoadSceneText(R"({"name": "w", "objects": [
            {"id": 1, "name": "Surface", "position": [0, 0], "components": [
                {"type": "Wave", "APoint": 2, "BPoint": 3}]},
            {"id": 2, "name": "A", "position": [0, 0]},
            {"id": 3, "name": "B", "position": [)" +
                           std::to_string(c.distance) + R"(, 0]}]})");
        game.Step(2);
        EXPECT_EQ(game.Find<Wave>()->size, c.size) << c.distance;
    }
}
