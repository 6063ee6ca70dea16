#include <gtest/gtest.h>

#include "TestGame.h"
#include "enemies/Enemy.h"
#include "hero/Hero.h"
#include "level/LevelHolds.h"
#include "level/LevelLinks.h"
#include "ui/UIPauseManager.h"

namespace {
const char* kNoScreens = R"({"objects": [{"id": 1, "name": "Ground"}]})";
}

// The player's pause reaches gameplay through the hold, and a level without the screens holds nothing.
TEST(LevelHolds, FollowTheScreensThatAnswerThem) {
    TestGame game("meadow");
    game.Step(2);
    Character* hero = Hero::Active();
    ASSERT_TRUE(hero);
    ASSERT_TRUE(LevelHolds::PauseScreenPresent());
    EXPECT_FALSE(LevelHolds::Paused());
    EXPECT_FALSE(LevelHolds::PauseActive());

    game.Tap("Escape").Step(2);
    EXPECT_TRUE(LevelHolds::Paused());
    EXPECT_TRUE(LevelHolds::PausedOrBag());
    float x = Hero::Position(hero).x;
    game.Press("D").Step(30).Release("D");
    EXPECT_NEAR(Hero::Position(hero).x, x, 0.01f) << "the paused hero does not walk";

    game.LoadSceneText(kNoScreens).Step(1);
    EXPECT_FALSE(LevelHolds::PauseScreenPresent()) << "the pause screen's answer left with it";
    EXPECT_FALSE(LevelHolds::Paused());
    EXPECT_TRUE(LevelHolds::PauseActive()) << "no pause screen counts as active";
    EXPECT_FALSE(LevelHolds::BagOpen());
    EXPECT_FALSE(LevelHolds::DialogsShown());
    EXPECT_FALSE(LevelHolds::LevelEndPresent());
}

// Only the screen that answers withdraws the answer: a second pause screen going first leaves it.
TEST(LevelHolds, AnOlderScreenGoingLeavesTheAnswerOfTheLiveOne) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Pause A", "components": [{"type": "UIPauseManager"}]},
      {"id": 2, "name": "Pause B", "components": [{"type": "UIPauseManager"}]}
    ]})");
    game.Step(1);
    ASSERT_TRUE(UIPauseManager::manager);
    GameObject* answering = UIPauseManager::manager->gameObject();
    GameObject* other = game.Object(answering->name == "Pause A" ? "Pause B" : "Pause A");
    ASSERT_TRUE(other);
    Destroy(other);
    game.Step(1);
    EXPECT_TRUE(LevelHolds::PauseScreenPresent());
    Destroy(answering);
    game.Step(1);
    EXPECT_FALSE(LevelHolds::PauseScreenPresent());
}

// Tests' stand-ins go back to nothing; the links the enemies installed stay, so the hero's life still
// finds and hurts the level's enemies.
TEST(LevelLinks, ClearingTheStandInsKeepsTheOwnersLinks) {
    TestGame game("enemies_test");
    game.Step(2);
    LevelLinks::liveEnemies = [] { return std::vector<GameObject*>{}; };
    EXPECT_TRUE(LevelLinks::LiveEnemies().empty());
    LevelLinks::Clear();
    std::vector<GameObject*> live = LevelLinks::LiveEnemies();
    ASSERT_FALSE(live.empty());
    Enemy* enemy = live.front()->GetComponent<Enemy>();
    ASSERT_TRUE(enemy);
    int before = enemy->CurHealth();
    LevelLinks::DamageEnemy(live.front(), 5);
    EXPECT_LT(enemy->CurHealth(), before);
}
