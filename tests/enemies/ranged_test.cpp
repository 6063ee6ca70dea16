/*
 * Checks the ranged enemies and their projectiles in one prepared level: what a shot does to the
 * hero, and how each kind charges, summons, casts and dies. RangedLevel loads the scene and puts
 * everything to sleep; a test then wakes one enemy by name or creates a shot itself, and reads
 * health, timers and object counts after a set time. Cases in a table get a fresh level each, so
 * damage and timers do not carry over. Objects that may vanish during a run are watched through a
 * Ref, which turns false when its object is gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Levels.h"
#include "app/sandbox/RangedBench.h"
#include "enemies/AITargetCatch.h"
#include "enemies/RocketBullet.h"
#include "enemies/SpawnableItem.h"
#include "enemies/TargetedBullet.h"
#include "enemies/kinds/EnemyBigCrate.h"
#include "enemies/kinds/EnemyPashkel.h"
#include "enemies/kinds/EnemyPashkelDirectShot.h"
#include "enemies/kinds/EnemyPashkelShot.h"
#include "enemy_level.h"
#include "hero/Follower.h"
#include "level/UILevelInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"

namespace {
// The ranged_test level with every enemy asleep, the companion and the bolt thrower off, so only what a
// test wakes acts.
struct RangedLevel {
    TestGame game;
    Character* hero = nullptr;

    RangedLevel() {
        game.LoadScene("ranged_test");
        game.Step(2);
        hero = Hero::Active();
        for (Follower* f : game.FindAll<Follower>()) f->SetEnabled(false);
        for (SpawnableItem* s : game.FindAll<SpawnableItem>()) s->SetEnabled(false);
        // These catchers wake and freeze enemies by the hero's distance, so one left running could
        // undo the sleep set up below.
        for (AITargetCatch* c : game.FindAll<AITargetCatch>()) c->SetEnabled(false);
        for (Enemy* e : game.FindAll<Enemy>()) {
            e->isTriggered = false;
            e->Freeze();
        }
    }
    // Undoes both halves of the sleep made in the constructor, the freeze and the cleared trigger.
    // The name must exist in the scene and carry a T, as the result is used unchecked.
    template <class T>
    T* Wake(const std::string& name) {
        T* e = game.Object(name)->GetComponent<T>();
        e->Unfreeze();
        e->SetTriggered();
        return e;
    }
    void PlaceHero(float x) { TestGame::Place(*Hero::TransformOf(hero), x, 0.02f); }
    // A shot flies along its up axis, so the angle picks the direction: 90 points it to -x and -90
    // to +x.
    GameObject* Shot(const std::string& name, Vector3 at, float degrees) {
        return Instantiate(Template{"templates/enemies/shots/" + name}, at, Quaternion::Euler(0, 0, degrees));
    }
    // Counts objects whose name matches exactly, by walking all transforms, since each object has
    // one.
    int Count(const std::string& name) const {
        int n = 0;
        for (Transform* t : game.FindAll<Transform>())
            if (t->gameObject()->name == name) ++n;
        return n;
    }
};
}  // namespace

// An enemy bolt flying at the hero from the right: the hero's guard sends it back (unless the shot ignores
// guards), and only then may it hurt enemies.
TEST(RangedShots, EnemyBoltAgainstHeroAndGuard) {
    struct Case {
        const char* shot;
        bool guard;
        int heroLoss;
        bool reflected;
    } cases[] = {
        {"EnemyBolt", false, 7, false},
        {"EnemyBolt", true, 0, true},
        {"Arrow", true, 5, false},  // carries IgnoreShield
    };
    for (const auto& c : cases) {
        RangedLevel level;
        level.PlaceHero(170);
        level.game.Step(10);
        // The guard is set up before the shot exists, with two steps in between, so that it
        // already stands when the bolt arrives.
        if (c.guard) level.game.Find<RangedBench>()->guardDelay = 5;
        level.game.Step(2);
        GameObject* go = level.Shot(c.shot, {173, 0.9f, 0}, 90);  // up axis to -x
        auto* shot = go->GetComponent<TargetedBullet>();
        // The raw pointer may dangle after the run, because a bolt that hits is gone; it is only
        // read once this reference has proved true.
        Ref<TargetedBullet> ref = shot;
        level.game.Run(0.3);
        EXPECT_EQ(Hero::Health(level.hero), 100 - c.heroLoss) << c.shot << " " << c.guard;
        if (c.reflected) {
            ASSERT_TRUE(ref) << c.shot;
            // It started with its up axis on -x, so a large positive x means it was turned round.
            EXPECT_GT(shot->transform()->up().x, 0.9f);
            EXPECT_FALSE(shot->ignoreNPC);
        }
    }
}

TEST(RangedShots, RocketHurtsOnArrivalButNotOnExpiry) {
    struct Case {
        float life;
        // A life of 0.3 s ends on the way and costs nothing. With 6 s the rocket outlasts the 4 s
        // run, so its disappearance in that case comes from arriving, and the hero loses the 9 set
        // below.
        int heroLoss;
    } cases[] = {{0.3f, 0}, {6.f, 9}};
    for (const auto& c : cases) {
        RangedLevel level;
        level.PlaceHero(165);
        level.game.Step(10);
        GameObject* go = level.Shot("Rocket", {160, 4, 0}, -90);
        auto* rocket = go->GetComponent<RocketBullet>();
        rocket->damage = 9;
        rocket->StartRocket({164, 5, 0}, Hero::TransformOf(level.hero), c.life, false);
        Ref<RocketBullet> ref = rocket;
        level.game.Run(4);
        EXPECT_FALSE(ref) << c.life;
        EXPECT_EQ(Hero::Health(level.hero), 100 - c.heroLoss) << c.life;
        EXPECT_EQ(level.Count("RocketBlast"), 0);  // the blast removes itself
    }
}

TEST(RangedKinds, TurretFiresTowardTheHeroSideFromItsRightMuzzle) {
    RangedLevel level;
    auto* turret = level.Wake<EnemyPashkelDirectShot>("Turret");
    level.game.Run(0.6);
    ASSERT_TRUE(turret->IsFacedRight());  // the hero stands to its left
    auto shots = level.game.FindAll<TargetedBullet>();
    ASSERT_EQ(shots.size(), 1u);
    // The shot flies to -x, toward the hero, although IsFacedRight is true: for this kind the flag
    // and the firing side are opposites.
    EXPECT_LT(shots[0]->transform()->up().x, -0.99f);
    EXPECT_FLOAT_EQ(shots[0]->damage, 6);
    EXPECT_LT(shots[0]->transform()->position().x, 12.f);
}

// A limited allowance that is used up ends the cast like a full one: the charge re-arms and the rest of the
// enemies in reach stay unbuffed, instead of the first ones being buffed again every step.
TEST(RangedKinds, PashkelChargeLimitReArmsTheCharge) {
    RangedLevel level;
    auto* pashkel = level.Wake<EnemyPashkel>("Pashkel");
    pashkel->useSlow = false;
    Enemy* third = level.game.Object("Ustrel")->GetComponent<Enemy>();
    // Brings a third enemy within reach of the charge, one more than its allowance covers.
    TestGame::Place(*third, 128, 0.92f);
    level.PlaceHero(126);
    level.game.Run(2.2);
    // A delay this high shows the charge was re-armed after the cast; had the cast stayed open,
    // nothing would have reset it.
    EXPECT_GT(pashkel->chargeDelay, 1.5f);
    EXPECT_LE(pashkel->stunned, 0);
    int buffed = 0;
    for (const char* name : {"Pashkel Fighter", "Mage", "Ustrel"}) {
        Enemy* e = level.game.Object(name)->GetComponent<Enemy>();
        if (EnemyPeek::Buff(*e, EnemyBuffs::Damage) == 1.5f) ++buffed;
    }
    // Only the number is checked, not which two of the three were chosen.
    EXPECT_EQ(buffed, 2);
}

TEST(RangedKinds, BigCrateSummonsThenFightsAgain) {
    struct Case {
        bool killEarly;
        // A crate left alone puts out five spawners within the 2 s. One killed during the summon,
        // after 0.3 s, puts out none.
        int spawners;
    } cases[] = {{false, 5}, {true, 0}};
    for (const auto& c : cases) {
        RangedLevel level;
        level.PlaceHero(150);
        auto* crate = level.Wake<EnemyBigCrate>("Big Crate");
        level.game.Run(0.3);
        ASSERT_TRUE(crate->usedForSummon);
        if (c.killEarly) crate->TakeInstantDamage(1000);
        level.game.Run(2);
        EXPECT_EQ(level.Count("CrateSpawner"), c.spawners) << c.killEarly;
        // The remaining checks are about the crate returning to its fighting mode, which a dead
        // one does not do.
        if (c.killEarly) continue;
        EXPECT_FALSE(crate->usedForSummon);
        EXPECT_GT(crate->summonDelay, 9.5f);  // counting down in the fighting mode again
        EXPECT_LE(crate->summonDelay, 10.f);
    }
}

TEST(RangedKinds, CasterWaveHurtsOnceAndCastsAgainAtOnce) {
    RangedLevel level;
    level.PlaceHero(107.5f);
    level.game.Step(10);
    auto* caster = level.Wake<EnemyPashkelShot>("Caster");
    // The limit counts steps, 60 to a second, so this waits at most about 6.7 s.
    ASSERT_TRUE(level.game.RunUntil([&] { return Hero::Health(level.hero) < 100; }, 400));
    EXPECT_EQ(Hero::Health(level.hero), 91);
    EXPECT_FALSE(caster->activeBullet);
    level.game.Step(3);
    EXPECT_GT(caster->cooldownDelay, 3.5f);  // a new cast started right after the hit
    // Still 91 three steps later: the wave took its 9 once, and the new cast has not hit yet.
    EXPECT_EQ(Hero::Health(level.hero), 91);
}

// The running wave breaks on a strike or a stun; an instant hit or a stun in place leaves it.
TEST(RangedKinds, CasterWaveBreaksOnStrikesAndStunsOnly) {
    struct Case {
        const char* what;
        // The lambdas below capture nothing, so they convert to a plain function pointer.
        void (*hit)(Enemy&);
        bool breaks;
    } cases[] = {
        {"damage", [](Enemy& e) { e.TakeDamage(1); }, true},
        {"punch", [](Enemy& e) { e.TakeDamagePunch(1); }, true},
        {"stun",
         [](Enemy& e) {
             e.TakeStun(0.1f, {0, 0});
         },
         true},
        {"pushed stun",
         [](Enemy& e) {
             e.TakeStun(0.1f, {0, 0}, 30);
         },
         true},
        {"instant", [](Enemy& e) { e.TakeInstantDamage(1); }, false},
        {"stun in place", [](Enemy& e) { e.TakeInstaStun(0.1f); }, false},
    };
    for (const Case& c : cases) {
        RangedLevel level;
        level.PlaceHero(107.5f);
        level.game.Step(10);
        auto* caster = level.Wake<EnemyPashkelShot>("Caster");
        ASSERT_TRUE(level.game.RunUntil([&] { return bool(caster->activeBullet); }, 400)) << c.what;
        c.hit(*caster);
        // Read right after the hit without a step, so the wave has to break inside the damage or
        // stun call itself.
        EXPECT_EQ(bool(caster->activeBullet), !c.breaks) << c.what;
    }
}

TEST(RangedKinds, EveryKindDiesOfTheDamageOperations) {
    RangedLevel level;
    // The kill count may already hold something, so only the difference is compared. Ten names
    // make ten kills, which also shows that none is counted twice.
    int before = levels::Found().kills;
    const char* names[] = {"Turret", "Orvik",   "Ranger",          "Rocket Bird", "Ustrel",
                           "Caster", "Pashkel", "Pashkel Fighter", "Mage",        "Big Crate"};
    for (const char* name : names) {
        Enemy* e = level.game.Object(name)->GetComponent<Enemy>();
        // A small hit goes first so that both operations run on every kind, asleep as they are;
        // the second is far above what they can survive.
        e->TakeDamage(3);
        e->TakeInstantDamage(1000);
        EXPECT_TRUE(e->isDead) << name;
    }
    EXPECT_EQ(levels::Found().kills - before, 10);
}
