#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/Prefs.h"
#include "ui/UILevelEnd.h"
#include "ui/UILevelInfo.h"

// A level with the whole interface and a real exit: the statistics screen's Next must leave through it.
TEST(LevelExit, NextOfTheStatisticsScreenBanksOpensTheEntryAndLoadsTheMap) {
    const char* scene = R"({"name": "exit_level", "objects": [
        {"id": 1, "name": "Input", "template": "templates/input/InputSetup"},
        {"id": 2, "name": "Interface", "template": "templates/ui/LevelInterface"},
        {"id": 3, "name": "Level Info", "components": [{"type": "UILevelInfo", "_levelID": 4, "coinsCount": 5}]},
        {"id": 4, "name": "Ground", "template": "templates/level/Ground", "position": [0, -0.5], "scale": [20, 1, 1]},
        {"id": 5, "name": "Exit", "position": [3, 0], "components": [
            {"type": "BoxCollider2D", "size": [1, 3], "offset": [0, 1.5], "isTrigger": true},
            {"type": "NextLevel", "nextLevel": 2},
            {"type": "OpenLevelMap", "openLevelID": 5}]},
        {"id": 6, "name": "Hero", "template": "templates/heroes/Talvek", "position": [0, 0.02]}]})";
    TestGame game;
    game.LoadSceneText(scene, "exit_level");
    game.Step(2);
    UILevelInfo::AddData(0, 3);
    Prefs::SetInt("coinsCollected", 10);
    game.Press("D");
    ASSERT_TRUE(game.RunUntil([] { return UILevelEnd::isActive(); }, 120)) << "the hero's touch shows it";
    game.Release("D");
    game.Run(3);  // the count-up, then Next
    UILevelEnd::levelEnd->StartNextLevel();
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 13) << "banked once, by the screen";
    EXPECT_EQ(Prefs::GetInt("LevelVisible_5"), 1);
    EXPECT_TRUE(game.ArriveIn("level_map"));
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 13);
}
