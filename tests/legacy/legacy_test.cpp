/*
 * Plays through the legacy scene to check the hero's limits on energy and lives, the bosses'
 * hearts and deaths, and whom shots hurt and how long they last. Most tests drop a shot onto a
 * point, step three frames so that the hit can land, and then read lives, heart cells or the
 * presence of an object. A destroyed object shows up as a null search result or as a Ref that has
 * turned false. The weapon test at the end builds a small scene of its own.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "legacy/Boss.h"
#include "legacy/Character2.h"
#include "legacy/ShootableMonster.h"
#include "legacy/ShotScript.h"
#include "legacy/Sildraboss.h"
#include "legacy/WeaponScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "world/MoveScript.h"

namespace {

// The scene runs for 0.2 seconds before a test touches it, so its objects have started.
struct LegacyLevel {
    TestGame game{"legacy_test"};
    LegacyLevel() { game.Run(0.2); }

    // A still shot of a template, dropped onto a point.
    GameObject* Drop(const std::string& shot, Vector3 at, GameObject* parent = nullptr) {
        GameObject* go = Instantiate(Template{"templates/legacy/" + shot}, at);
        // The parent is the shooter a bullet must spare; left null, it spares nobody. Only a
        // Bezdna has its speed set to 0 here. Both are set before the next step, so the first
        // contact already follows them.
        if (auto* b = go->GetComponent<legacy::Bullet>()) b->parent = parent;
        if (auto* v = go->GetComponent<legacy::Bezdna>()) v->speed = 0;
        return go;
    }
    std::vector<bool> Hearts(const std::string& bar) const {
        std::vector<bool> out;
        // Reads each cell's own switch, cell0 first, so the result does not depend on whether the
        // bar itself is hidden.
        for (int i = 0; i < 4; ++i)
            out.push_back(game.Object(bar + "/cell" + std::to_string(i))->activeSelf());
        return out;
    }
};

TEST(LegacyHero, EnergyAndLivesDropWritesOfSixOrMore) {
    LegacyLevel level;
    auto* hero = level.game.Find<legacy::Character2>();
    hero->energys = 3;
    // The write of 6 is dropped and 3 stays, while -1 goes through: the limit is at the top only.
    hero->Energys(6);
    EXPECT_EQ(hero->energys, 3);
    hero->Energys(-1);
    EXPECT_EQ(hero->energys, -1);
    hero->lives = 2;
    hero->Lives(7);
    EXPECT_EQ(hero->lives, 2);
    hero->yron2();  // one hit for every life held
    EXPECT_EQ(hero->lives, 0);
    // With no lives left the call changes nothing, so the count does not go below 0.
    hero->yron2();
    EXPECT_EQ(hero->lives, 0);
}

TEST(LegacyHero, StaysDeadOnceWithoutLives) {
    LegacyLevel level;
    auto* hero = level.game.Find<legacy::Character2>();
    hero->Death();
    // Half a second gives later updates time to put another state over the death, which would fail
    // the check below.
    level.game.Run(0.5);
    EXPECT_EQ(hero->State(), int(legacy::Character2::CharState::DieChar));
    EXPECT_EQ(hero->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
}

TEST(LegacyBoss, HeartsFallByShotsAndAllAtOnceToTheVoid) {
    LegacyLevel level;
    auto* boss = level.game.Find<legacy::Boss>();
    Vector3 chest = boss->transform()->position() + Vector3{0, 1.2f, 0};
    level.Drop("HeroShot", chest);
    level.game.Step(3);
    EXPECT_EQ(boss->lives, 3);
    // Hearts go out from the end of the bar: with 3 lives, cells 0 to 2 stay on and cell3 is off.
    EXPECT_EQ(level.Hearts("Boss Bar"), (std::vector<bool>{true, true, true, false}));
    level.Drop("Void", chest);
    level.game.Step(3);
    EXPECT_EQ(level.Hearts("Boss Bar"), (std::vector<bool>(4, false)));
    EXPECT_EQ(level.game.Find<legacy::Boss>(), nullptr);  // felled the next frame
    EXPECT_FALSE(level.game.Object("Gate")->activeSelf());
    EXPECT_FALSE(level.game.Object("Boss Bar")->activeSelf());
}

TEST(LegacyBoss, SwordBossTakesOnlyTheVoid) {
    LegacyLevel level;
    GameObject* go = level.game.Object("Sword Boss");
    go->SetActive(true);
    auto* boss = go->GetComponent<legacy::Sildraboss>();
    Vector3 chest = go->transform()->position() + Vector3{0, 1.2f, 0};
    // The hero's shot comes first and must leave all 4 lives, so the losses below are the voids'
    // alone.
    level.Drop("HeroShot", chest);
    level.game.Step(3);
    EXPECT_EQ(boss->lives, 4);
    // Each void costs this boss one life, 4 down to 0 in four drops, where the other boss loses
    // all his hearts to one.
    for (int i = 0; i < 4; ++i) {
        level.Drop("Void", chest);
        level.game.Step(3);
    }
    EXPECT_EQ(boss->lives, 0);
    // He is still there to be read at 0 lives; he is expected to be gone only after this further
    // void.
    level.Drop("Void", chest);
    level.game.Step(3);
    EXPECT_EQ(level.game.Find<legacy::Sildraboss>(), nullptr);
    EXPECT_TRUE(level.game.Object("Sword Death")->activeSelf());
}

TEST(LegacyShots, NeverHurtTheirShooter) {
    LegacyLevel level;
    GameObject* shooter = level.game.Object("Shooter");
    Vector3 at = shooter->transform()->position() + Vector3{0, 0.6f, 0};
    level.Drop("Rara", at, shooter);
    level.game.Step(3);
    EXPECT_NE(level.game.Object("Shooter"), nullptr);
    // The same shot at the same point, now without a shooter, must kill. This shows that the first
    // one spared him because of its parent and not because it missed.
    level.Drop("Rara", at);
    level.game.Step(3);
    EXPECT_EQ(level.game.Object("Shooter"), nullptr);
}

TEST(LegacyShots, LiveOneSecond) {
    LegacyLevel level;
    GameObject* shot = level.Drop("Rara", {30, 8, 0});
    Ref<GameObject> ref(shot);
    // The two checks stand on either side of one second, at 0.95 and 1.05. The Ref can be asked
    // after the shot is destroyed, which the plain pointer could not.
    level.game.Run(0.95);
    EXPECT_TRUE(ref);
    level.game.Run(0.1);
    EXPECT_FALSE(ref);
}

}  // namespace

// The weapon aims what it fires along its own right axis: a mover's direction, turned with the weapon.
TEST(LegacyShots, TheWeaponGivesAMoverItsRightAxis) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"name": "Gun", "rotation": [0, 0, 90], "components": [
        {"type": "WeaponScript", "shotPrefab": "templates/test/MoverShot", "shootingRate": 1}]}]})")
        .Run(1.1);
    // By now 1.1 seconds have passed, longer than the shooting rate of 1, so a wait of that length
    // is over. The true passed here must reach the shot as isEnemyShot.
    game.Find<legacy::WeaponScript>()->Attack(true);
    game.Step(1);
    auto* mover = game.Find<MoveScript>();
    ASSERT_TRUE(mover);
    // Turned by 90 degrees, the right axis (1, 0) becomes (0, 1). The small tolerance is for the
    // cosine, which is not exactly 0 in floating point.
    EXPECT_NEAR(mover->direction.x, 0, 1e-5);
    EXPECT_NEAR(mover->direction.y, 1, 1e-5) << "turned a quarter: its right axis points up";
    EXPECT_TRUE(mover->gameObject()->GetComponent<legacy::ShotScript>()->isEnemyShot);
}
