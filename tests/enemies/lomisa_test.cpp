/*
 * Runs the boss fight in its own scene, from the hero's entry to the win, the respawn or her
 * removal. LomisaArena starts the fight; the tests then write her timers and aura directly, which
 * brings on a chosen moment without waiting for it, and step the game to see the result. The auras
 * are numbered 0 for stone hands, 1 for black and 2 for blue, and switches go round in that order.
 * Many tests overwrite the scene's own tuning, so their numbers hold only with the values they
 * set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "TestGame.h"
#include "enemies/TargetedBullet.h"
#include "enemies/bosses/BossLomisa.h"
#include "enemies/bosses/BossRoom.h"
#include "enemies/bosses/FallAndDestroy.h"
#include "enemies/bosses/LomisaBlast.h"
#include "enemies/bosses/LomisaDamageTrigger.h"
#include "enemies/bosses/LomisaKnocback.h"
#include "enemies/bosses/LomisaNumbers.h"
#include "enemies/bosses/LomisaRootAttack.h"
#include "enemies/bosses/LomisaUstrelBird.h"
#include "hero/CharHandler.h"
#include "hero/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "ui/UIBossHealth.h"
#include "world/DoorSystem.h"

namespace {
// Entering the trigger creates the fight, so the difficulty has to be set before the hero is moved
// there: it decides her maximum health. The first steps let the scene settle, and the later ones
// let the trigger act.
struct LomisaArena {
    TestGame game{"boss_lomisa"};
    explicit LomisaArena(bool hard = false) {
        game.Step(3);
        if (hard) CharHandler::charHandler->currentDif = CharChoice::Difficult::HARD;
        Vector3 t = game.Object("Arena Trigger")->transform()->position();
        hero()->transform()->SetPosition({t.x, 0.02f, 0});
        game.Step(3);
    }
    Character* hero() { return Character::activeCharacter.get(); }
    // Looked up on each call, because a respawn replaces her and a stored pointer would go stale.
    BossLomisa* boss() { return BossRoom::bossRoom->currentBoss.As<BossLomisa>().get(); }
    // Puts the hero beside her (within knock-back range) and out of her birds' way.
    void Close() {
        Vector3 b = boss()->transform()->position();
        hero()->transform()->SetPosition({b.x - 2, 0.02f, 0});
    }
    // Holds her in an aura without birds switching it.
    void Hold(int aura, float time) {
        // Clears a switch that is still counting down as well; otherwise it could finish in the
        // middle of a test and change the aura.
        boss()->auraID = aura;
        boss()->auraTime = time;
        boss()->auraSwitched = true;
        boss()->delayToSwitchAura = 0;
    }
};
}  // namespace

TEST(BossLomisa, ArenaShowsHerPanelAndTheFirstStepOpensTheBlackAura) {
    LomisaArena a;
    ASSERT_TRUE(BossRoom::IsInited());
    ASSERT_TRUE(a.boss());
    EXPECT_EQ(BossLomisa::bossLomisa.get(), a.boss());
    EXPECT_EQ(UIBossHealth::currentBossHealth->bossPortreit->sprite, "lomisa_face");
    EXPECT_EQ(UIBossHealth::currentBossHealth->bossName->text, "Lomisa");
    EXPECT_EQ(a.boss()->auraID, 1) << "the first acting step completes a switch from 0";
    EXPECT_TRUE(LomisaNumbers::IsEnabled()) << "the readout follows the hero";
    EXPECT_EQ(a.game.FindAll<LomisaUstrelBird>().size(), 3u) << "the easy arena keeps three birds up";
    for (LomisaUstrelBird* bird : a.game.FindAll<LomisaUstrelBird>())
        EXPECT_LT(bird->currentPoint, 3) << "a new bird never starts toward the last point";
}

TEST(BossLomisa, SwitchesRunInOrderAndIgnoreBirdsMeanwhile) {
    LomisaArena a;
    BossLomisa* boss = a.boss();
    ASSERT_TRUE(boss);
    // The arena opens in aura 1, so the first switch leads to 2 and the next wraps round to 0.
    int order[] = {2, 0, 1, 2};
    for (int expected : order) {
        // Any value above zero will do: it makes the reset on the next switch visible.
        boss->auraTime = 9;
        boss->SwitchAura();
        EXPECT_EQ(boss->auraTime, 0);
        a.game.Run(1);
        boss->SwitchAura();  // a bird arriving during the switch is lost
        // A switch takes about 3 s. At 1 + 1.5 = 2.5 s the old aura still holds, and at 3.1 s the
        // new one is there. Had the second call restarted the countdown, it would have ended near
        // 4 s.
        a.game.Run(1.5);
        EXPECT_NE(boss->auraID, expected) << "still switching";
        a.game.Run(0.6);
        EXPECT_EQ(boss->auraID, expected);
    }
    boss->auraID = 7;  // out of range in the scene: no aura until a switch wraps it
    boss->SwitchAura();
    a.game.Run(3.2);
    EXPECT_EQ(boss->auraID, 0);
}

TEST(BossLomisa, ATouchedBirdFliesToHerAndSwitchesTheAura) {
    LomisaArena a;
    BossLomisa* boss = a.boss();
    ASSERT_TRUE(boss);
    ASSERT_FALSE(a.game.FindAll<LomisaUstrelBird>().empty());
    LomisaUstrelBird* bird = a.game.FindAll<LomisaUstrelBird>()[0];
    // Placed on the hero so that the touch happens at once, wherever its route had taken it.
    bird->transform()->SetPosition(a.hero()->transform()->position() + Vector3{0, 0.5f, 0});
    a.game.Step(2);
    ASSERT_TRUE(bird->target) << "the hero's touch sends it to her";
    EXPECT_EQ(bird->target.get(), boss->transform());
    // A long life rules out a burst on the way, so only the flight and the switch are tested here.
    bird->lifeTime = 60;
    ASSERT_TRUE(a.game.RunUntil([&] { return boss->delayToSwitchAura > 0; }, 900));
    a.game.Run(3.1);
    EXPECT_EQ(boss->auraID, 2) << "black to blue";
}

// The arena's own bird, touched anywhere on either route while flying away from her, has to reach her
// before it bursts: a bird that circles her until its time runs out never switches the aura.
TEST(BossLomisa, ABirdTouchedAnywhereOnItsRoutesReachesHerInItsTime) {
    for (bool hard : {false, true}) {
        LomisaArena a(hard);
        BossLomisa* boss = a.boss();
        ASSERT_TRUE(boss);
        std::vector<Vector2> points;
        // Both routes are tried on both difficulties, whichever one the birds are using.
        for (const auto* route : {&boss->birdPointsStage1, &boss->birdPointsStage2})
            for (const Ref<Transform>& t : *route) points.push_back({t->position().x, t->position().y});
        ASSERT_FALSE(points.empty());
        Vector3 her = boss->transform()->position();
        for (Vector2 at : points)
            for (float away : {1.f, -1.f}) {
                // Clears the switch caused by the previous bird, or the wait below would end at
                // once.
                a.Hold(1, 0);
                // Fetched anew each time, since the bird of the previous round has been used up.
                LomisaUstrelBird* bird = a.game.FindAll<LomisaUstrelBird>()[0];
                ASSERT_TRUE(bird);
                bird->transform()->SetPosition({at.x, at.y, 0});
                // Heading along the arena, away from her or toward the wall behind her.
                bird->transform()->SetEulerAngles({0, 0, away * 90.f});
                bird->target = boss->transform();
                float life = bird->lifeTime;
                // Its lifetime in frames at 60 a second, so the wait is exactly as long as the
                // bird may live.
                bool reached = a.game.RunUntil([&] { return boss->delayToSwitchAura > 0; }, int(life * 60));
                EXPECT_TRUE(reached) << (hard ? "hard" : "easy") << ": a bird touched at " << at.x - her.x
                                     << ", " << at.y - her.y << " from her, heading "
                                     << (away > 0 ? "west" : "east") << ", burst before it reached her";
                // Lets the switch finish before the next round.
                a.game.Run(3.2);
            }
    }
}

TEST(BossLomisa, StoneHandsResistanceGrowsInSteps) {
    // The rows fit time / 5 rounded with halves to even, times 5, times hard. 2.5 / 5 = 0.5 gives
    // 0, 7.5 / 5 = 1.5 gives 2 and so 10, and 50 / 5 = 10 doubled by hard gives 100.
    struct Case {
        float time;
        float hard;
        float resistance;
    } cases[] = {{2.5f, 1, 0},    {2.51f, 1, 5},  {7.5f, 1, 10}, {12.6f, 1, 15},
                 {97.5f, 1, 100}, {2.51f, 2, 10}, {50, 2, 100}};
    LomisaArena a;
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(a.boss()->Resistance(c.time, c.hard), c.resistance) << c.time << " x" << c.hard;
    EXPECT_EQ(BossLomisa::Resisted(10, 5), 10) << "9.5 rounds to even";
    EXPECT_EQ(BossLomisa::Resisted(10, 15), 8) << "8.5 rounds to even";
    EXPECT_EQ(BossLomisa::Resisted(40, 100), 0);

    // A real hit in the stone-hands aura, from afar: 20 at 10 % costs her 18.
    a.Hold(0, 7.6f);
    // 7.6 / 5 = 1.52 rounds to 2 steps, which is 10 %.
    int before = a.boss()->CurHealth();
    a.boss()->TakeDamage(20);
    EXPECT_EQ(before - a.boss()->CurHealth(), 18);
    // Immune at 100 %, and nothing counts toward the knock-back.
    a.Close();
    a.Hold(0, 98);
    before = a.boss()->CurHealth();
    a.boss()->TakeDamage(40);
    EXPECT_EQ(a.boss()->CurHealth(), before);
    // The hero is close here, so only the full resistance can have kept the damage from being
    // counted.
    EXPECT_EQ(a.boss()->accumDamage, 0);
}

TEST(BossLomisa, CloseDamageReleasesAKnockbackThatDragsTheHeroBack) {
    LomisaArena a;
    BossLomisa* boss = a.boss();
    // The rule with its own defaults: the shipped arena lets melee hurt her and knocks back later.
    boss->closeFightDamage = false;
    // Low enough for two hits to reach exactly: 20 is stored, then 20 + 5 = 25 releases the wave
    // and sets the sum back to 0.
    boss->damageToKnocback = 25;
    a.Hold(1, 0);
    boss->TakeDamage(30);  // far away: not counted
    EXPECT_EQ(boss->accumDamage, 0);
    int energy = a.hero()->energy();
    int health = boss->CurHealth();
    boss->TakeDamagePunch(10);
    EXPECT_EQ(energy - a.hero()->energy(), 5) << "melee without closeFightDamage costs the hero energy";
    EXPECT_EQ(boss->CurHealth(), health);

    a.Close();
    boss->TakeDamage(20);
    EXPECT_EQ(boss->accumDamage, 20);
    boss->TakeDamage(5);
    EXPECT_EQ(boss->accumDamage, 0);
    EXPECT_GT(boss->speechTime, 0);
    a.game.Step(2);
    LomisaKnocback* wave = a.game.Find<LomisaKnocback>();
    ASSERT_TRUE(wave);
    EXPECT_TRUE(a.hero()->lockPlayer);
    // Taken once the wave exists; a full second later it must not have moved.
    float auraTime = boss->auraTime;
    a.game.Run(1);
    EXPECT_FLOAT_EQ(boss->auraTime, auraTime) << "she holds while the wave holds the hero";
    ASSERT_TRUE(a.game.RunUntil([&] { return !a.game.Find<LomisaKnocback>(); }, 900));
    EXPECT_FALSE(a.hero()->lockPlayer);
    EXPECT_LT(a.hero()->transform()->position().x, 125.f) << "dragged back to the west of the arena";
}

TEST(BossLomisa, BlackAuraDrainsInGrowingSteps) {
    LomisaArena a;
    a.boss()->damageMultiply = 1;  // the shipped arena drains at half strength
    a.Hold(1, 0);
    // The counter tells how many drains have happened, so it has to start at zero along with the
    // aura's time.
    a.boss()->damageCounter = 0;
    int h0 = a.hero()->health();
    a.game.Run(2.4);
    EXPECT_EQ(a.hero()->health(), h0) << "no drain up to 2.5 s";
    a.game.Run(0.2);
    EXPECT_EQ(h0 - a.hero()->health(), 5);
    // Jumps to just before the next drain; two frames are enough to cross 7.5 s. The second drain
    // costs 10 where the first cost 5.
    a.boss()->auraTime = 7.49f;
    int h1 = a.hero()->health();
    a.game.Step(2);
    EXPECT_EQ(h1 - a.hero()->health(), 10) << "the second drain comes at 7.5 s";
}

TEST(BossLomisa, HardStageLatchesBelowHalfAndSharpensTheAuras) {
    LomisaArena a;
    BossLomisa* boss = a.boss();
    // The boundary is strict: half of her health is still the first stage, and one point less is
    // the hard one.
    boss->SetHealth(boss->MaxHealth() / 2);
    EXPECT_FALSE(boss->HardStage()) << "exactly half is not below it";
    boss->SetHealth(boss->MaxHealth() / 2 - 1);
    EXPECT_TRUE(boss->HardStage());
    boss->SetHealth(boss->MaxHealth());
    EXPECT_TRUE(boss->HardStage()) << "latched";
    EXPECT_EQ(boss->GetBirdPoints()[0].x, boss->birdPointsStage2[0]->position().x);

    // The readout in the black aura at 3 s: 5 + 1 - 1 first, 5 + 2 - 1 in the hard stage.
    boss->damageMultiply = 1;
    a.Hold(1, 3);
    EXPECT_EQ(LomisaNumbers::lomisaNumbers->Value(), 6);
    // This flag is the latch. At full health, clearing it brings back the first stage's value of
    // 5, and setting it again restores the hard stage for the blast below.
    boss->overlapStage = false;
    EXPECT_EQ(LomisaNumbers::lomisaNumbers->Value(), 5);
    boss->overlapStage = true;

    // A blast at hero x = 100 makes columns at 90 … 109 one unit apart (the shipped arena spaces them wider).
    boss->blastRange = 1;
    // Ten steps to each side, the hero's own place counting to the right: 100 - 10 = 90 up to 100
    // + 9 = 109, which makes 20 columns.
    boss->blastSteps = 10;
    a.hero()->transform()->SetPosition({100, 0.02f, 0});
    a.Hold(2, 0);
    boss->ExitAura03();
    a.game.RunUntil([&] { return boss->delayToBlast > 0; }, 10);
    std::vector<float> xs;
    for (LomisaBlast* b : a.game.FindAll<LomisaBlast>())
        if (b->transform()->position().x < 1000) xs.push_back(b->transform()->position().x);
    // Sorted because the order in which objects are found is not the order along the arena.
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 20u);
    EXPECT_NEAR(xs.front(), 90, 0.3f);
    EXPECT_NEAR(xs.back(), 109, 0.3f);
    EXPECT_TRUE(boss->speechBlast);
    a.hero()->transform()->SetPosition({130, 0.02f, 0});  // out from under the columns
    a.game.Step(2);
    EXPECT_FALSE(LomisaNumbers::lomisaNumbers->numbersList->activeSelf()) << "hidden in the hard blue aura";
    // Roots rise 2 s after the blast, left of her, one every 0.5 s.
    a.game.Run(2.6);
    EXPECT_GE(a.game.FindAll<LomisaRootAttack>().size(), 1u);

    // Her death removes the columns.
    ASSERT_FALSE(a.game.FindAll<LomisaBlast>().empty());
    boss->Die();
    a.game.Step(1);
    EXPECT_TRUE(a.game.FindAll<LomisaBlast>().empty());
}

TEST(BossLomisa, SecondHandGoesToTheSideTheHeroFacesWhenItRises) {
    LomisaArena a;
    BossLomisa* boss = a.boss();
    boss->overlapStage = true;
    a.hero()->transform()->SetPosition({130, 0.02f, 0});
    a.Hold(0, 0);
    // Almost zero rather than zero, so that the countdown runs out in the next step and the attack
    // starts.
    boss->delayToHandAttack = 0.001f;
    a.game.Step(2);
    ASSERT_EQ(a.game.FindAll<LomisaDamageTrigger>().size(), 1u);
    // Turned after the first hand is out and before the second rises, so the second must read the
    // facing at its own moment.
    a.hero()->sprite->flipX = true;  // now faces left
    a.game.Run(1.05);
    std::vector<float> xs;
    for (LomisaDamageTrigger* t : a.game.FindAll<LomisaDamageTrigger>())
        xs.push_back(t->transform()->position().x);
    ASSERT_GE(xs.size(), 2u);
    // 2.5 to the left of the hero at 130. Any hand may match, since the first one can still be
    // there.
    EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [](float x) { return std::fabs(x - 127.5f) < 0.3f; }));
}

TEST(BossLomisa, ReadoutNeverShowsANegativeDigit) {
    LomisaArena a;
    a.Hold(1, 0);
    a.boss()->damageMultiply = 0;  // V = 0 + 0 - 1
    a.game.Step(2);
    LomisaNumbers* n = LomisaNumbers::lomisaNumbers.get();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->Value(), -1);
    EXPECT_TRUE(n->nums[0]->gameObject()->activeSelf());
    // The value itself stays -1; only the display stops at zero, and the second digit is hidden.
    EXPECT_EQ(n->nums[0]->sprite, "boss_digit_0");
    EXPECT_FALSE(n->nums[1]->gameObject()->activeSelf());
}

TEST(BossLomisa, AWonFightEndsTheArenaAndOpensTheExitOnBothDifficulties) {
    for (bool hard : {false, true}) {
        LomisaArena a(hard);
        ASSERT_TRUE(a.boss());
        EXPECT_EQ(a.boss()->MaxHealth(), hard ? 450 : 300);
        a.Hold(1, 0);
        // One point past half: on easy 300 - 151 = 149, below 150, and on hard 450 - 226 = 224,
        // below 225. The black aura was set first because stone hands could have reduced the
        // damage.
        a.boss()->TakeDamage(a.boss()->MaxHealth() / 2 + 1);
        a.game.Step(2);
        EXPECT_EQ(UIBossHealth::currentBossHealth->bossPortreit->sprite, "lomisa_face_angry");
        a.boss()->TakeDamage(10000);
        ASSERT_TRUE(a.game.RunUntil([] { return !BossRoom::IsInited(); }, 300));
        EXPECT_TRUE(a.game.Find<DoorSystem>()->isOpen);
        EXPECT_FALSE(UIBossHealth::inited);
        a.game.Step(3);
        EXPECT_FALSE(LomisaNumbers::IsEnabled()) << "the readout leaves with her";
    }
}

TEST(BossLomisa, ARespawnResetsTheArena) {
    LomisaArena a;
    ASSERT_TRUE(a.boss());
    a.boss()->TakeDamage(100);
    // The restart closes the room; walking into the trigger again creates a new boss, so the 100
    // damage must not show on her.
    a.hero()->Restart();
    a.game.Step(3);
    EXPECT_FALSE(BossRoom::IsInited());
    Vector3 t = a.game.Object("Arena Trigger")->transform()->position();
    a.hero()->transform()->SetPosition({t.x, 0.02f, 0});
    a.game.Step(3);
    ASSERT_TRUE(a.boss());
    EXPECT_EQ(a.boss()->CurHealth(), 300) << "a fresh boss";
}

TEST(BossLomisa, ArenaObjectsHitOnceBreakOnTheGroundAndFollowHerAura) {
    LomisaArena a;
    BossLomisa* boss = a.boss();
    ASSERT_TRUE(boss);
    // A stone hand hurts the hero once, however long they stand in it.
    a.Hold(0, 0);
    a.hero()->transform()->SetPosition({130, 0.02f, 0});
    int health = a.hero()->health();
    // Starts a hand at once; the value of 99 set afterwards keeps further hands out of the rest of
    // the test.
    boss->delayToHandAttack = 0.001f;
    a.game.Run(0.5);
    EXPECT_EQ(health - a.hero()->health(), boss->stoneHandDamage);
    boss->delayToHandAttack = 99;

    // A thrown crate breaks on the floor and leaves its contents in the world.
    boss->ThrowCrates();
    std::vector<FallAndDestroy*> crates = a.game.FindAll<FallAndDestroy>();
    ASSERT_EQ(crates.size(), size_t(boss->cratesCount));
    // Taken while the crate still holds it, because breaking sets the contents loose with no
    // parent.
    GameObject* contents = crates[0]->baggage.get();
    ASSERT_TRUE(a.game.RunUntil([&] { return crates[0]->sr->sprite == "lomisa_crate_broken"; }, 300));
    EXPECT_TRUE(contents->activeSelf());
    EXPECT_EQ(contents->transform()->parent(), nullptr);

    // The arena's decorations show the aura she holds.
    a.Hold(2, 0);
    a.game.Step(3);
    EXPECT_FALSE(a.game.Object("stone backdrop")->activeSelf());
    EXPECT_TRUE(a.game.Object("blue backdrop")->activeSelf());
    EXPECT_TRUE(boss->auraEffects[2]->activeSelf());
    EXPECT_FALSE(boss->auraEffects[0]->activeSelf());
}

TEST(BossLomisa, BlastShotsCarryTheColumnsDamage) {
    LomisaArena a(true);
    BossLomisa* boss = a.boss();
    ASSERT_TRUE(boss);
    // Built far from the fight, so shots found within 1 of x = 200 are this column's own. Its
    // damage is passed on by hand here, before it has fired.
    GameObject* column = Instantiate(boss->blastPreff, Vector3{200, 20, 0});
    column->GetComponent<LomisaBlast>()->damage = boss->blastDamage;
    a.game.Run(1.1);
    bool seen = false;
    for (TargetedBullet* shot : a.game.FindAll<TargetedBullet>())
        if (std::fabs(shot->transform()->position().x - 200) < 1) {
            seen = true;
            EXPECT_FLOAT_EQ(shot->damage, float(boss->blastDamage));
        }
    // Without this the test would pass with no shot at all, since the check above would never run.
    EXPECT_TRUE(seen);
}

TEST(BossLomisa, TheWaveLetsGoAtOnceWhenSheIsGone) {
    LomisaArena a;
    a.Close();
    a.Hold(1, 0);
    // The whole limit in a single hit from close by releases the wave at once, whatever the
    // scene's value is.
    a.boss()->TakeDamage(a.boss()->damageToKnocback);
    a.game.Run(2);
    ASSERT_TRUE(a.game.Find<LomisaKnocback>());
    ASSERT_TRUE(a.hero()->lockPlayer);
    // Removed without dying, in the middle of the drag. The wave then has to undo everything it
    // held: the hero's lock, the enemies' pause and the hero's body type. Any one left behind
    // would outlast the fight.
    Destroy(a.boss()->gameObject());
    a.game.Step(3);
    EXPECT_FALSE(a.game.Find<LomisaKnocback>());
    EXPECT_FALSE(a.hero()->lockPlayer);
    EXPECT_FALSE(Enemy::pauseAction);
    EXPECT_EQ(a.hero()->physics->bodyType(), RigidbodyType2D::Dynamic);
    a.game.Step(3);
    EXPECT_TRUE(a.game.FindAll<LomisaUstrelBird>().empty()) << "the birds leave with her";
}
