/*
 * Follows one enemy shot on its way to the hero and back again after the guard returns it.
 * Everything that could interfere is switched off or frozen, and two enemies are placed by hand:
 * one on the shot's inward path, the other moved into its way only once it has turned. Health is
 * recorded just before the shot is made, so the later comparisons see only its effect.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "app/sandbox/RangedBench.h"
#include "enemies/AITargetCatch.h"
#include "enemies/Enemy.h"
#include "enemies/SpawnableItem.h"
#include "enemies/TargetedBullet.h"
#include "hero/Character.h"
#include "hero/Follower.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
// Clears the speed as well, so the enemy does not carry on with the motion it had before the move.
void Put(Enemy* e, float x) {
    e->transform()->SetPosition({x, 0.02f, 0});
    if (auto* rb = e->GetComponent<Rigidbody2D>()) rb->SetVelocity({0, 0});
}
}  // namespace

// An enemy shot that spares enemies flies through those between it and the hero; once the hero's guard has
// sent it back it hurts the next enemy it meets. One it already passed was handled then and stays unhurt.
TEST(GuardReturn, ASentBackShotHurtsTheEnemyItMeetsAndNotOneItPassed) {
    TestGame game("ranged_test");
    game.Step(2);
    Character* hero = Character::activeCharacter.get();
    ASSERT_TRUE(hero);
    for (Follower* f : game.FindAll<Follower>()) f->SetEnabled(false);
    for (SpawnableItem* s : game.FindAll<SpawnableItem>()) s->SetEnabled(false);
    for (AITargetCatch* c : game.FindAll<AITargetCatch>()) c->SetEnabled(false);
    std::vector<Enemy*> enemies;
    for (Enemy* e : game.FindAll<Enemy>()) {
        e->isTriggered = false;
        e->Freeze();
        // Bosses and inactive enemies are left out; the test needs two ordinary ones that are
        // present.
        if (!e->isEnemyBoss && e->gameObject()->activeInHierarchy()) enemies.push_back(e);
    }
    ASSERT_GE(enemies.size(), 2u);
    Enemy* passed = enemies[0];
    Enemy* met = enemies[1];
    hero->transform()->SetPosition({170, 0.02f, 0});
    hero->physics->SetVelocity({0, 0});
    // The shot starts at 179 and the hero is at 170, so 174.5 lies on its path, while 190 is
    // behind its start.
    Put(passed, 174.5f);
    Put(met, 190);
    game.Step(10);
    game.Find<RangedBench>()->guardDelay = 5;
    game.Step(2);
    const int passedBefore = passed->CurHealth(), metBefore = met->CurHealth();
    // A turn of 90 degrees points its up direction to -x, toward the hero.
    auto* shot =
        Instantiate(Template{"templates/projectiles/EnemyShot"}, {179, 0.9f, 0}, Quaternion::Euler(0, 0, 90))
            ->GetComponent<TargetedBullet>();
    // The Ref becomes empty when the shot is destroyed, which is how the end of its flight is
    // noticed below.
    Ref<TargetedBullet> flying = shot;
    // Up starts at about x = -1, so a value above 0.9 means it now heads right, away from the
    // hero.
    ASSERT_TRUE(game.RunUntil([&] { return flying && flying->transform()->up().x > 0.9f; }, 120))
        << "the guard sends it back";
    EXPECT_EQ(passed->CurHealth(), passedBefore) << "harmless on its way in";
    EXPECT_EQ(hero->health(), 100) << "the guard took it";
    // At 172.5 it is nearer the hero than the enemy at 174.5, so the returning shot reaches it
    // first.
    Put(met, 172.5f);  // steps into its way back
    ASSERT_TRUE(game.RunUntil([&] { return !flying; }, 60)) << "spent on the enemy it met";
    EXPECT_LT(met->CurHealth(), metBefore);
    EXPECT_EQ(passed->CurHealth(), passedBefore) << "each enemy is handled once";
}
