/*
 * Plays the caves level with simulated keys and checks what each stretch of the road sets off.
 * Walk holds the shared route: it runs to one x position after another and, at each stop, checks
 * the objects, tallies and hero state that should have changed by then. The crossing tests load
 * the level for a hero and pass it to Walk, while the chasm and urn tests load it themselves and
 * play a single spot. The fixture resets process-wide state around each test. The stops depend on
 * their order, since later checks rely on what the hero has already passed or broken.
 */
#include <gtest/gtest.h>

#include "LevelCensus.h"
#include "Playthrough.h"
#include "hero/Korvel.h"
#include "level/UILevelInfo.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "services/loading/LoadingSceneManager.h"
#include "ui/UIDeathMessege.h"
#include "world/KillNonRevive.h"

namespace {
// The caves' road from the entrance to the deep exit, as a player walks it.
void Walk(TestGame& game, Playthrough& play) {
    // A failed ASSERT in here returns from Walk only, not from the test that called it, so a
    // caller that goes on to use the result has to check for a fatal failure itself.
    EXPECT_TRUE(game.Object("Entrance Torch Glow")->activeSelf())
        << "the entrance torch burns from the start";
    // Object also finds inactive objects, so an object that is switched off is tested with
    // activeSelf, while one that has been destroyed, like the bridge below, is tested by the
    // lookup coming back empty.
    EXPECT_FALSE(game.Object("Daylight Shaft")->activeSelf()) << "no daylight reaches inside";
    EXPECT_TRUE(game.Object("Ceiling Drips")->activeSelf()) << "water drips from the ceiling";
    ASSERT_TRUE(play.RunTo(7, 10));
    EXPECT_TRUE(game.Object("Entrance Crystal/Crystal")->GetComponent<Animator>()->enabled())
        << "the crystal lights up as the hero passes";
    ASSERT_TRUE(play.RunTo(15, 20)) << "stopped at x = " << play.HeroAt().x;
    EXPECT_TRUE(play.FightUntil([&] { return play.EnemiesNear(4) == 0; }, 20)) << "the first fighter falls";
    ASSERT_TRUE(play.RunTo(29.5f, 20)) << "through the mud and the vents, stopped at x = " << play.HeroAt().x;
    ASSERT_TRUE(play.RunTo(31.5f, 20)) << "onto the rotten bridge, stopped at x = " << play.HeroAt().x;
    EXPECT_FALSE(game.Object("Rotten Bridge")) << "the rotten bridge gave way under him";
    // Both conditions are needed: the height alone would already hold in mid-fall, and being
    // grounded alone would hold up on the edge.
    ASSERT_TRUE(play.WaitFor([&] { return play.hero()->isGrounded && play.HeroAt().y < -2; }, 3))
        << "down the pit";
    // The vase stands by the pit wall to his left, so it has to be broken before the next run
    // takes him out of the pit.
    play.StrikeToward(-1, 6);
    EXPECT_EQ(UILevelInfo::GetData(Tally::secrets, false), 1) << "the vase by the pit wall held a secret";
    ASSERT_TRUE(play.RunTo(35.5f, 20)) << "out of the pit, stopped at x = " << play.HeroAt().x;
    // The tally counts the whole level so far, so coins picked up before the pit also go towards
    // the five.
    EXPECT_GE(UILevelInfo::GetData(Tally::coins, false), 5) << "coins at the bottom of the pit";

    ASSERT_TRUE(play.RunTo(52, 30)) << "over the acid and the ledge, stopped at x = " << play.HeroAt().x;
    EXPECT_TRUE(game.Object("Checkpoint Lantern Glow")->activeSelf()) << "the checkpoint lantern lights";
    EXPECT_TRUE(game.Object("Echo Gong Ring")->activeSelf())
        << "the turret's shots rang the gong by its ledge";
    ASSERT_TRUE(play.RunTo(56, 10)) << "stopped at x = " << play.HeroAt().x;
    EXPECT_TRUE(game.Object("Stash Open")->activeSelf() && !game.Object("Stash Closed")->activeSelf())
        << "the stash springs open";
    ASSERT_TRUE(play.RunTo(66.5f, 30))
        << "past the saw and over the chasm, stopped at x = " << play.HeroAt().x;
    EXPECT_FALSE(game.Object("Rubble Wall")->activeSelf()) << "the rubble gives way as the hero comes up";
    ASSERT_TRUE(play.RunTo(78, 30)) << "into the grotto, stopped at x = " << play.HeroAt().x;
    EXPECT_TRUE(game.Object("Warning Rune 1")->activeSelf() && game.Object("Warning Rune 2")->activeSelf());
    EXPECT_EQ(game.Object("Grotto Rock")->GetComponent<SpriteRenderer>()->sortingOrder, 73)
        << "the grotto's rocks rise over the hero";
    ASSERT_TRUE(play.RunTo(85.5f, 20)) << "into the low tunnel, stopped at x = " << play.HeroAt().x;
    // This has to be read right at the 85.5 stop, while he is still inside the tunnel; the wait
    // that follows ends as soon as his graphics are back.
    EXPECT_FALSE(play.hero()->graphics->activeSelf()) << "the hero crawls out of sight";
    ASSERT_TRUE(play.WaitFor([&] { return play.hero()->graphics->activeSelf(); }, 2)) << "and comes out";
    // Thirty more frames give the things around the tunnel mouth time to react before they are
    // checked.
    game.Step(30);
    EXPECT_FALSE(game.Object("Tunnel Sign")->GetComponent<SpriteRenderer>()->flipX) << "the sign turns ahead";
    EXPECT_TRUE(game.Object("Tunnel Crystal")->GetComponent<Animator>()->enabled());
    EXPECT_TRUE(game.Object("Tunnel Mouth Light")->activeSelf() && game.Object("Tunnel Moss")->activeSelf());
    ASSERT_TRUE(play.RunTo(101.5f, 40)) << "through the deep galleries, stopped at x = " << play.HeroAt().x;
    EXPECT_TRUE(game.Object("Gallery Rumble")->activeSelf()) << "the deep gallery rumbles";
    // The walk does not aim at the urns, so either may still stand here. The check therefore
    // compares two states: with one urn left the right side is false and the light must be off,
    // and with both gone it must be on.
    EXPECT_EQ(game.Object("Urn Shrine Light")->activeSelf(),
              !game.Object("Cracked Urn 1") && !game.Object("Cracked Urn 2"))
        << "the shrine burns only once both urns are broken";
    // The crystals are looked up only after the husk has disappeared, since they are what it
    // leaves behind.
    ASSERT_TRUE(play.WaitFor([&] { return !game.Object("Crystal Husk"); }, 3)) << "the husk bursts";
    EXPECT_TRUE(game.Object("Husk Crystal 1")) << "and leaves its crystals";
    ASSERT_TRUE(play.RunTo(106.6f, 20)) << "into the old arch, stopped at x = " << play.HeroAt().x;
    EXPECT_FALSE(game.Object("Mirage Glints")->activeSelf()) << "the glints were a mirage";
    // These lights hold only while he is inside the arch, so they are checked at 106.6, before the
    // run to 108.5 takes him out.
    EXPECT_TRUE(game.Object("Arch Runes")->activeSelf() && game.Object("Arch Lamp Left")->activeSelf())
        << "the arch lights while the hero stands in it";
    ASSERT_TRUE(play.RunTo(108.5f, 20)) << "stopped at x = " << play.HeroAt().x;
    EXPECT_FALSE(game.Object("Arch Echo")->GetComponent<BoxCollider2D>()->enabled())
        << "the arch closes behind";
    EXPECT_TRUE(game.Object("Deep Drums")->activeSelf() && game.Object("Exit Rune")->activeSelf());
    ASSERT_TRUE(LevelCensus::WalkIntoTheExit(game)) << "the exit shows the statistics";
}

struct Caves : ::testing::Test {
    // The flag is static and outlives a test, so a load left unfinished by an earlier one would
    // otherwise still count as running here.
    void SetUp() override { LoadingSceneManager::loadingInProgress = false; }
    void TearDown() override { Device::Reset(); }
};
}  // namespace

// The heroes the caves do not store can cross them too.
TEST_F(Caves, TalvekAndSildraCrossThemToo) {
    // Each hero gets a new TestGame, so the second starts with the bridge, urns and tallies
    // untouched. The trace names the hero in any failure reported from Walk.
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
    // Without this, a walk that broke off halfway would go on to the statistics and bury the real
    // failure under later ones.
    if (HasFatalFailure()) return;

    // Read before leaving, while the level's tally is still there to compare with the banked sum.
    // The equality below also relies on the bank starting at zero.
    int coins = UILevelInfo::GetData(Tally::coins, false);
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
    // CheckZones returns false inside a no-revive zone. It must be asked before the countdown
    // ends, because the restart moves him away from the chasm.
    EXPECT_FALSE(KillNonRevive::CheckZones()) << "he died inside the no-revive zone";
    ASSERT_TRUE(play.WaitFor([&] { return !play.hero()->isDead; }, 20)) << "the countdown restarts him";
    // Anything from 49.5 to 52.5 passes.
    EXPECT_NEAR(play.HeroAt().x, 51, 1.5) << "at the checkpoint";
}

// The shrine past the tunnel burns only once both urns before it are broken: with one standing, stepping
// up to it does nothing.
TEST_F(Caves, TheUrnShrineBurnsOnlyOnceBothUrnsAreBroken) {
    TestGame game;
    LevelCensus::Load(game, "caves", CharChoice::Difficult::EASY);
    Playthrough play{game};
    // With the enemies off, nothing can hurt him or draw his strikes away from the urns.
    game.Object("Easy Enemies")->SetActive(false);
    // Placed directly instead of walked there, so that both urns are sure to be whole; the twenty
    // frames after it let him settle on the ground.
    play.hero()->transform()->SetPosition({93.4f, 0.02f, 0});
    game.Step(20);
    play.StrikeToward(1, 3);
    ASSERT_FALSE(game.Object("Cracked Urn 1")) << "the near urn breaks";
    ASSERT_TRUE(game.Object("Cracked Urn 2")) << "the far one is out of reach";
    ASSERT_TRUE(play.RunTo(96.8f, 5));
    EXPECT_FALSE(game.Object("Urn Shrine Light")->activeSelf()) << "one urn still stands";

    // He goes back to 94.2, which is 0.8 further right than the first strikes at 93.4 and brings
    // the far urn within reach.
    ASSERT_TRUE(play.RunTo(94.2f, 5));
    play.StrikeToward(1, 3);
    ASSERT_FALSE(game.Object("Cracked Urn 2"));
    // The shrine has to be stepped up to again, as breaking the urn from a distance is not what
    // this checks.
    ASSERT_TRUE(play.RunTo(96.8f, 5));
    EXPECT_TRUE(game.Object("Urn Shrine Light")->activeSelf()) << "both are broken: the shrine burns";
}
