/*
 * Plays the forest level with simulated keys and checks what the hero sets off along the way. Walk
 * carries the shared route from the hermit's talk over the ravine, stream, clearing and trunk to
 * the exit, stopping at fixed x positions to compare the scene with what should have happened by
 * then. One test sends the two other heroes along it, and the other takes Sildra on through the
 * statistics to the map and checks what was saved. The stops must stay in order, since several
 * checks hold only near the place or after the event they follow.
 */
#include <gtest/gtest.h>

#include "LevelCensus.h"
#include "Playthrough.h"
#include "hero/Sildra.h"
#include "level/UILevelInfo.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "services/loading/LoadingSceneManager.h"
#include "ui/UIDialogs.h"
#include "world/DieInWater.h"
#include "world/InvisiblePlatforms.h"

namespace {
// The forest's road from the glade to the exit, as a player walks it.
void Walk(TestGame& game, Playthrough& play) {
    // The outlines must show now and be gone at the 28.5 stop, so the pair of checks proves that
    // they switch. A failed ASSERT in here leaves only Walk, not the calling test.
    EXPECT_TRUE(game.Object("Stone Hints")->activeInHierarchy())
        << "faint outlines hint at the hidden stones";
    ASSERT_TRUE(play.RunTo(3.5f, 5));
    // The key is held by hand because the goal is the moment the talk locks him, not a position to
    // reach.
    game.Press("D");
    ASSERT_TRUE(play.WaitFor([&] { return play.hero()->lockPlayer; }, 2))
        << "the hermit stops the hero to talk";
    game.Release("D");
    // Both conditions are awaited, as the next run needs the dialog closed and the hero free to
    // move.
    ASSERT_TRUE(play.WaitFor([&] { return !UIDialogs::isEnabled() && !play.hero()->lockPlayer; }, 12))
        << "and lets the hero go when he is done";

    ASSERT_TRUE(play.RunTo(20.5f, 15)) << "stopped at x = " << play.HeroAt().x;
    EXPECT_TRUE(game.Object("Hermit Lamp Lit")->activeSelf()) << "the hermit's lamp lit as the hero passed";
    EXPECT_FALSE(game.Object("Hermit Lamp Dark")->activeSelf());
    ASSERT_TRUE(play.RunTo(28.5f, 10)) << "stopped at x = " << play.HeroAt().x;
    EXPECT_GT(play.HeroAt().y, -0.2f) << "the hidden stones held the hero over the ravine";
    // Counts the stones in any animation state other than HiddenIdle. It has to happen at this
    // stop, while he is still close to them.
    int shown = 0;
    for (auto* stone : game.FindAll<InvisiblePlatforms>())
        if (!stone->anim->IsName("HiddenIdle")) ++shown;
    EXPECT_GT(shown, 0) << "the stones near the hero show";
    EXPECT_FALSE(game.Object("Stone Hints")->activeSelf()) << "the hints go once the ravine is behind";
    EXPECT_TRUE(game.Object("Glow Mushroom")->GetComponent<Animator>()->enabled()) << "the mushroom glows";
    // The dead one has no Animator at all, so there is nothing that could be enabled later.
    EXPECT_FALSE(game.Object("Dead Mushroom")->GetComponent<Animator>()) << "its dead neighbour never will";

    ASSERT_TRUE(play.RunTo(43, 15)) << "through the stream, stopped at x = " << play.HeroAt().x;
    EXPECT_GT(game.Find<DieInWater>()->splashes, 0) << "the stream splashed under the hero";
    ASSERT_TRUE(play.RunTo(47, 20)) << "into the clearing, stopped at x = " << play.HeroAt().x;
    EXPECT_FALSE(game.Object("Clearing Mist")->activeSelf()) << "the mist of the clearing lifts";
    EXPECT_TRUE(play.FightUntil([&] { return play.EnemiesNear(4) == 0; }, 20))
        << "the hero beats the clearing's fighters";
    ASSERT_TRUE(play.RunTo(62, 40)) << "through the clearing, stopped at x = " << play.HeroAt().x;
    // The bough itself stays in the scene; its pieces were its children, so an empty list means
    // that all of them have gone.
    EXPECT_TRUE(game.Object("Rotten Bough")->transform()->children().empty())
        << "the rotten bough dropped its pieces behind the hero";
    EXPECT_FALSE(game.Object("Canopy Gloom")->activeSelf()) << "the gloom under the great tree gives way";
    for (const char* fly : {"Firefly 1", "Firefly 2", "Firefly 3"})
        EXPECT_TRUE(game.Object(fly)->activeSelf()) << fly;
    ASSERT_TRUE(play.RunTo(88.8f, 60)) << "up the fallen trunk, stopped at x = " << play.HeroAt().x;
    // A jump can also pass 1.9, so he must be grounded as well before he strikes at the vase from
    // the trunk.
    ASSERT_TRUE(play.WaitFor([&] { return play.hero()->isGrounded && play.HeroAt().y > 1.9f; }, 3))
        << "on the trunk";
    play.StrikeToward(1, 6);
    EXPECT_EQ(UILevelInfo::GetData(Tally::secrets, false), 1) << "the vase on the trunk held a secret";
    ASSERT_TRUE(play.RunTo(99.5f, 30)) << "to the exit, stopped at x = " << play.HeroAt().x;
    EXPECT_TRUE(game.Object("Exit Ring")->GetComponent<Animator>()->enabled()) << "the exit ring spins up";
    ASSERT_TRUE(LevelCensus::WalkIntoTheExit(game)) << "the exit shows the statistics";
}

struct Forest : ::testing::Test {
    // The loading flag is static, so it is cleared before each test in case an earlier one left it
    // set.
    void SetUp() override { LoadingSceneManager::loadingInProgress = false; }
    void TearDown() override { Device::Reset(); }
};
}  // namespace

// The hero the forest does not store can walk it too.
TEST_F(Forest, TalvekAndKorvelWalkItToo) {
    for (const char* hero : {"Talvek", "Korvel"}) {
        SCOPED_TRACE(hero);
        // A new game for each hero keeps the first one's opened stones, broken vase and tallies
        // out of the second walk.
        TestGame game;
        game.LoadSceneText(LevelCensus::WithHero("forest", hero), "forest");
        game.Run(0.5);
        Playthrough play{game};
        ASSERT_TRUE(play.hero());
        Walk(game, play);
        EXPECT_TRUE(UILevelEnd::isActive());
    }
}

// Sildra walks the forest on easy: the hermit's talk holds her, the hidden stones carry her over the
// ravine, the stream and the clearing's fighters are passed, and the exit banks her coins and opens the
// caves on the map.
TEST_F(Forest, SildraWalksFromTheGladeToTheCaves) {
    TestGame game;
    LevelCensus::Load(game, "forest", CharChoice::Difficult::EASY);
    Playthrough play{game};
    ASSERT_TRUE(play.hero());
    EXPECT_TRUE(dynamic_cast<Sildra*>(play.hero())) << "the forest is Sildra's";

    Walk(game, play);
    // Stops here if Walk broke off, since the tallies and the exit below mean nothing after half a
    // walk.
    if (HasFatalFailure()) return;

    // Taken before the level is left, to compare with the sum banked on the map; the two match
    // only if the bank started empty.
    int coins = UILevelInfo::GetData(Tally::coins, false);
    EXPECT_GE(UILevelInfo::GetData(Tally::enemies, false), 2) << "the fights count";
    EXPECT_GT(coins, 10) << "most coins lie on her way";
    LevelCensus::LeaveByTheStatistics(game);
    EXPECT_TRUE(game.ArriveIn("level_map"));
    EXPECT_EQ(Prefs::GetInt("coinsCollected", 0), coins);
    EXPECT_EQ(Prefs::GetInt("LevelVisible_6", 0), 1) << "the caves open on the map";
}
