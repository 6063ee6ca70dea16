#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/storage/Prefs.h"
#include "ui/UILevelEnd.h"

namespace {
// A level with the whole interface, one coin and the exit where the hero stands.
const char* kExitLevel = R"({"name": "exit_level", "objects": [
  {"id": 1, "name": "Input", "template": "templates/input/InputSetup"},
  {"id": 2, "name": "Interface", "template": "templates/ui/LevelInterface"},
  {"id": 3, "name": "Level Info", "components": [{"type": "UILevelInfo", "_levelID": 2, "coinsCount": 1}]},
  {"id": 4, "name": "Map Entry", "components": [{"type": "OpenLevelMap", "openLevelID": 3}]},
  {"id": 5, "name": "Ground", "tag": "Ground", "layer": "Ground", "position": [0, -0.5], "scale": [20, 1, 1],
   "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
  {"id": 6, "name": "Coin", "template": "templates/world/Coin", "position": [0, 0.6]},
  {"id": 7, "name": "Level Exit", "position": [0, 0], "components": [
    {"type": "BoxCollider2D", "size": [1, 3], "offset": [0, 1.5], "isTrigger": true},
    {"type": "NextLevel", "nextLevel": 2}]},
  {"id": 8, "name": "Hero", "template": "templates/heroes/Talvek", "position": [0, 0.02]}]})";
}  // namespace

// The statistics screen's Next leaves through the level's exit: the coin banked, the next map entry open
// and the map loaded, also after a scene whose stand-in exit had hooked the screen before.
TEST(WorldExit, TheStatisticsScreensNextLeavesThroughTheExit) {
    for (bool afterStandIn : {false, true}) {
        TestGame game;
        if (afterStandIn) game.LoadScene("hills").Step(2);
        game.LoadSceneText(kExitLevel).Step(3);
        ASSERT_TRUE(UILevelEnd::isActive()) << "the hero stands in the exit";
        UILevelEnd::levelEnd->SkipInfo();
        UILevelEnd::levelEnd->StartNextLevel();
        EXPECT_TRUE(game.ArriveIn("level_map")) << afterStandIn;
        game.Run(0.5);  // the loader lets go of "LoadingScene"
        EXPECT_EQ(Prefs::GetInt("coinsCollected", 0), 1) << afterStandIn;
        EXPECT_EQ(Prefs::GetInt("LevelVisible_3", 0), 1) << afterStandIn;
    }
}
