/*
 * Throws the boss's crates twice: first to see that they ignore her colliders, then to see that
 * they vanish when she is destroyed. The fight must be started first by moving the hero into the
 * arena trigger, because that is what gives the room its current boss.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "enemies/bosses/BossLomisa.h"
#include "enemies/bosses/BossRoom.h"
#include "enemies/bosses/FallAndDestroy.h"
#include "hero/Hero.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

// Her falling crates pass through her and belong to her fight: they go when she is gone.
TEST(LomisaCrates, FallThroughHerAndGoWithHer) {
    TestGame game("boss_lomisa");
    game.Step(3);
    Vector3 t = game.Object("Arena Trigger")->transform()->position();
    Hero::TransformOf(Hero::Active())->SetPosition({t.x, 0.02f, 0});
    game.Step(3);
    BossLomisa* boss = BossRoom::bossRoom->currentBoss.As<BossLomisa>().get();
    ASSERT_TRUE(boss);
    boss->ThrowCrates();
    game.Step(1);
    std::vector<FallAndDestroy*> crates = game.FindAll<FallAndDestroy>();
    ASSERT_FALSE(crates.empty());
    Collider2D* crate = crates[0]->GetComponent<Collider2D>();
    // She may carry several colliders; a single one left out would stop a crate on her.
    for (Collider2D* body : boss->gameObject()->GetComponents<Collider2D>())
        EXPECT_TRUE(Physics2D::GetIgnoreCollision(crate, body));

    boss->ThrowCrates();
    game.Step(1);
    // Refs turn empty once a crate is destroyed, where raw pointers could not be checked.
    std::vector<Ref<GameObject>> falling;
    for (FallAndDestroy* c : game.FindAll<FallAndDestroy>()) falling.emplace_back(c->gameObject());
    // Destroyed outright rather than killed, so the crates have to notice her absence by
    // themselves.
    Destroy(boss->gameObject());
    game.Step(3);
    for (const Ref<GameObject>& c : falling) EXPECT_FALSE(c) << "a crate outlived her";
}
