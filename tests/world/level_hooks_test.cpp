// Scene hooks that end a level or the game, called by name as buttons and cut-scenes call them.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "ui/UILevelEnd.h"

namespace {
// The whole level interface, a level tally, an exit far off and one object carrying the hooks.
const char* kHookLevel = R"({"name": "hook_level", "objects": [
  {"id": 1, "name": "Input", "template": "templates/input/InputSetup"},
  {"id": 2, "name": "Interface", "template": "templates/ui/LevelInterface"},
  {"id": 3, "name": "Level Info", "components": [{"type": "UILevelInfo", "_levelID": 2, "coinsCount": 1}]},
  {"id": 5, "name": "Ground", "tag": "Ground", "layer": "Ground", "position": [0, -0.5], "scale": [20, 1, 1],
   "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
  {"id": 7, "name": "Level Exit", "position": [8, 0], "components": [
    {"type": "BoxCollider2D", "size": [1, 3], "offset": [0, 1.5], "isTrigger": true},
    {"type": "NextLevel", "nextLevel": 2}]},
  {"id": 8, "name": "Hero", "template": "templates/heroes/Talvek", "position": [0, 0.02]},
  {"id": 9, "name": "Hooks", "components": [{"type": "FinishLevel"}, {"type": "Statisticon"},
    {"type": "BossRoomUtils"}, {"type": "ApplicationManager"}]}]})";
}  // namespace

// Every hook gets a fresh game, so a screen opened by one cannot satisfy the check for the next.
TEST(LevelHooks, EachStatisticsHookOpensTheScreenAndLeavesTheLevelRunning) {
    for (const char* hook : {"Onstatisctic", "OnStatistick", "TriggerNextLevel"}) {
        TestGame game;
        game.LoadSceneText(kHookLevel).Step(3);
        // The exit's box covers x 7.5 to 8.5 and no key is pressed, so the hero at 0 never touches
        // it. A screen that opens later is therefore the hook's doing.
        ASSERT_FALSE(UILevelEnd::isActive()) << "the exit is far off";
        // The name goes to the object that carries all four hook components, so the test does not
        // say which of them answers.
        game.Object("Hooks")->SendMessage(hook);
        game.Step(2);
        EXPECT_TRUE(UILevelEnd::isActive()) << hook;
        EXPECT_FALSE(game.engine().quitRequested()) << hook;
        // Finding the hero by name after the hook shows that the scene was not unloaded.
        EXPECT_EQ(game.Object("Hero") != nullptr, true) << hook << ": the level is still there";
    }
}

// The flag is read before and after the message, so a quit already requested while loading would
// fail the first check.
TEST(LevelHooks, QuitEndsTheGame) {
    TestGame game;
    game.LoadSceneText(kHookLevel).Step(2);
    EXPECT_FALSE(game.engine().quitRequested());
    game.Object("Hooks")->SendMessage("Quit");
    // No step runs after the message, so the request has to be set within the call itself.
    EXPECT_TRUE(game.engine().quitRequested());
}
