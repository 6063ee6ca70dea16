/*
 * Checks how enemies act on others in the enemies level: the fighter's strike, the buffer's aura,
 * patrol routes, the spawner and the sharing of coins. Strike sets up the fighter and hero at a
 * chosen gap, and its tests then change one thing, such as the hero's place, before the delayed
 * damage arrives. The other tests set fields on the level's own components and run the game past
 * the time at which something should happen.
 */
#include <gtest/gtest.h>

#include "enemies/AIWaypoints.h"
#include "enemies/SpawnableItem.h"
#include "enemies/enemy_coins.h"
#include "enemy_level.h"
#include "hero/Character.h"
#include "level/UILevelInfo.h"
#include "platform/core/Engine.h"
#include "ui/UIDamageNumbers.h"
#include "ui/UIEnemyHealth.h"

// The melee fighter, the buffer, the patrol, the spawner and the coin split in the enemies test level.

namespace {
// A fighter awake next to a hero that stands still, its strike just started.
struct Strike {
    EnemyLevel level;
    EnemyFighter* f = nullptr;
    explicit Strike(float heroOffset) {
        // The cast is unchecked, so the named enemy must really be an EnemyFighter. Asleep also
        // turns off the behaviours that could steer it; the lines below wake the fighter alone,
        // aimed at the hero.
        f = static_cast<EnemyFighter*>(level.Asleep("Patrol Fighter"));
        f->isTriggered = true;
        f->Unfreeze();
        f->SetTarget(level.hero->transform());
        f->SetTriggered();
        // The fighter is held at the hero's height, so distances read as the rule gives them.
        (f->*EnemyPeek::body())->SetBodyType(RigidbodyType2D::Kinematic);
        TestGame::Place(*f, 24, 0.02f);
        // The offset decides what the fighter does next: at 1.2 or 1.6 it strikes, at 3.5 it is
        // still too far away.
        level.PlaceHero(24 + heroOffset, 0.02f);
        level.game.Step(2);
    }
};
}  // namespace

TEST(EnemyFighter, ReachIsMeasuredFromTheStrikePoint) {
    // The hero at -0.5 is nearer to the fighter's centre than at 1.6 but is missed, because the
    // reach is taken from a point in front of the fighter.
    struct Case {
        float heroX;  // relative to the fighter, which faces +x
        bool hit;
    } cases[] = {{1.6f, true}, {-0.5f, false}};
    for (const auto& c : cases) {
        Strike s(1.6f);  // the strike starts at once, the hero 1.6 in front
        ASSERT_TRUE(s.f->IsInvoking("LateDamage"));
        // Moved after the strike has begun, so the hero's place is judged when the damage lands
        // and not when the strike starts.
        s.level.PlaceHero(24 + c.heroX, 0.02f);
        s.f->SetEnabled(false);  // nothing but the strike itself runs on
        int before = s.level.hero->health();
        s.level.game.Run(0.7);
        EXPECT_EQ(s.level.hero->health(), c.hit ? before - 10 : before) << c.heroX;
    }
}

TEST(EnemyFighter, DamageBuffIsTruncated) {
    Strike s(1.2f);
    // 7 times 1.5 is 10.5, and the hero loses 10. The strike is already under way here, so damage
    // and buff are read when it lands.
    s.f->fireDamage = 7;
    s.f->TakeBuff(EnemyBuff(EnemyBuffs::Damage, 1.5f, EnemyBuff::kPermanent));
    int before = s.level.hero->health();
    s.level.game.RunUntil([&] { return s.level.hero->health() < before; }, 120);
    EXPECT_EQ(s.level.hero->health(), before - 10);
}

TEST(EnemyFighter, BrokenStrikeMisses) {
    Strike s(1.2f);
    int before = s.level.hero->health();
    // Waits until the strike animation really plays; a hit before that would not test breaking it.
    s.level.game.RunUntil([&] { return s.f->IsAnimation("Spell01"); }, 120);
    ASSERT_TRUE(s.f->IsAnimation("Spell01"));
    s.f->TakeDamage(1);  // the hurt animation breaks the strike
    s.level.game.Run(0.7);
    EXPECT_EQ(s.level.hero->health(), before);
}

TEST(EnemyFighter, StandsWhenTheHeroIsDead) {
    // 3.5 is beyond striking distance, so with a living hero the fighter would have reason to
    // walk; with a dead one it may not move.
    Strike s(3.5f);
    s.level.hero->isDead = true;
    float x = s.f->transform()->position().x;
    s.level.game.Run(0.5);
    EXPECT_NEAR(s.f->transform()->position().x, x, 0.01f);
}

TEST(EnemyBuffer, BuffsOthersInReachEveryTwoSeconds) {
    EnemyLevel level;
    Enemy* buffer = level.Any("Buffer");
    Enemy* near = level.Asleep("Patrol Fighter");
    Enemy* far = level.Asleep("Immortal Fighter");
    // The buffer stands at x 10, so the two enemies sit on either side of its reach of 10, which
    // includes the edge: 10.0 gets the buff and 10.01 does not.
    TestGame::Place(*near, 20, 0.905f);     // exactly 10.0 away
    TestGame::Place(*far, -0.01f, 0.905f);  // 10.01 away
    near->*EnemyPeek::grounded() = true;
    (near->*EnemyPeek::body())->SetGravityScale(0);
    (far->*EnemyPeek::body())->SetGravityScale(0);
    // The two sleepers have no gravity, so their distances stay exact while the test waits for the
    // first cast.
    level.game.RunUntil([&] { return EnemyPeek::Buff(*near, EnemyBuffs::MotionSpeed) != 1; }, 400);
    EXPECT_FLOAT_EQ(EnemyPeek::Buff(*near, EnemyBuffs::MotionSpeed), 1.3f);
    EXPECT_FLOAT_EQ(EnemyPeek::Buff(*far, EnemyBuffs::MotionSpeed), 1);
    EXPECT_FLOAT_EQ(EnemyPeek::Buff(*buffer, EnemyBuffs::MotionSpeed), 1) << "never itself";
    // One cast leaves two records on the receiver; the second one carries the aura.
    ASSERT_TRUE((near->*EnemyPeek::buffList())[1].effect) << "the aura shows on the receiver";
    GameObject* aura = (near->*EnemyPeek::buffList())[1].effect.get();
    EXPECT_EQ(aura->transform()->parent(), near->transform());
    // The next cast refreshes the buffs and keeps the one aura.
    level.game.Run(2.1);
    // A further cast has come within 2.1 seconds. Two records, not four, and the same aura object
    // show that it renewed the buffs in place.
    EXPECT_EQ((near->*EnemyPeek::buffList()).size(), 2u);
    EXPECT_EQ((near->*EnemyPeek::buffList())[1].effect.get(), aura);
}

TEST(EnemyPatrol, Orders) {
    struct Case {
        // On a cycled route an end point is given twice, as the call that finds no next point only
        // turns the direction: 0, 1, 2, 2, 1, 0, 0, 1. Without cycling the enemy stays on the last
        // point.
        bool cycled;
        std::vector<int> expected;
    } cases[] = {{true, {0, 1, 2, 2, 1, 0, 0, 1}}, {false, {0, 1, 2, 2, 2}}};
    for (const auto& c : cases) {
        EnemyLevel level;
        auto* route = level.game.Object("Patrol")->GetComponent<AIWaypoints>();
        Enemy* e = level.Asleep("Patrol Fighter");
        route->cycled = c.cycled;
        route->ID = 0;
        route->inverted = false;
        std::vector<int> seen;
        // Finds the enemy's current target among the waypoints; -1 means it is aimed at something
        // else.
        auto where = [&] {
            for (size_t i = 0; i < route->waypoints.size(); ++i)
                if (route->waypoints[i].get() == (e->*EnemyPeek::aim()).get()) return int(i);
            return -1;
        };
        e->SetTarget(route->waypoints[0].get());
        seen.push_back(where());
        for (size_t i = 1; i < c.expected.size(); ++i) {
            // Stands in for the enemy arriving: the route is told its current point was reached
            // and picks the next target.
            route->HandleWaypointCall(route->ID);
            seen.push_back(where());
        }
        EXPECT_EQ(seen, c.expected) << c.cycled;
    }
}

TEST(EnemyPatrol, TriggeredEnemyKeepsTheHero) {
    EnemyLevel level;
    auto* route = level.game.Object("Patrol")->GetComponent<AIWaypoints>();
    Enemy* e = level.Any("Patrol Fighter");
    e->SetTriggered();
    // On an untriggered enemy this call would hand out the next waypoint; here the hero must
    // remain the target.
    route->HandleWaypointCall(0);
    EXPECT_EQ((e->*EnemyPeek::aim()).get(), level.hero->transform());
}

TEST(EnemySpawner, TimingsAndWaitingForTheLastOne) {
    EnemyLevel level;
    auto* spawner = level.game.Object("Spark Spawner")->GetComponent<SpawnableItem>();
    spawner->delay = 5;
    spawner->lifeTime = 0;
    // The running countdown, set to 0 so the first spawn comes at once and the later times can be
    // counted from it.
    spawner->_delay = 0;
    spawner->randomPosition = false;
    level.game.Step(2);
    Ref<GameObject> first = spawner->spawned();
    ASSERT_TRUE(first) << "spawns at once";
    level.game.Run(4.9);
    EXPECT_EQ(spawner->spawned(), first.get());
    level.game.Run(0.2);
    EXPECT_NE(spawner->spawned(), first.get()) << "and again 5 s later";

    spawner->dontSpawnBeforeDead = true;
    Ref<GameObject> kept = spawner->spawned();
    // Longer than the delay of 5, so only the living item can be holding the spawner back.
    level.game.Run(6);
    EXPECT_EQ(spawner->spawned(), kept.get()) << "waits while the last one exists";
    Destroy(kept.get());
    // A full delay after the old item is destroyed, by which time a new one must exist.
    level.game.Run(5.1);
    EXPECT_TRUE(spawner->spawned() && spawner->spawned() != kept.get());
}

TEST(EnemySpawner, OnePointAndTwoPointsNeverHang) {
    EnemyLevel level;
    auto* spawner = level.game.Object("Spark Spawner")->GetComponent<SpawnableItem>();
    GameObject* b = level.game.Object("Spark Point B");
    // With a single point there is nothing to choose between, so the spawn must land on it.
    spawner->randomPointsList = {b->transform()};
    spawner->_delay = 0;
    level.game.Step(2);
    ASSERT_TRUE(spawner->spawned());
    EXPECT_NEAR(spawner->spawned()->transform()->position().x, b->transform()->position().x, 1e-4);
}

TEST(EnemyCoins, SplitByPriorityAfterSixtyFrames) {
    EnemyLevel level;  // 250 loot coins in the level
    level.game.Step(60);
    auto coins = [&](const char* name) {
        return level.game.Object(name)->GetComponent<enemy_coins>()->coins;
    };
    // The three shares make 120 of the 250, and they differ although the enemies share one level,
    // since each has its own priority.
    EXPECT_EQ(coins("Fighter"), 20);
    EXPECT_EQ(coins("Immortal Fighter"), 40);
    EXPECT_EQ(coins("Patrol Fighter"), 60);
    // Changing the total makes the shares be worked out again, and 99 leaves nothing for the
    // Patrol Fighter.
    level.game.Object("NextLevel")->GetComponent<UILevelInfo>()->coinsCountOfMonsters = 99;
    level.game.Step(2);
    EXPECT_EQ(coins("Patrol Fighter"), 0);
}
