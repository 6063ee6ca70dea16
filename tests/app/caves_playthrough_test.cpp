#include <gtest/gtest.h>

#include "Levels.h"
#include "Routes.h"
#include "hero/Korvel.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "services/loading/LoadingSceneManager.h"
#include "world/KillNonRevive.h"

namespace {
struct Caves : ::testing::Test {
    void SetUp() override { LoadingSceneManager::loadingInProgress = false; }
    void TearDown() override { Device::Reset(); }
};
}  // namespace

// Korvel crosses the caves on easy: through the mud and the icicle vents, down the plank pit and out,
// over the acid, up the turret's ledge, past the saw and over the chasm to the exit, which banks his
// coins and opens the next entry of the map.
TEST_F(Caves, KorvelCrossesFromTheEntranceToTheDeepExit) {
    TestGame game;
    levels::Start(game, "caves", CharChoice::Difficult::EASY);
    Playthrough play{game};
    ASSERT_TRUE(play.hero());
    EXPECT_TRUE(dynamic_cast<Korvel*>(play.hero())) << "the caves are Korvel's";

    routes::Caves(game, play);
    if (HasFatalFailure()) return;

    int coins = levels::Found().coins;
    play.LeaveByTheStatistics();
    EXPECT_TRUE(game.ArriveIn("level_map"));
    EXPECT_EQ(Prefs::GetInt("coinsCollected", 0), coins);
    EXPECT_EQ(Prefs::GetInt("LevelVisible_7", 0), 1) << "the next entry opens on the map";
}

// A fall into the chasm kills without a revive on the spot; the countdown brings Korvel back at the
// checkpoint before it.
TEST_F(Caves, TheChasmKillsAndTheCheckpointBringsHimBack) {
    TestGame game;
    levels::Start(game, "caves", CharChoice::Difficult::EASY);
    Playthrough play{game};
    ASSERT_TRUE(play.RunTo(52, 90)) << "stopped at x = " << play.HeroAt().x;
    // Walks on without jumping: off the edge and down.
    play.keys.Move(1);
    ASSERT_TRUE(play.WaitFor([&] { return play.hero()->isDead; }, 8))
        << "the chasm kills, at " << play.HeroAt().x;
    play.keys.Move(0);
    EXPECT_FALSE(KillNonRevive::CheckZones()) << "he died inside the no-revive zone";
    ASSERT_TRUE(play.WaitFor([&] { return !play.hero()->isDead; }, 20)) << "the countdown restarts him";
    EXPECT_NEAR(play.HeroAt().x, 51, 1.5) << "at the checkpoint";
}

// The shrine past the tunnel burns only once both urns before it are broken: with one standing, stepping
// up to it does nothing.
TEST_F(Caves, TheUrnShrineBurnsOnlyOnceBothUrnsAreBroken) {
    TestGame game;
    levels::Start(game, "caves", CharChoice::Difficult::EASY);
    Playthrough play{game};
    game.Object("Easy Enemies")->SetActive(false);
    play.hero()->transform()->SetPosition({93.4f, 0.02f, 0});
    game.Step(20);
    play.StrikeToward(1, 3);
    ASSERT_FALSE(game.Object("Cracked Urn 1")) << "the near urn breaks";
    ASSERT_TRUE(game.Object("Cracked Urn 2")) << "the far one is out of reach";
    ASSERT_TRUE(play.RunTo(96.8f, 5));
    EXPECT_FALSE(game.Object("Urn Shrine Light")->activeSelf()) << "one urn still stands";

    ASSERT_TRUE(play.RunTo(94.2f, 5));
    play.StrikeToward(1, 3);
    ASSERT_FALSE(game.Object("Cracked Urn 2"));
    ASSERT_TRUE(play.RunTo(96.8f, 5));
    EXPECT_TRUE(game.Object("Urn Shrine Light")->activeSelf()) << "both are broken: the shrine burns";
}
