/*
 * Drives enemies through pausing, ground probing, walking, jumping, facing and waking by loading a
 * small level, stepping its clock and reading the state left behind. Each test builds its own
 * level and places the hero or the enemy by coordinates, so the expected numbers follow from
 * distances. Members that are not reachable directly, such as the body, the animator and the
 * grounded flag, are reached through the pointers to members that EnemyPeek hands out. Order
 * matters: a placement is followed by a few steps before the result is read, and an enemy's own
 * step is switched off where only the test's calls may move it.
 */
#include <gtest/gtest.h>

#include "enemies/AITargetCatch.h"
#include "enemies/AI_Target_Catch_2.h"
#include "enemy_level.h"
#include "hero/Character.h"
#include "ui/UIPauseManager.h"

// The gate, the ground probe, walking, jumping and facing of the enemy base.

TEST(EnemyGate, PauseHoldsBodyAndAnimationAndReleasesThem) {
    EnemyLevel level;
    EnemyFighter* f = level.Fighter("Fighter");
    level.game.Run(0.5);
    ASSERT_TRUE(f->isTriggered);
    level.game.Tap("Escape").Step(3);
    ASSERT_TRUE(UIPauseManager::isPaused());
    // Taken after the pause has begun, so the exact comparison a second later measures only
    // movement made during the pause.
    Vector3 held = f->transform()->position();
    EXPECT_EQ((f->*EnemyPeek::body())->bodyType(), RigidbodyType2D::Static);
    EXPECT_FLOAT_EQ((f->*EnemyPeek::animator())->speed, 0);
    level.game.Run(1);
    EXPECT_EQ(f->transform()->position().x, held.x) << "a paused enemy does not move";
    // The window stays up for its closing animation.
    level.game.Tap("Escape").Step(3).Run(UIPauseManager::kAnimationTime);
    ASSERT_FALSE(UIPauseManager::isPaused());
    EXPECT_EQ((f->*EnemyPeek::body())->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ((f->*EnemyPeek::animator())->speed, 1);
}

// The hold is one flag read through the class, not through an enemy, so locking the hero covers
// all of them. It flips at once in both directions, without a step in between.
TEST(EnemyGate, HeroHoldStopsEveryEnemy) {
    EnemyLevel level;
    EnemyFighter* f = level.Fighter("Fighter");
    level.game.Run(0.5);
    level.hero->LockPlayer(true);
    EXPECT_TRUE(Enemy::pauseAction);
    float x = f->transform()->position().x;
    level.game.Run(1);
    EXPECT_EQ(f->transform()->position().x, x);
    level.hero->LockPlayer(false);
    EXPECT_FALSE(Enemy::pauseAction);
    level.game.Run(1);
    // The hero stands at a smaller x than the fighter, so an approach lowers x.
    EXPECT_LT(f->transform()->position().x, x) << "released, it goes for the hero again";
}

// The ground is a unit box scaled to 20 by 1 and centred at y -0.5, so its top lies at y 0. The
// fighter starts already triggered, which rules out sleep as the reason for standing still: with
// no hero in the scene it must idle.
TEST(EnemyGate, NoHeroHoldsStill) {
    TestGame game;
    game.LoadSceneText(R"({"name": "lonely", "objects": [
        {"id": 1, "name": "Ground", "tag": "Ground", "position": [0, -0.5], "scale": [20, 1, 1],
         "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
        {"id": 2, "name": "Fighter", "template": "templates/enemies/Fighter", "position": [0, 0.95],
         "overrides": [{"type": "EnemyFighter", "isTriggered": true}]}]})");
    game.Run(2);
    auto* f = game.Object("Fighter")->GetComponent<EnemyFighter>();
    EXPECT_NEAR(f->transform()->position().x, 0, 1e-4);
    EXPECT_EQ(f->State(), Enemy::EnemyAnimaStates::Idle);
}

// The results seen here are 0 for nothing in reach, 1 for an obstacle, 3 for giving up on the
// third hit at one spot and 2 once the hero is dead. From x 5.2 the face at 4.3 is 0.9 away and is
// hit.
TEST(EnemyMovement, GroundProbeAnswers) {
    EnemyLevel level;
    Enemy* e = level.Any("Patrol Fighter");
    level.Asleep("Patrol Fighter");
    // The low wall's faces are at x 3.7 and 4.3; the probe reaches about 0.95 at foot height.
    TestGame::Place(*e, 5.2f, 0.905f);
    level.game.Step(2);
    EXPECT_EQ(e->IsNearGround({-1, 0}), 1);
    EXPECT_EQ(e->IsNearGround({-1, 0}), 1);
    EXPECT_EQ(e->IsNearGround({-1, 0}), 3) << "the third try at one spot gives up";
    EXPECT_EQ(e->IsNearGround({1, 0}), 0) << "nothing ahead on the other side";
    TestGame::Place(*e, 5.3f, 0.905f);
    level.game.Step(1);
    EXPECT_EQ(e->IsNearGround({-1, 0}), 0) << "1.0 from the face is out of reach";
    TestGame::Place(*e, 2.8f, 0.905f);
    level.game.Step(1);
    // Another layer is set first, so that reading 11 afterwards shows the probe itself changed it.
    e->gameObject()->SetLayer(2);
    EXPECT_EQ(e->IsNearGround({1, 0}), 1) << "a spot 1 or more away starts a new count";
    EXPECT_EQ(e->gameObject()->layer(), 11) << "a probe ends on the shot layer";
    level.hero->isDead = true;
    // The low wall lies on the other side of the enemy here, so the 2 comes from the hero's death
    // and not from an obstacle.
    EXPECT_EQ(e->IsNearGround({-1, 0}), 2);
}

TEST(EnemyMovement, WalkAndJumpFollowTheirBuffs) {
    EnemyLevel level;
    Enemy* e = level.Any("Patrol Fighter");
    level.game.Step(2);
    ASSERT_TRUE(e->*EnemyPeek::grounded());
    e->TakeBuff(EnemyBuff(EnemyBuffs::JumpSpeed, 1.5f, EnemyBuff::kPermanent));
    e->Jump({1, 0});
    // The unbuffed jump speed is 9, so the buff of 1.5 gives 13.5.
    EXPECT_FLOAT_EQ((e->*EnemyPeek::body())->velocity().y, 9 * 1.5f);
    e->*EnemyPeek::grounded() = false;
    (e->*EnemyPeek::body())->SetVelocity({0, 0});
    e->Jump({1, 0});
    EXPECT_FLOAT_EQ((e->*EnemyPeek::body())->velocity().y, 0) << "no jump in the air";

    // The first walk after another animation only switches to Walk; the next ones move. The enemy's
    // own step is off so that only these calls drive it.
    e->SetEnabled(false);
    // The flag was forced off for the jump in the air and has to be back before walking is tried.
    e->*EnemyPeek::grounded() = true;
    e->TakeBuff(EnemyBuff(EnemyBuffs::MotionSpeed, 2, EnemyBuff::kPermanent));
    e->SetAnimation("Damage");
    level.game.Step(1);
    float x = e->transform()->position().x;
    e->Walk({1, 0});
    EXPECT_EQ(e->transform()->position().x, x);
    EXPECT_EQ(e->State(), Enemy::EnemyAnimaStates::Walk);
    level.game.Step(1);
    x = e->transform()->position().x;
    e->Walk({1, 0});
    // One factor of 2 is the buff and the other the plain walking speed, so a step of 1/60 s moves
    // it about 0.067.
    EXPECT_NEAR(e->transform()->position().x - x, 2 * 2 * Time::deltaTime(), 1e-4);
}

// A tie in x is settled in opposite ways: FaceToTarget leaves the enemy not faced right,
// FaceToDirection turns it right. In both cases flipX agrees with IsFacedRight.
TEST(EnemyMovement, FacingAtEqualX) {
    EnemyLevel level;
    Enemy* e = level.Any("Patrol Fighter");
    e->SetTriggered();
    Vector3 p = e->transform()->position();
    level.PlaceHero(p.x, 0.02f);
    e->FaceToTarget();
    EXPECT_FALSE(e->IsFacedRight());
    EXPECT_FALSE(e->sp->flipX);
    e->FaceToDirection({p.x, 0});
    EXPECT_TRUE(e->IsFacedRight());
    EXPECT_TRUE(e->sp->flipX);
}

TEST(EnemyWake, TargetCatchDistances) {
    EnemyLevel level;
    Enemy* e = level.Any("Patrol Fighter");
    auto* catcher = level.game.Object("Patrol Fighter")->GetComponent<AITargetCatch>();
    catcher->distance = 4;
    struct Case {
        float heroX, heroY;
        // The enemy stands at x 22, so these are 11.95 and 12.5 away, either side of the limit
        // that a distance of 4 gives. The waking case comes first, so the second one shows an
        // awake enemy being frozen again.
        bool awake;
    } cases[] = {{10.05f, 0.02f, true}, {9.5f, 0.02f, false}};
    for (const auto& c : cases) {
        level.PlaceHero(c.heroX, c.heroY);
        level.game.Step(2);
        EXPECT_EQ(!e->isFreezed, c.awake) << c.heroX;
    }
    catcher->dontExitTarget = true;
    // It is still frozen from the last case, so it must first be woken from 11 away before the
    // retreat to 22 away can show that it stays awake.
    level.PlaceHero(11, 0.02f);
    level.game.Step(2);
    level.PlaceHero(0, 0.02f);
    level.game.Step(2);
    EXPECT_FALSE(e->isFreezed) << "never held again";
}

TEST(EnemyWake, TargetCatch2DistancesAndHeight) {
    EnemyLevel level;
    Enemy* e = level.Any("Patrol Fighter");
    // The other catcher would also freeze and wake this enemy, so it is off while the second kind
    // is tried.
    level.game.Object("Patrol Fighter")->GetComponent<AITargetCatch>()->SetEnabled(false);
    auto* catcher = level.game.Object("Patrol Fighter")->AddComponent<AI_Target_Catch_2>();
    catcher->enemy = e;
    catcher->distance = 4;
    e->isTriggered = false;
    e->Freeze();
    // 12.5 away freezes; 10 away but 2 higher leaves it asleep; 12 away at its height wakes it.
    level.PlaceHero(9.5f, 0.02f);
    level.game.Step(2);
    EXPECT_TRUE(e->isFreezed);
    level.PlaceHero(12, 2.9f);
    // Without gravity the hero keeps its height for both steps; falling would bring it level with
    // the enemy and spoil the case.
    level.hero->physics->SetGravityScale(0);
    level.game.Step(2);
    EXPECT_FALSE(e->isTriggered);
    level.hero->physics->SetGravityScale(3);
    level.PlaceHero(10.1f, 0.02f);
    level.game.Step(2);
    EXPECT_TRUE(e->isTriggered);
    EXPECT_FALSE(e->isFreezed);
}
