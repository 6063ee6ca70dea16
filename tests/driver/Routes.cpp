/*
 * Plays each level along a fixed road and checks on the way that its pieces react. Walk finds the
 * road by scene name; the road drives the hero through Playthrough and ends with the exit's
 * statistics on screen, from where BankAndLeave goes on to the map. The stops build on one
 * another: each starts where the last one left the hero, so moving one changes what the next
 * finds. A failed ASSERT ends only the function it stands in, and a failed EXPECT lets the road go
 * on.
 */
#include "Routes.h"

#include <gtest/gtest.h>

#include "Levels.h"
#include "hero/Character.h"
#include "hero/DeathTrecker.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Prefs.h"
#include "ui/UIDialogs.h"
#include "ui/UIPortretDialogs.h"
#include "world/CharKeyBag.h"
#include "world/DieInWater.h"
#include "world/FreezingHandler.h"
#include "world/InvisiblePlatforms.h"
#include "world/LightBlinks.h"

namespace routes {
namespace {
// A walkable platform waits for the hero, then carries him to its far end.
void Ride(TestGame& game, Playthrough& play, float boardAt, float farEnd) {
    GameObject* deck = game.Object("Platform/Deck");
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(play.RunTo(boardAt, 5)) << "onto the platform: x = " << play.HeroAt().x;
    // RunTo has let go of the keys, so the hero stands still and the platform does the moving. The
    // 0.2 of slack takes the deck as arrived a little early: with farEnd 62.8 the wait is over
    // past 62.6.
    ASSERT_TRUE(play.WaitFor([&] { return deck->transform()->position().x > farEnd - 0.2f; }, 10))
        << "the platform carried the hero: deck at " << deck->transform()->position().x;
}

// The last stretch, then into the exit.
void Leave(Playthrough& play, float before) {
    ASSERT_TRUE(play.RunTo(before, 30)) << "x = " << play.HeroAt().x;
    // RunTo aims at a point and jumps when the hero is held up, so the exit itself is entered with
    // WalkIntoTheExit, which just holds the right key until the statistics show.
    ASSERT_TRUE(play.WalkIntoTheExit()) << "the exit was not reached: x = " << play.HeroAt().x;
}
}  // namespace

float Cold() {
    FreezingHandler* cold = FreezingHandler::freezingHandler.get();
    // The -1 for a level without the cold also satisfies a wait for 0 or less, so Snowfield checks
    // for more than 20 before it waits.
    return cold ? cold->currentFreezingLevel() : -1.f;
}

bool Duel(Playthrough& play, float range, double seconds) {
    // Lets a jump or fall finish before the range is measured, for at most 2 seconds. HeroAlive is
    // tested first so that hero() is not read when there is none. The wait's own result does not
    // matter, as Fight checks the hero again.
    play.WaitFor([&] { return !play.HeroAlive() || play.hero()->isGrounded; }, 2);
    Enemy* foe = play.NearestEnemy(range);
    // No foe in range gives false, so a caller that expects a fight notices an empty spot. The foe
    // is fixed here: the fight is about this one even if another comes nearer.
    return foe && play.Fight(fights::close, seconds, {}, foe);
}

bool ClearArea(Playthrough& play, float range, double seconds) {
    // Looks again around the hero's current place after each duel, so enemies raised during one
    // are met by the next. At most 20 duels are fought, each with the full time: 25 seconds each
    // bounds the whole at 500.
    for (int i = 0; i < 20; ++i) {
        if (!play.NearestEnemy(range)) return true;
        if (!Duel(play, range, seconds)) return false;
    }
    return !play.NearestEnemy(range);
}

bool BreakSecret(Playthrough& play, double seconds) {
    // Comparing with the count before makes this work for later secrets too: a call that starts at
    // 1 waits for 2. The ahead style neither walks nor turns, so the hero must already stand close
    // to the vase and face it.
    int before = levels::Found().secrets;
    return play.Fight(fights::ahead, seconds, [&] { return levels::Found().secrets > before; });
}

// The signs' lessons in order: run, jump, pit, checkpoint, strike, spikes, key and door, platform,
// lever and gate.
void Tutorial(TestGame& game, Playthrough& play) {
    ASSERT_TRUE(play.RunTo(25, 30)) << "over the steps and the pit: x = " << play.HeroAt().x;
    EXPECT_NEAR(DeathTrecker::GetOrCreate()->checkPoint.x, 23, 1e-4) << "the flag took the respawn point";
    EXPECT_NEAR(DeathTrecker::GetOrCreate()->checkPoint.y, 0, 1e-4);
    ASSERT_TRUE(play.RunTo(36.8f, 15)) << "over the crate: x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(play, 3, 15)) << "the buffer stands its ground and is struck down";
    // One run covers the spikes, the key and the door. Arriving at 56.3 means that the door let
    // him through, and the key check below confirms how.
    ASSERT_TRUE(play.RunTo(56.3f, 30)) << "over the spikes, the key opened the door: x = " << play.HeroAt().x;
    EXPECT_TRUE(CharKeyBag::HasKey("gold"));
    Ride(game, play, 57.8f, 62.8f);
    ASSERT_TRUE(play.RunTo(75.6f, 20)) << "the lever opened the gate: x = " << play.HeroAt().x;
    ASSERT_TRUE(BreakSecret(play)) << "the vase by the road hides a secret";
    ASSERT_TRUE(play.RunTo(77.5f, 10)) << "x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(play, 4, 20)) << "the fighter before the exit";
    Leave(play, 90);
}

// The buffer on the field, the fighter on the plateau, the key and its door, the platform over the wide
// pit, Orvik behind the lever's gate.
void Meadow(TestGame& game, Playthrough& play) {
    ASSERT_TRUE(play.RunTo(-5.3f, 10)) << "back behind the start: x = " << play.HeroAt().x;
    // BreakSecret does not turn the hero, so a tap of the left key, with two frames for it to take
    // effect, fixes his facing first.
    play.keys.Face(-1);
    game.Step(2);
    ASSERT_TRUE(BreakSecret(play)) << "the vase behind the start";
    ASSERT_TRUE(play.RunTo(11.3f, 15)) << "onto the step: x = " << play.HeroAt().x;
    // RunTo jumps only when the hero is stuck or the ground ends, so the jump up to the ledge is
    // made by hand from the step.
    play.JumpToward(1);
    ASSERT_TRUE(play.RunTo(14.8f, 5)) << "along the ledge: x = " << play.HeroAt().x;
    // RunTo compares x alone and would also be content with 14.8 down on the field; the height
    // tells the two apart.
    EXPECT_GT(play.HeroAt().y, 2.9f) << "on the ledge above the field";
    ASSERT_TRUE(BreakSecret(play)) << "the vase on the ledge";
    ASSERT_TRUE(play.RunTo(17.5f, 20)) << "x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(play, 3, 15)) << "the buffer";
    ASSERT_TRUE(play.RunTo(37, 20)) << "over the pit onto the plateau: x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(play, 3, 15)) << "the fighter on the plateau";
    ASSERT_TRUE(play.RunTo(53.8f, 20)) << "the key opened the door: x = " << play.HeroAt().x;
    EXPECT_TRUE(CharKeyBag::HasKey("gold"));
    Ride(game, play, 54.8f, 59.8f);
    ASSERT_TRUE(play.RunTo(74, 20)) << "past the second flag and the gate: x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(play, 3, 15)) << "Orvik";
    Leave(play, 94);
}

// The ranger on the first crest, the mage in the valley, the key for the ridge's door, the platform over
// the ridge's gap, the crate summoner and its crates, the fighter at the foot of the last slope.
void Hills(TestGame& game, Playthrough& play) {
    ASSERT_TRUE(play.RunTo(22.5f, 20)) << "up the first slope: x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(play, 4, 15)) << "the ranger";
    ASSERT_TRUE(play.RunTo(28.2f, 10)) << "x = " << play.HeroAt().x;
    // Steps 20 frames after the jump key is let go instead of the usual 40, so the move key is
    // held for 16 + 20 = 36 frames and carries him less far.
    play.JumpToward(1, 20);
    ASSERT_TRUE(play.RunTo(30.3f, 5)) << "onto the ledge over the crest: x = " << play.HeroAt().x;
    EXPECT_GT(play.HeroAt().y, 4.9f);
    ASSERT_TRUE(BreakSecret(play)) << "the vase on the ledge";
    ASSERT_TRUE(play.RunTo(48.5f, 20)) << "over the valley's pit: x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(play, 4, 15)) << "the mage";
    ASSERT_TRUE(play.RunTo(69.8f, 20)) << "the key opened the ridge's door: x = " << play.HeroAt().x;
    Ride(game, play, 70.8f, 75.8f);
    ASSERT_TRUE(play.RunTo(82.5f, 20)) << "x = " << play.HeroAt().x;
    // ClearArea and not Duel: a duel ends with one foe, and whatever the summoner raised would
    // still be found by the count over 200 units below.
    ASSERT_TRUE(ClearArea(play, 5, 25)) << "the crate summoner and what it raised";
    ASSERT_TRUE(play.RunTo(91, 20)) << "down the slope: x = " << play.HeroAt().x;
    ASSERT_TRUE(Duel(play, 6, 20)) << "the fighter at the foot of the slope";
    EXPECT_EQ(play.EnemiesNear(200), 0) << "nothing of the easy set is left standing";
    Leave(play, 107);
}

// The hermit's talk, the hidden stones over the ravine, the stream, the clearing's fighters, the great
// tree, the vase on the fallen trunk.
void Forest(TestGame& game, Playthrough& play) {
    EXPECT_TRUE(game.Object("Stone Hints")->activeInHierarchy())
        << "faint outlines hint at the hidden stones";
    ASSERT_TRUE(play.RunTo(3.5f, 5));
    // The key is held by hand because the hermit stops the hero: RunTo would take the standstill
    // for an obstacle and jump. Letting go of it before the next wait keeps him from walking off
    // once the lock is lifted.
    play.keys.Move(1);
    ASSERT_TRUE(play.WaitFor([&] { return play.hero()->lockPlayer; }, 2))
        << "the hermit stops the hero to talk";
    play.keys.Move(0);
    ASSERT_TRUE(play.WaitFor([&] { return !UIDialogs::isEnabled() && !play.hero()->lockPlayer; }, 12))
        << "and lets the hero go when he is done";

    ASSERT_TRUE(play.RunTo(20.5f, 15)) << "stopped at x = " << play.HeroAt().x;
    EXPECT_TRUE(game.Object("Hermit Lamp Lit")->activeSelf()) << "the hermit's lamp lit as the hero passed";
    EXPECT_FALSE(game.Object("Hermit Lamp Dark")->activeSelf());
    ASSERT_TRUE(play.RunTo(28.5f, 10)) << "stopped at x = " << play.HeroAt().x;
    EXPECT_GT(play.HeroAt().y, -0.2f) << "the hidden stones held the hero over the ravine";
    int shown = 0;
    // A stone counts as shown in any animator state but HiddenIdle. One is enough, as which stones
    // are near depends on where the hero stopped.
    for (auto* stone : game.FindAll<InvisiblePlatforms>())
        if (!stone->anim->IsName("HiddenIdle")) ++shown;
    EXPECT_GT(shown, 0) << "the stones near the hero show";
    EXPECT_FALSE(game.Object("Stone Hints")->activeSelf()) << "the hints go once the ravine is behind";
    EXPECT_TRUE(game.Object("Glow Mushroom")->GetComponent<Animator>()->enabled()) << "the mushroom glows";
    EXPECT_FALSE(game.Object("Dead Mushroom")->GetComponent<Animator>()) << "its dead neighbour never will";

    ASSERT_TRUE(play.RunTo(43, 15)) << "through the stream, stopped at x = " << play.HeroAt().x;
    EXPECT_GT(game.Find<DieInWater>()->splashes, 0) << "the stream splashed under the hero";
    ASSERT_TRUE(play.RunTo(47, 20)) << "into the clearing, stopped at x = " << play.HeroAt().x;
    EXPECT_FALSE(game.Object("Clearing Mist")->activeSelf()) << "the mist of the clearing lifts";
    // The end is tested with a radius of 4, but the hero turns only to foes within kNoticeRange,
    // which is 3. With one at 3.5 he keeps striking where he faces until it comes closer.
    EXPECT_TRUE(play.Fight(fights::standing, 20, [&] { return play.EnemiesNear(4) == 0; }))
        << "the hero beats the clearing's fighters";
    ASSERT_TRUE(play.RunTo(62, 40)) << "through the clearing, stopped at x = " << play.HeroAt().x;
    EXPECT_TRUE(game.Object("Rotten Bough")->transform()->children().empty())
        << "the rotten bough dropped its pieces behind the hero";
    EXPECT_FALSE(game.Object("Canopy Gloom")->activeSelf()) << "the gloom under the great tree gives way";
    for (const char* fly : {"Firefly 1", "Firefly 2", "Firefly 3"})
        EXPECT_TRUE(game.Object(fly)->activeSelf()) << fly;
    ASSERT_TRUE(play.RunTo(88.8f, 60)) << "up the fallen trunk, stopped at x = " << play.HeroAt().x;
    // RunTo may end in the middle of a jump, as it looks at x alone. The vase is struck only once
    // he stands higher than 1.9.
    ASSERT_TRUE(play.WaitFor([&] { return play.hero()->isGrounded && play.HeroAt().y > 1.9f; }, 3))
        << "on the trunk";
    // Six strikes at 6 frames each and 30 frames after them make 66, plus 2 if he has to turn, and
    // by then the secret must be counted.
    play.StrikeToward(1, 6);
    EXPECT_EQ(levels::Found().secrets, 1) << "the vase on the trunk held a secret";
    ASSERT_TRUE(play.RunTo(99.5f, 30)) << "to the exit, stopped at x = " << play.HeroAt().x;
    EXPECT_TRUE(game.Object("Exit Ring")->GetComponent<Animator>()->enabled()) << "the exit ring spins up";
    ASSERT_TRUE(play.WalkIntoTheExit()) << "the exit shows the statistics";
}

// Through the mud and the icicle vents, down the plank pit and out, over the acid, up the turret's
// ledge, past the saw and over the chasm, through the low tunnel and the deep galleries to the exit.
void Caves(TestGame& game, Playthrough& play) {
    EXPECT_TRUE(game.Object("Entrance Torch Glow")->activeSelf())
        << "the entrance torch burns from the start";
    EXPECT_FALSE(game.Object("Daylight Shaft")->activeSelf()) << "no daylight reaches inside";
    EXPECT_TRUE(game.Object("Ceiling Drips")->activeSelf()) << "water drips from the ceiling";
    ASSERT_TRUE(play.RunTo(7, 10));
    EXPECT_TRUE(game.Object("Entrance Crystal/Crystal")->GetComponent<Animator>()->enabled())
        << "the crystal lights up as the hero passes";
    ASSERT_TRUE(play.RunTo(15, 20)) << "stopped at x = " << play.HeroAt().x;
    EXPECT_TRUE(play.Fight(fights::standing, 20, [&] { return play.EnemiesNear(4) == 0; }))
        << "the first fighter falls";
    ASSERT_TRUE(play.RunTo(29.5f, 20)) << "through the mud and the vents, stopped at x = " << play.HeroAt().x;
    ASSERT_TRUE(play.RunTo(31.5f, 20)) << "onto the rotten bridge, stopped at x = " << play.HeroAt().x;
    // Object finds nothing once the bridge is gone, whereas things that are only switched off are
    // still found and are checked with activeSelf.
    EXPECT_FALSE(game.Object("Rotten Bridge")) << "the rotten bridge gave way under him";
    ASSERT_TRUE(play.WaitFor([&] { return play.hero()->isGrounded && play.HeroAt().y < -2; }, 3))
        << "down the pit";
    play.StrikeToward(-1, 6);
    EXPECT_EQ(levels::Found().secrets, 1) << "the vase by the pit wall held a secret";
    ASSERT_TRUE(play.RunTo(35.5f, 20)) << "out of the pit, stopped at x = " << play.HeroAt().x;
    EXPECT_GE(levels::Found().coins, 5) << "coins at the bottom of the pit";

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
    // Checked straight after the run, while he is still inside. The wait that follows has no key
    // held, so he has to come out without being steered.
    EXPECT_FALSE(play.hero()->graphics->activeSelf()) << "the hero crawls out of sight";
    ASSERT_TRUE(play.WaitFor([&] { return play.hero()->graphics->activeSelf(); }, 2)) << "and comes out";
    game.Step(30);
    EXPECT_FALSE(game.Object("Tunnel Sign")->GetComponent<SpriteRenderer>()->flipX) << "the sign turns ahead";
    EXPECT_TRUE(game.Object("Tunnel Crystal")->GetComponent<Animator>()->enabled());
    EXPECT_TRUE(game.Object("Tunnel Mouth Light")->activeSelf() && game.Object("Tunnel Moss")->activeSelf());
    ASSERT_TRUE(play.RunTo(101.5f, 40)) << "through the deep galleries, stopped at x = " << play.HeroAt().x;
    EXPECT_TRUE(game.Object("Gallery Rumble")->activeSelf()) << "the deep gallery rumbles";
    // RunTo strikes only for enemies, so the urns may or may not be broken by now. Either is
    // accepted as long as light and urns agree: with one urn left the right side is false and the
    // light must be off.
    EXPECT_EQ(game.Object("Urn Shrine Light")->activeSelf(),
              !game.Object("Cracked Urn 1") && !game.Object("Cracked Urn 2"))
        << "the shrine burns only once both urns are broken";
    ASSERT_TRUE(play.WaitFor([&] { return !game.Object("Crystal Husk"); }, 3)) << "the husk bursts";
    EXPECT_TRUE(game.Object("Husk Crystal 1")) << "and leaves its crystals";
    ASSERT_TRUE(play.RunTo(106.6f, 20)) << "into the old arch, stopped at x = " << play.HeroAt().x;
    EXPECT_FALSE(game.Object("Mirage Glints")->activeSelf()) << "the glints were a mirage";
    // These have to be read before the run to 108.5, which takes him out of the arch.
    EXPECT_TRUE(game.Object("Arch Runes")->activeSelf() && game.Object("Arch Lamp Left")->activeSelf())
        << "the arch lights while the hero stands in it";
    ASSERT_TRUE(play.RunTo(108.5f, 20)) << "stopped at x = " << play.HeroAt().x;
    EXPECT_FALSE(game.Object("Arch Echo")->GetComponent<BoxCollider2D>()->enabled())
        << "the arch closes behind";
    EXPECT_TRUE(game.Object("Deep Drums")->activeSelf() && game.Object("Exit Rune")->activeSelf());
    ASSERT_TRUE(play.WalkIntoTheExit()) << "the exit shows the statistics";
}

// The keeper's talk heard out with the submit key, each Gondra kind fought, the hall's torches, the plate
// that drops the gate and lays the bridge.
void Ruins(TestGame& game, Playthrough& play) {
    EXPECT_FALSE(game.Object("Keeper Lamp")->activeSelf()) << "his lamp is out until he has spoken";
    EXPECT_FALSE(game.Object("Gift Glow")->activeSelf());
    EXPECT_TRUE(game.Object("Talk Hint")->activeSelf()) << "a first visit shows who to talk to";
    ASSERT_TRUE(play.RunTo(3));
    play.keys.Move(1);
    ASSERT_TRUE(play.WaitFor([] { return UIPortretDialogs::isEnabled; }, 3)) << "the keeper speaks";
    play.keys.Move(0);
    EXPECT_TRUE(play.hero()->lockPlayer);
    int parts = 0;
    // One submit and half a second for each replica. The bound of 10 ends the loop if the talk
    // does not close; the count is then 10 and fails the check for 3.
    while (UIPortretDialogs::isEnabled && parts < 10) {
        game.Tap("Return").Run(0.5);
        ++parts;
    }
    EXPECT_EQ(parts, 3) << "one press for each of the three replicas";
    EXPECT_FALSE(game.Object("Keeper")->activeSelf()) << "he is gone";
    EXPECT_TRUE(game.Object("Keeper Gift")->activeSelf()) << "and left his coins";
    EXPECT_FALSE(game.Object("Entrance Dust")) << "the dust at the door settled by itself";
    EXPECT_TRUE(game.Object("Keeper Lamp")->activeSelf()) << "he left his lamp burning";
    EXPECT_TRUE(game.Object("Gift Glow")->activeSelf()) << "over his gift";
    EXPECT_FALSE(game.Object("Keeper Song")) << "his song ended with the talk";
    EXPECT_FALSE(game.Object("Talk Hint")->activeSelf());
    EXPECT_TRUE(game.Object("Way Sign")->activeSelf()) << "a sign points on into the ruins";
    EXPECT_NEAR(game.Object("Way Sign/Board")->transform()->localPosition().y, 0, 0.05)
        << "risen from the floor";
    EXPECT_EQ(Prefs::GetInt("ruins_keeper_heard"), 1);

    // Stops in the order they are reached. Those without an enemy are there for the checks made at
    // them further down.
    struct Leg {
        float x;
        const char* enemy;
    } legs[] = {{9, "Gondra"}, {30, nullptr},         {36, "Gondra Tank"}, {56, "Gondra Shield Dasher"},
                {67, nullptr}, {80, "Gondra Fighter"}};
    for (const Leg& leg : legs) {
        ASSERT_TRUE(play.RunTo(leg.x)) << "stopped at " << play.HeroAt().x << " on the way to " << leg.x;
        if (leg.enemy) {
            // The shield wants each strike of a combo; the fighter, quick ones before he strikes back.
            const FightStyle& style =
                std::string(leg.enemy) == "Gondra Fighter" ? fights::close : fights::combo;
            // The search by name has no range limit. The style's reach then makes Fight walk the
            // hero up to that enemy, so the 30 seconds cover the approach as well.
            ASSERT_TRUE(play.Fight(style, 30, {}, play.NearestEnemy(leg.enemy)))
                << leg.enemy << ", health " << (play.hero() ? play.hero()->health() : 0);
        }
        // Equality on a float is exact here because leg.x is the very value written in the table.
        if (leg.x == 30) {
            EXPECT_TRUE(game.Object("Hall Torches/Torch 4")->activeSelf()) << "lit one by one as he came in";
            EXPECT_FALSE(game.Object("Hall Gloom")->activeSelf()) << "the gloom left the hall";
            EXPECT_TRUE(game.Object("Hall Glow")->activeSelf());
            EXPECT_GT(
                game.Object("Hall Torches/Hall Spirit Anchor/Hall Spirit")->transform()->localPosition().y, 1)
                << "a spirit rises from the lit hall";
        }
        if (leg.x == 67) {
            EXPECT_FALSE(game.Object("Gate")) << "the plate dropped the gate";
            EXPECT_TRUE(game.Object("Bridge")->activeSelf()) << "and laid the bridge";
        }
    }
    EXPECT_GT(play.HeroAt().y, -0.1f) << "over the bridge, not through the pit";
    ASSERT_TRUE(play.WalkIntoTheExit()) << "the exit shows the statistics";
}

// Each Gondra kind fought, the fires waited at until the cold is gone, the crumbling bridge, the buried
// coins, the ice before the exit.
void Snowfield(TestGame& game, Playthrough& play) {
    struct Leg {
        float x;
        const char* enemy;  // fought there
        bool warm;          // waits by the fire until the cold is gone
    } legs[] = {{9.5f, "Gondra", false},    {33, nullptr, true},
                {36, "Gondra Tank", false}, {57, "Gondra Shield Dasher", false},
                {64, nullptr, true},        {74, "Gondra Fighter", false},
                {81, nullptr, true}};
    for (const Leg& leg : legs) {
        ASSERT_TRUE(play.RunTo(leg.x)) << "stopped at " << play.HeroAt().x << " on the way to " << leg.x;
        if (leg.enemy) {
            ASSERT_TRUE(play.Fight(fights::combo, 30, {}, play.NearestEnemy(leg.enemy))) << leg.enemy;
        }
        if (leg.warm) {
            // The cold must have risen before it can be seen to go: the wait below would pass at
            // once for a hero who was not cold.
            EXPECT_GT(Cold(), 20.f) << "the cold rose on the way to " << leg.x;
            ASSERT_TRUE(play.WaitFor([] { return Cold() <= 0; }, 10)) << "the fire at " << leg.x;
        }
        if (leg.x == 33) {
            EXPECT_FALSE(game.Object("Crumbling Bridge")) << "it gave way behind the hero";
            EXPECT_FALSE(game.Object("Bridge Lamp")->GetComponent<LightBlink>())
                << "its lamp burns steady now";
        }
        if (leg.x == 64) {
            EXPECT_TRUE(game.Object("Buried Coins")->activeSelf()) << "the trigger dug them out";
            // The total is all he carries by now, so a coin added to or missed on the road before
            // this stop changes it too.
            EXPECT_EQ(play.hero()->coins(), 13) << "and the hero picked them up";
        }
    }

    // The last stretch before the exit is ice: the hero slides on where he would stop on snow.
    float snowStop = play.HeroAt().x;
    game.Run(0.5);
    float snowSlide = play.HeroAt().x - snowStop;
    EXPECT_TRUE(game.Object("Flurry")->activeSelf()) << "the flurry by the exit wakes as the hero nears";
    ASSERT_TRUE(play.RunTo(84.5f));
    EXPECT_TRUE(play.hero()->sliceEnabled) << "on the ice";
    // Taken as soon as RunTo has let go of the keys, so what follows is movement without input.
    // Both measures last half a second: if he moved 0.05 on the snow, the ice must carry him more
    // than 0.2.
    float iceStop = play.HeroAt().x;
    game.Run(0.5);
    EXPECT_GT(play.HeroAt().x - iceStop, snowSlide + 0.15f) << "slid on after letting go";
    ASSERT_TRUE(play.WalkIntoTheExit()) << "the exit shows the statistics";
}

bool Walk(const std::string& scene, TestGame& game, Playthrough& play) {
    struct Road {
        const char* scene;
        void (*walk)(TestGame&, Playthrough&);
    } static const roads[] = {{"tutorial", Tutorial}, {"meadow", Meadow}, {"hills", Hills},
                              {"forest", Forest},     {"caves", Caves},   {"snowfield", Snowfield},
                              {"ruins", Ruins}};
    for (const Road& road : roads)
        if (scene == road.scene) {
            // The true result says only that the scene has a road; what went wrong on it is
            // recorded by the road's own checks. An unknown name gives false without a frame
            // played.
            road.walk(game, play);
            return true;
        }
    return false;
}

void BankAndLeave(TestGame& game, Playthrough& play, const std::string& submit) {
    // Expects the statistics screen to be up already, as a finished road leaves it. The half
    // second after the arrival lets the map run before the caller looks at it.
    play.LeaveByTheStatistics(submit);
    ASSERT_TRUE(game.ArriveIn("level_map"));
    game.Run(0.5);
}
}  // namespace routes
