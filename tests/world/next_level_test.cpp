/*
 * Leaves levels through NextLevel by two routes. The first test goes through the statistics screen
 * and follows the saved coins, the opened map entry and the loaded scene. The second calls the
 * exit directly and checks whether loading begins at once or waits for the rating prompt.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "level/UILevelInfo.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/Prefs.h"
#include "services/loading/LoadingSceneManager.h"
#include "ui/UILevelEnd.h"
#include "ui/UIPleaseRate.h"
#include "world/NextLevel.h"

// A level with the whole interface and a real exit: the statistics screen's Next must leave through it.
TEST(LevelExit, NextOfTheStatisticsScreenBanksOpensTheEntryAndLoadsTheMap) {
    // The exit's box covers x 2.5 to 3.5, so the hero has to walk to it and the screen cannot be
    // open from the start. OpenLevelMap sits on the exit object itself, and its openLevelID of 5
    // is the number in the preference LevelVisible_5 checked below.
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
    // No coins are placed in this scene, so the tally is filled by hand. Banking 3 on top of a
    // saved 10 must give 13, and a second banking would give 16.
    UILevelInfo::AddData(Tally::coins, 3);
    Prefs::SetInt("coinsCollected", 10);
    game.Press("D");
    ASSERT_TRUE(game.RunUntil([] { return UILevelEnd::isActive(); }, 120)) << "the hero's touch shows it";
    game.Release("D");
    game.Run(3);  // the count-up, then Next
    UILevelEnd::levelEnd->StartNextLevel();
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 13) << "banked once, by the screen";
    EXPECT_EQ(Prefs::GetInt("LevelVisible_5"), 1);
    EXPECT_TRUE(game.ArriveIn("level_map"));
    // Read again in the map, because leaving through the exit could have added the 3 coins a
    // second time.
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 13);
}

// An exit that asks for a rating holds the level until the prompt is answered, in either form; once the game
// is rated the plain prompt lets the exit go on at once.
TEST(LevelExit, ARatingExitWaitsForThePromptsAnswer) {
    // The last case has the game already rated, and it is the one case that must not wait.
    struct Case {
        bool withText, rated, waits;
    } cases[] = {{false, false, true}, {true, false, true}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.withText ? "text" : "plain") + (c.rated ? ", rated" : ""));
        TestGame game;
        // Set before the scene loads, so the rating is already stored when the level's objects
        // start.
        if (c.rated) Prefs::SetInt("IsRated", 1);
        game.LoadSceneText(std::string(R"({"name": "rate_exit", "objects": [
            {"id": 1, "name": "Input", "template": "templates/input/InputSetup"},
            {"id": 2, "name": "Interface", "template": "templates/ui/LevelInterface"},
            {"id": 3, "name": "Exit", "components": [{"type": "NextLevel", "nextLevel": 2,
                "showRateMessage": true, "showRateMessageWithText": )") +
                               (c.withText ? "true" : "false") + "}]}]}",
                           "rate_exit");
        game.Step(2);
        // The scene has no hero, so the exit is started by its static call instead of a touch.
        NextLevel::StartNextLevel();
        game.Step(2);
        // A waiting exit must not have begun loading two steps later; the rated one must have.
        EXPECT_EQ(LoadingSceneManager::loadingInProgress, !c.waits);
        if (!c.waits) continue;
        ASSERT_TRUE(UIPleaseRate::pleaseRate);
        UIPleaseRate::pleaseRate->Close();
        game.Step(2);
        EXPECT_TRUE(LoadingSceneManager::loadingInProgress) << "the answer leaves the level";
        EXPECT_TRUE(game.ArriveIn("level_map"));
    }
}
