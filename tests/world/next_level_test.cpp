#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/core/Scene.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "services/loading/LoadingSceneManager.h"
#include "ui/UILevelEnd.h"
#include "ui/UILevelInfo.h"
#include "world/NextLevel.h"

namespace {
// A level with the whole interface, an exit to the map and the map entry it opens.
const char* kLevel = R"({"name": "exit_level", "objects": [
  {"id": 1, "name": "Input", "template": "templates/input/InputSetup"},
  {"id": 2, "name": "Interface", "template": "templates/ui/LevelInterface"},
  {"id": 3, "name": "Level Info", "components": [{"type": "UILevelInfo", "_levelID": 6, "coinsCount": 5}]},
  {"id": 4, "name": "Map Entry", "components": [{"type": "OpenLevelMap", "openLevelID": 7}]},
  {"id": 5, "name": "Level Exit", "components": [{"type": "NextLevel", "nextLevel": 2}]}]})";
}  // namespace

// The statistics screen's Next leaves through the level's exit: it banks, opens the next map entry and
// loads the map.
TEST(LevelExit, TheStatisticsNextLeavesThroughTheExit) {
    LoadingSceneManager::loadingInProgress = false;
    TestGame game;
    game.LoadSceneText(kLevel).Step(2);
    UILevelInfo::AddData(0, 3);
    NextLevel::TriggerNextLevel();
    ASSERT_TRUE(UILevelEnd::isActive());
    game.Run(3);
    UILevelEnd::levelEnd->StartNextLevel();
    EXPECT_EQ(Prefs::GetInt("coinsCollected", 0), 3);
    EXPECT_EQ(Prefs::GetInt("LevelVisible_7", 0), 1);
    EXPECT_TRUE(game.RunUntil([] { return SceneManager::GetActiveScene()->name() == "level_map"; }, 60 * 12));
    Device::Reset();
}
