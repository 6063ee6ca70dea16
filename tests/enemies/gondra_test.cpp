/*
 * Checks when the Gondra strikes, walks, jumps or stands, how its three delayed hits add up to a
 * stun, and how the tank's shield rises, holds, breaks and recharges. Each test builds a fresh
 * duel on a freshly loaded level, with the other Gondras asleep and the tested one held at a set
 * point. The tests then write fields or move the hero and advance the clock by fixed steps or
 * seconds. Timings follow on from one another within a test, so a changed wait shifts the checks
 * after it.
 */
#include <gtest/gtest.h>

#include "gondra_level.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"

// The Gondra and the Gondra tank in the gondra_test level.

namespace {
// A Gondra on the open floor of its bay, the hero standing still at its height.
struct GondraDuel {
    GondraLevel level;
    EnemyGondra* g = nullptr;
    // The offsets are measured from the Gondra at (14, 0.95). The hero goes in as a ray target,
    // kinematic and still simulated, because a hero taken out of the physics step would not be
    // found by the strike's ray.
    explicit GondraDuel(float heroOffset, float heroDy = 0) {
        level.OnlyAwake("Gondra");
        g = level.Hold<EnemyGondra>("Gondra", 14, 0.95f);
        level.PlaceHero(14 + heroOffset, 0.95f + heroDy, true);
    }
};

// A "Character"-tagged box with no hero on it, as a hero guard is.
GameObject* Guard(float x, float y) {
    // The caller removes it; until then it stands in the way of whatever rays cross its spot.
    GameObject* go = GameObject::Create("Guard");
    go->tag = "Character";
    go->transform()->SetPosition({x, y, 0});
    go->transform()->SetLocalScale({0.3f, 1.6f, 1});
    go->AddComponent<BoxCollider2D>();
    return go;
}
}  // namespace

// Reach is the full distance and includes 2 itself, while the decision to walk looks at x. The
// last row is about 2.66 away, too far to strike, yet only 0.9 away in x, so there is nowhere to
// walk.
TEST(EnemyGondra, StrikesWithinTwoAndApproachesBeyond) {
    struct Case {
        float dx, dy;
        bool strikes;
        Enemy::EnemyAnimaStates state;
    } cases[] = {
        {2.f, 0, true, Enemy::EnemyAnimaStates::Spell1},
        {2.01f, 0, false, Enemy::EnemyAnimaStates::Walk},
        {0.9f, 2.5f, false, Enemy::EnemyAnimaStates::Idle},  // above, within 1 in x: it stands
    };
    for (const auto& c : cases) {
        GondraDuel d(c.dx, c.dy);
        d.level.FixedSteps(2);
        // After two steps the first hit is still pending, so this reads the decision before any
        // damage is done.
        EXPECT_EQ(d.g->IsInvoking("LateDamage_Stage1"), c.strikes) << c.dx;
        EXPECT_EQ(d.g->State(), c.state) << c.dx;
    }
}

TEST(EnemyGondra, GroundWallIsJumpedCloserGoingRight) {
    // The bay wall's faces are at 24.5 and 25.5; each Gondra stands 1.2 from one of them.
    struct Case {
        // Both rows leave the same gap: 24.5 - 23.3 = 1.2 going right and 26.7 - 25.5 = 1.2 going
        // left. Only the direction differs, and only the one going right jumps.
        float x, heroX;
        Enemy::EnemyAnimaStates state;
    } cases[] = {{23.3f, 30, Enemy::EnemyAnimaStates::Jump}, {26.7f, 20, Enemy::EnemyAnimaStates::Walk}};
    for (const auto& c : cases) {
        GondraLevel level;
        level.OnlyAwake("Gondra");
        EnemyGondra* g = level.Hold<EnemyGondra>("Gondra", c.x, 0.95f);
        level.PlaceHero(c.heroX, 0.95f);
        level.FixedSteps(2);
        EXPECT_EQ(g->State(), c.state) << c.x;
    }
}

// A hit counts toward punchScore even when a guard takes it, but costs the hero health only when
// it lands on the hero. The stun needs a score of 3: the guard row has 3 counted and 1 felt, and
// still stuns.
TEST(EnemyGondra, CombinationHitsStunOnlyWhenAllThreeCount) {
    struct Case {
        const char* what;
        float moveAwayAt;  // seconds after the start; 0 stays
        bool guardInFront;
        int hits;
        bool stunned;
    } cases[] = {
        {"three on the hero", 0, false, 3, true},
        {"two, then the hero walked off", 1.2f, false, 2, false},
        {"guard takes two, the hero the third", 0, true, 1, true},
    };
    for (const auto& c : cases) {
        GondraDuel d(1.5f);
        d.g->fireDamage = 4;
        d.g->fireRate = d.g->animationRate = 2;  // held still through the whole combination
        GameObject* guard = c.guardInFront ? Guard(14.6f, 0.95f) : nullptr;
        int before = d.level.hero->health();
        d.level.FixedSteps(2);
        // The last hit must already be scheduled before the component is disabled below, or there
        // would be no combination left to run on.
        ASSERT_TRUE(d.g->IsInvoking("LateDamage_Stage3")) << c.what;
        d.g->SetEnabled(false);  // no second combination: only this one's hits run on
        if (c.moveAwayAt > 0) {
            // By 1.2 s two hits have landed and the third is still to come.
            d.level.game.Run(c.moveAwayAt);
            d.level.PlaceHero(20, 0.95f, true);  // out of the ray: the last hit misses silently
        }
        if (guard) {
            d.level.game.Run(1.2);
            Destroy(guard);  // the third hit finds the hero itself
        }
        // Every row is read at about the same moment, 2 s after the start: 1.2 + 0.8 when
        // something changed midway, or 2 in one go.
        d.level.game.Run(c.moveAwayAt > 0 || guard ? 0.8 : 2);  // the hero is still stunned
        EXPECT_EQ(d.level.hero->health(), before - 4 * c.hits) << c.what;
        EXPECT_EQ(d.level.hero->isStunned(), c.stunned) << c.what;
        EXPECT_EQ(d.g->punchScore, c.moveAwayAt > 0 ? 2 : 3) << c.what;
    }
}

// 7 * 1.5 = 10.5 is cut to 10 for each hit, so three hits cost 30. With no damage the hits still
// count, and the third one stuns.
TEST(EnemyGondra, DamageBuffIsTruncatedAndNoDamageStillStuns) {
    struct Case {
        float damage, buff;
        int each;
    } cases[] = {{7, 1.5f, 10}, {0, 1, 0}};
    for (const auto& c : cases) {
        GondraDuel d(1.5f);
        d.g->fireDamage = c.damage;
        d.g->fireRate = d.g->animationRate = 2;
        d.g->TakeBuff(EnemyBuff(EnemyBuffs::Damage, c.buff, EnemyBuff::kPermanent));
        int before = d.level.hero->health();
        d.level.game.Run(2);
        EXPECT_EQ(d.level.hero->health(), before - 3 * c.each) << c.damage;
        EXPECT_TRUE(d.level.hero->isStunned()) << c.damage;
    }
}

TEST(EnemyGondra, DiesOfItsWounds) {
    GondraDuel d(6);
    // The cap of 12 hits ends the loop if it never dies; the check after the loop then fails
    // instead of hanging.
    for (int i = 0; i < 12 && !d.g->isDead; ++i) {
        d.g->TakeDamage(5);
        d.level.game.Run(0.4);
    }
    EXPECT_TRUE(d.g->isDead);
    d.level.game.Run(1.6);
    EXPECT_EQ(d.level.game.Object("Gondra"), nullptr);
}

// ---- the tank ----

namespace {
// Holds the tank at x = 40; a negative offset puts the hero on its left. The one fixed step
// matters: front and back depend on the way the tank faces, so it must have turned before the
// first hit.
struct TankDuel {
    GondraLevel level;
    EnemyGondraTank* t = nullptr;
    explicit TankDuel(float heroOffset) {
        level.OnlyAwake("Gondra Tank");
        t = level.Hold<EnemyGondraTank>("Gondra Tank", 40, 0.95f);
        level.PlaceHero(40 + heroOffset, 0.95f);
        level.FixedSteps(1);  // it turns to the hero
    }
    int hp() const { return t->CurHealth(); }
};
}  // namespace

TEST(EnemyGondraTank, FirstHitRaisesTheShieldFrontHoldsBackBreaks) {
    TankDuel d(-4);  // the hero on its left: it faces left
    // The getter is true with the hero on the tank's left, so do not read the side off its name.
    ASSERT_TRUE(d.t->IsFacedRight());
    d.t->TakeDamage(10);
    EXPECT_EQ(d.hp(), 60) << "the first hit only raises the shield";
    EXPECT_TRUE(d.t->shieldActive);
    d.level.FixedSteps(1);
    EXPECT_EQ(d.t->State(), Enemy::EnemyAnimaStates::Spell5);
    EXPECT_FALSE(d.t->shieldObj->gameObject()->activeSelf());
    d.level.game.Run(0.25);
    ASSERT_TRUE(d.t->shieldObj->gameObject()->activeSelf()) << "shown 0.2 s later";
    // Half a unit in front of the tank on the left, 40 - 0.5, and mirrored by the scale of -1.
    EXPECT_NEAR(d.t->shieldObj->transform()->position().x, 39.5f, 1e-4f);
    EXPECT_FLOAT_EQ(d.t->shieldObj->transform()->localScale().x, -1);

    d.t->TakeDamage(10);  // from the front
    EXPECT_EQ(d.hp(), 60);
    EXPECT_TRUE(d.t->IsInvoking("LateShield"));

    d.level.PlaceHero(44, 0.95f);  // behind it: the shield keeps facing left
    // No step runs between moving the hero and this hit, so the tank has had no chance to turn
    // round.
    d.t->TakeDamage(10);
    EXPECT_EQ(d.hp(), 60 - Enemy::DamageTaken(10, 1));
    EXPECT_FALSE(d.t->shieldActive);
    EXPECT_FLOAT_EQ(d.t->shieldDelay, 20);
    d.level.game.Run(1);
    d.t->TakeDamage(10);
    EXPECT_EQ(d.hp(), 60 - 2 * Enemy::DamageTaken(10, 1)) << "recharging, every hit lands";
}

TEST(EnemyGondraTank, HeroAtTheSameXIsInFrontOnlyOfATankFacingLeft) {
    for (bool facingLeft : {true, false}) {
        // The sign of the offset chooses the facing. The hero then moves to the tank's own x
        // without a step, so that facing still holds when the second hit comes.
        TankDuel d(facingLeft ? -4.f : 4.f);
        d.t->TakeDamage(10);  // shield up
        d.level.PlaceHero(40, 0.95f);
        d.t->TakeDamage(10);
        EXPECT_EQ(d.t->shieldActive, facingLeft) << facingLeft;
        EXPECT_EQ(d.hp() < 60, !facingLeft) << facingLeft;
    }
}

TEST(EnemyGondraTank, ShieldLastsFiveSecondsAndRechargesInTwenty) {
    TankDuel d(-6);
    d.t->TakeDamage(10);
    d.level.game.Run(4.9);
    EXPECT_TRUE(d.t->shieldActive);
    d.level.game.Run(0.2);
    EXPECT_FALSE(d.t->shieldActive);
    d.level.PlaceHero(-100, 0.95f);  // far off: it only stands and recharges
    // The shield fell at about 5 s and needs 20 more. This wait ends at 4.9 + 0.2 + 19.8 = 24.9 s,
    // just short of 25; the next one ends at 26.1 s. The hit in between does not restart the
    // recharge.
    d.level.game.Run(19.8);
    d.t->TakeDamage(10);
    EXPECT_FALSE(d.t->shieldActive) << "still recharging";
    d.level.game.Run(1.2);
    d.t->TakeDamage(10);
    EXPECT_TRUE(d.t->shieldActive) << "ready again";
}

TEST(EnemyGondraTank, StunsAreHitsOfNothing) {
    TankDuel d(-4);
    d.t->TakeDamage(10);
    d.level.game.Run(5.2);  // the shield fell, recharging
    ASSERT_FALSE(d.t->shieldActive);
    (d.t->*EnemyPeek::body())->SetBodyType(RigidbodyType2D::Dynamic);
    // The point is at x = 38, left of the tank, so the push must go right. The body was made
    // dynamic first because a kinematic one does not answer to forces.
    d.t->TakeStun(3, {38, 0.95f}, 8);
    EXPECT_EQ(d.hp(), 60);
    EXPECT_GT(d.t->*EnemyPeek::tick(), 0) << "the base's short hurt reaction";
    EXPECT_LE(d.t->*EnemyPeek::stun(), 0) << "never stunned";
    EXPECT_GT((d.t->*EnemyPeek::body())->velocity().x, 0) << "pushed away from the stun's point";

    TankDuel fresh(-4);
    fresh.t->TakeStun(3, {38, 0.95f});
    EXPECT_TRUE(fresh.t->shieldActive) << "a stun on a ready shield raises it";
}

TEST(EnemyGondraTank, InstantStunAndInstantDamageGoPastTheShield) {
    TankDuel d(-4);
    d.t->TakeInstaStun(2);
    d.t->TakeDamage(10);
    EXPECT_FALSE(d.t->shieldActive) << "while stunned a hit does not raise the shield";
    EXPECT_EQ(d.hp(), 60 - Enemy::DamageTaken(10, 1));

    TankDuel s(-4);
    s.t->TakeDamage(10);
    ASSERT_TRUE(s.t->shieldActive);
    // The hero is in front and the shield is up, yet this lands. The expected loss uses 0 as the
    // second argument of DamageTaken, where ordinary hits use 1.
    s.t->TakeInstantDamage(10);
    EXPECT_EQ(s.hp(), 60 - Enemy::DamageTaken(10, 0));
}

TEST(EnemyGondraTank, HeavyHitStunsFourSecondsOnHardOnly) {
    for (bool hard : {false, true}) {
        TankDuel d(0.4f);
        // Set after the level is loaded, since the difficulty is written to the current
        // CharHandler.
        GondraLevel::SetHard(hard);
        int before = d.level.hero->health();
        d.level.game.Run(0.6);
        EXPECT_EQ(d.level.hero->health(), before - 14) << hard;
        EXPECT_EQ(d.level.hero->isStunned(), hard) << hard;
        if (hard) {
            d.level.game.Run(3.2);
            EXPECT_TRUE(d.level.hero->isStunned()) << "4 s";
        }
    }
}

TEST(EnemyGondraTank, StartsTheHeavyHitAndStillWalksInTheSameStep) {
    TankDuel d(-4);
    d.level.PlaceHero(40 - 0.9f, 0.95f + 0.75f);  // 1.17 away, 0.9 in x
    d.level.FixedSteps(1);
    // Starting the hit does not end the step's decisions: the walk is still chosen afterwards and
    // is the state left standing.
    EXPECT_TRUE(d.t->IsInvoking("LateDamage"));
    EXPECT_EQ(d.t->State(), Enemy::EnemyAnimaStates::Walk);
}
