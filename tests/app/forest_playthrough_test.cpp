#include <gtest/gtest.h>

#include "Levels.h"
#include "Routes.h"
#include "hero/Sildra.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "services/loading/LoadingSceneManager.h"

namespace {
struct Forest : ::testing::Test {
    void SetUp() override { LoadingSceneManager::loadingInProgress = false; }
    void TearDown() override { Device::Reset(); }
};
}  // namespace

// Sildra walks the forest on easy: the hermit's talk holds her, the hidden stones carry her over the
// ravine, the stream and the clearing's fighters are passed, and the exit banks her coins and opens the
// caves on the map.
TEST_F(Forest, SildraWalksFromTheGladeToTheCaves) {
    TestGame game;
    levels::Start(game, "forest", CharChoice::Difficult::EASY);
    Playthrough play{game};
    ASSERT_TRUE(play.hero());
    EXPECT_TRUE(dynamic_cast<Sildra*>(play.hero())) << "the forest is Sildra's";

    routes::Forest(game, play);
    if (HasFatalFailure()) return;

    int coins = levels::Found().coins;
    EXPECT_GE(levels::Found().kills, 2) << "the fights count";
    EXPECT_GT(coins, 10) << "most coins lie on her way";
    play.LeaveByTheStatistics();
    EXPECT_TRUE(game.ArriveIn("level_map"));
    EXPECT_EQ(Prefs::GetInt("coinsCollected", 0), coins);
    EXPECT_EQ(Prefs::GetInt("LevelVisible_6", 0), 1) << "the caves open on the map";
}
