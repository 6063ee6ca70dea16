#include <gtest/gtest.h>

#include "LevelCensus.h"
#include "Playthrough.h"
#include "hero/Korvel.h"
#include "platform/animation/Animator.h"
#include "platform/services/Device.h"
#include "services/loading/LoadingSceneManager.h"
#include "ui/UIDeathMessege.h"
#include "world/KillNonRevive.h"

namespace {
// The caves' road from the entrance to the deep exit, as a player walks it.
void Walk(TestGame& game, Playthrough& play) {
    ASSERT_TRUE(play.RunTo(7, 10));
    EXPECT_TRUE(game.Object("Entrance Crystal/Crystal")->GetComponent<Animator>()->enabled())
        << "the crystal lights up as the hero passes";
    ASSERT_TRUE(play.RunTo(15, 20)) << "stopped at x = " << play.HeroAt().x;
    EXPECT_TRUE(play.FightUntil([&] { return play.EnemiesNear(4) == 0; }, 20)) << "the first fighter falls";
    ASSERT_TRUE(play.RunTo(29.5f, 20)) << "through the mud and the vents, stopped at x = " << play.HeroAt().x;
    ASSERT_TRUE(play.RunTo(31.5f, 20)) << "onto the rotten bridge, stopped at x = " << play.HeroAt().x;
    EXPECT_FALSE(game.Object("Rotten Bridge")) << "the rotten bridge gave way under him";
    ASSERT_TRUE(play.WaitFor([&] { return play.hero()->isGrounded && play.HeroAt().y < -2; }, 3))
        << "down the pit";
    play.StrikeToward(-1, 6);
    EXPECT_EQ(UILevelInfo::GetData(3, false), 1) << "the vase by the pit wall held a secret";
    ASSERT_TRUE(play.RunTo(35.5f, 20)) << "out of the pit, stopped at x = " << play.HeroAt().x;
    EXPECT_GE(UILevelInfo::GetData(0, false), 5) << "coins at the bottom of the pit";

    ASSERT_TRUE(play.RunTo(52, 30)) << "over the acid and the ledge, stopped at x = " << play.HeroAt().x;
    ASSERT_TRUE(play.RunTo(70, 30)) << "past the saw and over the chasm, stopped at x = " << play.HeroAt().x;
    ASSERT_TRUE(play.RunTo(108.5f, 60)) << "through the deep galleries, stopped at x = " << play.HeroAt().x;
    ASSERT_TRUE(LevelCensus::WalkIntoTheExit(game)) << "the exit shows the statistics";
}

struct Caves : ::testing::Test {
    void SetUp() override { LoadingSceneManager::loadingInProgress = false; }
    void TearDown() override { Device::Reset(); }
};
}  // namespace

// The heroes the caves do not store can cross them too.
TEST_F(Caves, TalvekAndSildraCrossThemToo) {
    for (const char* hero : {"Talvek", "Sildra"}) {
        SCOPED_TRACE(hero);
        TestGame game;
        game.LoadSceneText(LevelCensus::WithHero("caves", hero), "caves");
        game.Run(0.5);
        Playthrough play{game};
        ASSERT_TRUE(play.hero());
        Walk(game, play);
        EXPECT_TRUE(UILevelEnd::isActive());
    }
}

// The statistics promise exactly what the caves hold, on either difficulty.
TEST_F(Caves, StatisticsCountWhatIsPlaced) {
    for (auto difficulty : {CharChoice::Difficult::EASY, CharChoice::Difficult::HARD}) {
        TestGame game;
        LevelCensus::Load(game, "caves", difficulty);
        auto placed = LevelCensus::Placed(game), promised = LevelCensus::Promised(game);
        SCOPED_TRACE(difficulty == CharChoice::Difficult::HARD ? "hard" : "easy");
        EXPECT_EQ(placed.coins, promised.coins);
        EXPECT_EQ(placed.enemies, promised.enemies);
        EXPECT_EQ(placed.items, promised.items);
        EXPECT_EQ(placed.secrets, promised.secrets);
        EXPECT_GT(placed.enemies, 0);
    }
}

// Korvel crosses the caves on easy: through the mud and the icicle vents, down the plank pit and out,
// over the acid, up the turret's ledge, past the saw and over the chasm to the exit, which banks his
// coins and opens the next entry of the map.
TEST_F(Caves, KorvelCrossesFromTheEntranceToTheDeepExit) {
    TestGame game;
    LevelCensus::Load(game, "caves", CharChoice::Difficult::EASY);
    Playthrough play{game};
    ASSERT_TRUE(play.hero());
    EXPECT_TRUE(dynamic_cast<Korvel*>(play.hero())) << "the caves are Korvel's";

    Walk(game, play);
    if (HasFatalFailure()) return;

    int coins = UILevelInfo::GetData(0, false);
    LevelCensus::LeaveByTheStatistics(game);
    EXPECT_TRUE(game.ArriveIn("level_map"));
    EXPECT_EQ(Prefs::GetInt("coinsCollected", 0), coins);
    EXPECT_EQ(Prefs::GetInt("LevelVisible_7", 0), 1) << "the next entry opens on the map";
}

// A fall into the chasm kills without a revive on the spot; the countdown brings Korvel back at the
// checkpoint before it.
TEST_F(Caves, TheChasmKillsAndTheCheckpointBringsHimBack) {
    TestGame game;
    LevelCensus::Load(game, "caves", CharChoice::Difficult::EASY);
    Playthrough play{game};
    ASSERT_TRUE(play.RunTo(52, 90)) << "stopped at x = " << play.HeroAt().x;
    // Walks on without jumping: off the edge and down.
    game.Press("D");
    ASSERT_TRUE(play.WaitFor([&] { return play.hero()->isDead; }, 8))
        << "the chasm kills, at " << play.HeroAt().x;
    game.Release("D");
    EXPECT_FALSE(KillNonRevive::CheckZones()) << "he died inside the no-revive zone";
    ASSERT_TRUE(play.WaitFor([&] { return !play.hero()->isDead; }, 20)) << "the countdown restarts him";
    EXPECT_NEAR(play.HeroAt().x, 51, 1.5) << "at the checkpoint";
}
