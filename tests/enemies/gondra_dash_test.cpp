/*
 * Checks the movement and fighting rules of two Gondra enemies, one fixed step at a time where
 * exact counts matter. Small setup structs wake a single enemy, hold it at a chosen place and put
 * the hero where it will or will not provoke an attack. RunDash then steps a dash to its end and
 * records its direction and furthest points. Other tests start an attack or let the enemy choose
 * one, then check health, stuns and timers. Difficulty is set per case, because several attacks
 * stun only on hard.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gondra_level.h"

// The dash the shield dasher and the Gondra fighter share, the dasher's fighting rules and the fighter's
// charge, dash and leap, in the gondra_test level.

namespace {
// Steps without movement count in steps but in neither left nor right.
struct DashRun {
    int left = 0, right = 0, steps = 0;
    float firstStep = 0;
    float minX = 1e9f, maxX = -1e9f;
};

// Steps a running dash to its end, counting the steps that moved each way.
DashRun RunDash(GondraLevel& level, EnemyGondraDash* e, int maxSteps = 400) {
    DashRun run;
    // The limit keeps a dash that never ends from hanging the test. Passing 1 measures just the
    // first step.
    while (e->DashRunning() && run.steps < maxSteps) {
        float x = e->transform()->position().x;
        level.FixedSteps(1);
        float dx = e->transform()->position().x - x;
        if (run.steps == 0) run.firstStep = dx;
        run.minX = std::min(run.minX, e->transform()->position().x);
        run.maxX = std::max(run.maxX, e->transform()->position().x);
        run.steps += 1;
        if (dx < -1e-5f) run.left += 1;
        if (dx > 1e-5f) run.right += 1;
    }
    return run;
}

// The fighter on the open east floor, the hero far off on its right so it neither charges nor strikes.
struct FighterOnOpenFloor {
    GondraLevel level;
    EnemyGondraFighter* f = nullptr;
    FighterOnOpenFloor(float x = 110, float y = 0.95f) {
        level.OnlyAwake("Gondra Fighter");
        f = level.Hold<EnemyGondraFighter>("Gondra Fighter", x, y);
        // Turned off before the first step, so the fighter cannot begin a leap by itself while the
        // dash is measured.
        f->jumpSpellEnabled = false;
        level.PlaceHero(x + 15, 0.02f);
        level.FixedSteps(1);
    }
};
}  // namespace

TEST(GondraDash, UnobstructedDashRuns25Then51Then27Steps) {
    FighterOnOpenFloor s;
    float start = s.f->transform()->position().x;
    s.f->TriggerSpellID3();
    EXPECT_TRUE(s.f->disableDetector->activeSelf());
    DashRun run = RunDash(s.level, s.f);
    // The stages go left, right, left: 25 plus 27 is 52 steps to the left against 51 to the right,
    // 103 in all.
    EXPECT_EQ(run.left, 52);
    EXPECT_EQ(run.right, 51);
    EXPECT_EQ(run.steps, 103);
    // Speed 3 over a fixed step of 0.02 seconds is 0.06 a step. One more step left than right
    // leaves the fighter 0.06 left of its start.
    float step = 3 * 0.02f;
    EXPECT_NEAR(s.f->transform()->position().x, start - step, 1e-3f) << "one step left of the start";
    EXPECT_FALSE(s.f->disableDetector->activeSelf());
    EXPECT_EQ((s.f->*EnemyPeek::body())->bodyType(), RigidbodyType2D::Dynamic);
}

TEST(GondraDash, FirstStageRunsLeftAndMotionSpeedDoublesIt) {
    for (float buff : {1.f, 2.f}) {
        FighterOnOpenFloor s;
        if (buff != 1) s.f->TakeBuff(EnemyBuff(EnemyBuffs::MotionSpeed, buff, EnemyBuff::kPermanent));
        s.f->TriggerSpellID3();
        DashRun run = RunDash(s.level, s.f, 1);
        // Negative because the first stage goes left: -0.06 without the buff and -0.12 with a
        // motion speed of 2.
        EXPECT_NEAR(run.firstStep, -3 * 0.02f * buff, 1e-4f) << buff;
    }
}

TEST(GondraDash, WallAndLedgeEndStagesEarlyAndNoFloorEndsItAtOnce) {
    {
        // The dasher's bay: a wall whose face is at 62 on its left, its floor's edge at 66 on its right.
        GondraLevel level;
        level.OnlyAwake("Gondra Shield Dasher");
        auto* d = level.Hold<EnemyGondraDisable>("Gondra Shield Dasher", 64, 0.95f);
        level.PlaceHero(50, 0.95f);
        level.FixedSteps(1);
        d->TriggerSpellID3();
        DashRun run = RunDash(level, d);
        EXPECT_FALSE(d->DashRunning());
        EXPECT_LT(run.steps, 103) << "all three stages turned early";
        // The wall's face at 62 plus 1.5 gives 63.5. The 0.07 allows for one step of 0.06 past the
        // limit, and likewise at the ledge.
        EXPECT_GE(run.minX, 63.5f - 0.07f) << "turned within 1.5 of the wall's face";
        EXPECT_LE(run.maxX, 65.5f + 0.07f) << "turned where the floor ends half a unit ahead";
        EXPECT_GT(run.left, 0);
        EXPECT_GT(run.right, 0);
    }
    {
        FighterOnOpenFloor s(110, 30);  // high in the air: nothing below
        s.f->TriggerSpellID3();
        DashRun run = RunDash(s.level, s.f);
        // Each of the three stages ends after a single step without moving, so the count is 3 and
        // not 0.
        EXPECT_EQ(run.steps, 3) << run.left << " " << run.right;
        EXPECT_EQ(run.left + run.right, 0);
    }
}

// ---- the shield dasher ----

namespace {
struct DasherOnOpenFloor {
    GondraLevel level;
    EnemyGondraDisable* d = nullptr;
    // The offsets are from the dasher at (110, 0.95). One fixed step has already run when this
    // returns, so an attack the hero provokes may have begun.
    explicit DasherOnOpenFloor(float heroDx, float heroDy = 0) {
        level.OnlyAwake("Gondra Shield Dasher");
        d = level.Hold<EnemyGondraDisable>("Gondra Shield Dasher", 110, 0.95f);
        level.PlaceHero(110 + heroDx, 0.95f + heroDy);
        level.FixedSteps(1);
    }
};
}  // namespace

TEST(GondraShieldDasher, ChargesForAHeroLevelWithinSixAndKeepsTheCharge) {
    // The distance must be below 6, so 5.9 charges and 6.0 does not. A hero 1 above or below is
    // not level, even at distance 3.
    struct Case {
        float dx, dy;
        bool charges;
    } cases[] = {{5.9f, 0, true}, {6.0f, 0, false}, {3, 1, false}, {3, -1, false}};
    for (const auto& c : cases) {
        DasherOnOpenFloor s(c.dx, c.dy);  // its first step has run
        EXPECT_EQ(s.d->disableChargeDelay > 0, c.charges) << c.dx << " " << c.dy;
        if (!c.charges) continue;
        EXPECT_EQ(s.d->State(), Enemy::EnemyAnimaStates::Spell3);
        float gathered = s.d->disableChargeDelay;
        // 20 away, out of charging range. What was gathered must neither grow nor be lost.
        s.level.PlaceHero(130, 0.95f);
        s.level.FixedSteps(10);
        EXPECT_FLOAT_EQ(s.d->disableChargeDelay, gathered) << "the charge waits for the hero";
    }
}

TEST(GondraShieldDasher, SpecialComesBeforeTheCombination) {
    DasherOnOpenFloor s(1.2f);
    // The hero is close enough to charge at, so the charge is put on a long wait to leave only the
    // special and the combination.
    s.d->disableDelay = 1000;  // no charge
    s.level.FixedSteps(1);
    EXPECT_TRUE(s.d->IsInvoking("LateDamage"));
    EXPECT_FALSE(s.d->IsInvoking("LateDamage_Stage1"));
    EXPECT_TRUE(s.d->isSpecialFire);
    s.level.game.RunUntil([&] { return s.d->IsInvoking("LateDamage_Stage1"); }, 120);
    EXPECT_TRUE(s.d->IsInvoking("LateDamage_Stage1")) << "the combination follows the special";
    EXPECT_FALSE(s.d->isSpecialFire);
}

TEST(GondraShieldDasher, FullCombinationStunsTwoSecondsOnHardOnly) {
    for (bool hard : {false, true}) {
        // 0.95 minus 0.93 puts the hero at 0.02, standing on the floor.
        DasherOnOpenFloor s(0.8f, -0.93f);  // the hero on the floor, 2/3 ahead is where it strikes
        GondraLevel::SetHard(hard);
        s.d->SetEnabled(false);  // only the combination runs
        s.d->TriggerSpellID1();
        s.level.game.Step(3);
        int before = s.level.hero->health();
        s.level.game.Run(1.8);
        // Three strikes of 5 each. All three land in both difficulties; only the stun depends on
        // hard.
        EXPECT_EQ(s.level.hero->health(), before - 3 * 5) << hard;
        EXPECT_EQ(s.d->punchScore, 3);
        EXPECT_EQ(s.level.hero->isStunned(), hard) << hard;
        EXPECT_EQ(s.d->State(), Enemy::EnemyAnimaStates::Idle);
    }
}

TEST(GondraShieldDasher, DashShrugsOffHitsAndPlainStunsButNotInstantOnes) {
    DasherOnOpenFloor s(15);
    s.d->TriggerSpellID3();
    s.d->TakeDamage(10);
    s.d->TakeDamagePunch(10);
    s.d->TakeStun(2, {120, 0.95f});
    EXPECT_EQ(s.d->CurHealth(), 40);
    // The shield was not up, so it was the dash that turned the hits away.
    EXPECT_FALSE(s.d->shieldActive);
    EXPECT_LE(s.d->*EnemyPeek::stun(), 0);
    s.d->TakeInstantDamage(10);
    // Instant damage gets through the dash, worked out with a resistance of 0.
    EXPECT_EQ(s.d->CurHealth(), 40 - Enemy::DamageTaken(10, 0));
}

TEST(GondraShieldDasher, TwoArgumentStunEndsTheCharge) {
    DasherOnOpenFloor s(3);
    s.level.FixedSteps(5);
    ASSERT_GT(s.d->disableChargeDelay, 0);
    s.d->TakeStun(1, {113, 0.95f});
    // The charge is lost and the full wait before the next one starts, so the dasher cannot resume
    // it when the stun ends.
    EXPECT_FLOAT_EQ(s.d->disableChargeDelay, 0);
    EXPECT_FLOAT_EQ(s.d->disableDelay, s.d->disableRate);
    EXPECT_GT(s.d->*EnemyPeek::stun(), 0);
}

// ---- the fighter ----

TEST(GondraFighter, UntouchableWhileItChargesAndAStunEndsTheCharge) {
    FighterOnOpenFloor s;
    s.level.PlaceHero(113, 0.95f);
    s.level.FixedSteps(5);
    ASSERT_TRUE(s.f->ChargeUnderWay());
    EXPECT_TRUE(s.f->OnShieldReaction());
    s.f->TakeDamage(10);
    s.f->TakeDamagePunch(10);
    // Even instant damage fails here, unlike on the dashing shield dasher above.
    s.f->TakeInstantDamage(10);
    EXPECT_EQ(s.f->CurHealth(), 40);
    // 30 away from the fighter; leaving its range does not call the charge off.
    s.level.PlaceHero(140, 0.95f);
    s.level.FixedSteps(5);
    EXPECT_TRUE(s.f->ChargeUnderWay()) << "a charge once begun runs on";
    s.f->TakeStun(1, {113, 0.95f});
    EXPECT_FALSE(s.f->ChargeUnderWay());
    EXPECT_GT(s.f->*EnemyPeek::stun(), 0);
}

TEST(GondraFighter, HitDuringADashEndsItAndLands) {
    FighterOnOpenFloor s;
    s.f->TriggerSpellID3();
    // A few steps in, so the hit falls in the middle of the dash.
    s.level.FixedSteps(3);
    s.f->TakeDamage(10);
    EXPECT_FALSE(s.f->DashRunning());
    // At resistance 1 a hit of 10 takes 9, leaving 31: the dash gives the fighter no protection,
    // unlike the dasher's.
    EXPECT_EQ(s.f->CurHealth(), 40 - Enemy::DamageTaken(10, 1));
    // The dash must give the body back to physics when it is cut short too, or the fighter would
    // not fall.
    EXPECT_EQ((s.f->*EnemyPeek::body())->bodyType(), RigidbodyType2D::Dynamic);
}

TEST(GondraFighter, DetectorHurtsTheHeroAndStunsOnHard) {
    for (bool hard : {false, true}) {
        FighterOnOpenFloor s;
        GondraLevel::SetHard(hard);
        int before = s.level.hero->health();
        // Calls the reaction directly, without a dash, so the loss of 12 comes from this contact
        // alone.
        s.f->DisableReaction(s.level.hero);
        EXPECT_EQ(s.level.hero->health(), before - 12) << hard;
        EXPECT_EQ(s.level.hero->isStunned(), hard) << hard;
    }
}

namespace {
// The hero on the leap ledge (top at y 2), the fighter held 4 to its left at the hero's height.
struct Leap {
    GondraLevel level;
    EnemyGondraFighter* f = nullptr;
    Leap() {
        level.OnlyAwake("Gondra Fighter");
        level.PlaceHero(92, 2.02f);
        f = level.Hold<EnemyGondraFighter>("Gondra Fighter", 88, 2.02f);
        // Must be set before the first step, which is where the fighter picks its attack.
        f->disableDelay = 1000;  // level with the hero and close: without this it would charge
        level.FixedSteps(1);
    }
};
}  // namespace

TEST(GondraFighter, LeapAimsAboveTheHeroOverAHighPoint) {
    Leap s;
    ASSERT_TRUE(s.f->useJump);
    // The fighter starts at (88, 2.02) and the hero stands at x 92, so the leap aims at (92,
    // 3.02), 1 above the hero, and passes over (91, 5.32).
    EXPECT_NEAR(s.f->bestPoint.x - 88, 4, 1e-4f);
    EXPECT_NEAR(s.f->bestPoint.y - 2.02f, 1, 1e-4f);
    EXPECT_NEAR(s.f->highPoint.x - 88, 3, 1e-4f);
    EXPECT_NEAR(s.f->highPoint.y - 2.02f, 3.3f, 1e-4f);
}

TEST(GondraFighter, LandingHurtsAHeroWithinTwoAndStunsOnHard) {
    struct Case {
        bool hard;
        float heroX;  // where the hero stands when the fighter lands
        bool hurt;
    } cases[] = {{false, 92, true}, {true, 92, true}, {true, 95, false}};
    for (const auto& c : cases) {
        Leap s;
        GondraLevel::SetHard(c.hard);
        // The aim was fixed when Leap was set up, so moving the hero now does not change where the
        // fighter comes down.
        s.level.PlaceHero(c.heroX, 2.02f);
        int before = s.level.hero->health();
        s.level.game.RunUntil([&] { return !s.f->useJump; }, 300);
        ASSERT_FALSE(s.f->useJump);
        // Near 92 in every case. A hero at 95 is then 3 away, outside the reach of 2, and takes
        // neither the 15 damage nor the stun.
        EXPECT_NEAR(s.f->transform()->position().x, 92, 0.2f);
        EXPECT_EQ(s.level.hero->health(), c.hurt ? before - 15 : before) << c.hard << " " << c.heroX;
        EXPECT_EQ(s.level.hero->isStunned(), c.hurt && c.hard) << c.hard << " " << c.heroX;
        EXPECT_EQ((s.f->*EnemyPeek::body())->bodyType(), RigidbodyType2D::Dynamic);
    }
}

TEST(GondraFighter, NeverLeapsUnlessTheLevelAllowsIt) {
    // Leap is not used here because it runs a step with the leap allowed; the flag has to be off
    // before the fighter's first step.
    GondraLevel level;
    level.OnlyAwake("Gondra Fighter");
    level.PlaceHero(92, 2.02f);
    auto* f = level.Hold<EnemyGondraFighter>("Gondra Fighter", 88, 2.02f);
    f->disableDelay = 1000;
    f->jumpSpellEnabled = false;
    level.FixedSteps(20);
    EXPECT_FALSE(f->useJump);
}

TEST(GondraFighter, DiesOfInstantDamage) {
    FighterOnOpenFloor s;
    // The fighter is not charging, so the instant hit counts, and 100 is well above its 40 health.
    s.f->TakeInstantDamage(100);
    EXPECT_TRUE(s.f->isDead);
}
