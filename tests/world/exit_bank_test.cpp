/*
 * Walks the hero over three coins into an exit trigger and follows the saved coin total. With no
 * statistics screen in the scene, reaching the exit has to lead to the banking and to the loading
 * of the map. The total is read when it first changes and again in the map, where a second banking
 * would show.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "level/UILevelInfo.h"
#include "platform/storage/Prefs.h"
#include "ui/UILevelEnd.h"

// A level with no statistics screen: its exit banks the coins the hero picked up, exactly once.
TEST(ExitBank, AnExitWithoutAStatisticsScreenBanksExactlyTheCoinsPickedUp) {
    // The coins lie at x 1.5 to 2.9 and the exit's box covers x 4 to 5, so a hero walking right
    // from 0 passes the coins first.
    const char* scene = R"({"name": "exit_level", "objects": [
        {"id": 1, "name": "Input", "template": "templates/input/InputSetup"},
        {"id": 3, "name": "Level Info", "components": [{"type": "UILevelInfo", "_levelID": 4, "coinsCount": 3}]},
        {"id": 4, "name": "Ground", "template": "templates/level/Ground", "position": [0, -0.5], "scale": [20, 1, 1]},
        {"id": 10, "name": "Coin 1", "template": "templates/world/Coin", "position": [1.5, 0.6]},
        {"id": 11, "name": "Coin 2", "template": "templates/world/Coin", "position": [2.2, 0.6]},
        {"id": 12, "name": "Coin 3", "template": "templates/world/Coin", "position": [2.9, 0.6]},
        {"id": 5, "name": "Exit", "position": [4.5, 0], "components": [
            {"type": "BoxCollider2D", "size": [1, 3], "offset": [0, 1.5], "isTrigger": true},
            {"type": "NextLevel", "nextLevel": 2}]},
        {"id": 6, "name": "Hero", "template": "templates/heroes/Talvek", "position": [0, 0.02]}]})";
    TestGame game;
    game.LoadSceneText(scene, "exit_level");
    game.Step(2);
    ASSERT_FALSE(UILevelEnd::levelEnd) << "no statistics screen in this level";
    // Starting from 10 tells adding from overwriting: 10 + 3 gives 13.
    Prefs::SetInt("coinsCollected", 10);
    game.Press("D");
    ASSERT_TRUE(game.RunUntil([] { return Prefs::GetInt("coinsCollected") != 10; }, 240)) << "the exit banks";
    game.Release("D");
    EXPECT_EQ(UILevelInfo::GetData(Tally::coins, false), 3) << "all three coins were picked up";
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 13);
    EXPECT_TRUE(game.ArriveIn("level_map"));
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 13) << "banked once";
}
