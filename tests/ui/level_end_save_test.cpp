#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "level/UILevelInfo.h"
#include "platform/storage/Prefs.h"
#include "ui/UILevelEnd.h"

// The last boss level's statistics screen: the moment Next is pressed the new bank is on disk, so quitting
// during the long way to the end loses none of it.
TEST(LevelEndSave, RightAfterNextOnTheLastBossLevelTheSaveFolderHoldsTheNewBank) {
    TestGame game("boss_sildra");
    game.Step(3);
    Prefs::SetInt("coinsCollected", 20);
    Prefs::Save();
    UILevelInfo::AddData(Tally::coins, 4);
    UILevelEnd::ShowStatistics();
    ASSERT_TRUE(game.RunUntil([] { return UILevelEnd::isActive(); }, 60));
    game.Run(3);  // the count-up
    UILevelEnd::levelEnd->StartNextLevel();
    nlohmann::json saved = nlohmann::json::parse(std::ifstream(game.saveDir() / "prefs.json"));
    EXPECT_EQ(saved["ints"]["coinsCollected"], 24);
}
