#include <gtest/gtest.h>

#include "Playthrough.h"
#include "services/loading/LoadingSceneManager.h"

// The small hazards by the first levels' starts, walked into as a player meets them.
TEST(LevelHazards, WhatTheHeroFeelsWalkingIntoThem) {
    struct Case {
        const char* scene;
        const char* hazard;
        float walkTo;
        int health, energy;              // set before the walk
        int expectHealth, expectEnergy;  // after it
        bool hazardStays;
    } cases[] = {
        {"tutorial", "Thorn Bush", 6.5f, 5, 50, 1, 50, false},     // thorns sting but never kill
        {"tutorial", "Thorn Bush", 6.5f, 100, 50, 90, 50, false},  // one sting, however many shapes touch
        {"meadow", "Nettles", 4.5f, 100, 50, 95, 50, true},        // nettles sting at every walk-in
        {"meadow", "Root", 7, 100, 50, 90, 50, false},             // the nettles, then the root bursts
        {"hills", "Withering Moss", 5.5f, 100, 50, 100, 40, true},
        {"hills", "Bramble", 9.5f, 100, 50, 92, 40, true},       // the moss on the way drains first
        {"hills", "Loose Rock", 12.8f, 100, 50, 82, 40, false},  // moss, bramble, then the rock
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.hazard);
        TestGame game{c.scene};
        game.Run(0.5);
        Playthrough play{game};
        ASSERT_TRUE(play.HeroAlive());
        ASSERT_NE(game.Object(c.hazard), nullptr);
        Hero::SetHealth(play.hero(), c.health);
        Hero::SetEnergy(play.hero(), c.energy);
        ASSERT_TRUE(play.RunTo(c.walkTo, 5)) << "x = " << play.HeroAt().x;
        game.Run(0.3);
        EXPECT_EQ(Hero::Health(play.hero()), c.expectHealth);
        EXPECT_EQ(Hero::Energy(play.hero()), c.expectEnergy);
        EXPECT_EQ(game.Object(c.hazard) != nullptr, c.hazardStays);
    }
}

// The arch behind the start of the tutorial and of the hills is the way back to the main menu.
TEST(LevelHazards, TheArchBehindTheStartLeadsToTheMenu) {
    for (const char* scene : {"tutorial", "hills"}) {
        SCOPED_TRACE(scene);
        LoadingSceneManager::loadingInProgress = false;
        TestGame game{scene};
        game.Run(0.5);
        game.Press("A");
        EXPECT_TRUE(game.ArriveIn("Glavnoemenu"));
    }
}

// The stone before the meadow's first pit lays a bridge over it; past the pit the bridge goes again.
TEST(LevelHazards, TheMeadowsBridgeRisesForTheHeroAndSinksBehindHim) {
    TestGame game{"meadow"};
    game.Run(0.5);
    Playthrough play{game};
    game.Object("Easy Enemies")->SetActive(false);  // the buffer would stand in the way
    GameObject* bridge = game.Object("Bridge");
    ASSERT_NE(bridge, nullptr);
    EXPECT_FALSE(bridge->activeSelf());
    ASSERT_TRUE(play.RunTo(23.3f, 10)) << "x = " << play.HeroAt().x;
    EXPECT_TRUE(bridge->activeSelf());
    EXPECT_TRUE(game.Object("Bridge Posts")->activeSelf());
    game.Press("D");
    bool across = play.WaitFor([&] { return play.HeroAt().x > 26.6f; }, 3);
    game.Release("D");
    ASSERT_TRUE(across);
    EXPECT_NEAR(play.HeroAt().y, 0, 0.1f) << "walked over the bridge, no jump needed";
    ASSERT_TRUE(play.RunTo(28.3f, 5)) << "x = " << play.HeroAt().x;
    EXPECT_FALSE(bridge->activeSelf());
    EXPECT_FALSE(game.Object("Bridge Posts")->activeSelf());
}
