#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DeathLevel.h"
#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/persistence/GameHelper.h"
#include "world/Obstacle.h"
#include "world/onedamage.h"

namespace {
std::string Snapshot(const TestGame& game) {
    std::ifstream in(game.saveDir() / "level910.xml");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
// A box that falls through whatever lies below it, standing in for an enemy or a shot.
GameObject* Dropped(const std::string& name, float x, float y) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({x, y, 0});
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>()->isTrigger = true;
    return go;
}
}  // namespace

TEST(Checkpoints, RespawnOffsetAndASnapshotPerEntry) {
    DeathLevel level;
    ASSERT_TRUE(DeathTrecker::deathTrecker);
    EXPECT_FLOAT_EQ(DeathTrecker::deathTrecker->checkPoint.x, 0.f) << "the spawn until a checkpoint";
    level.game.Hold("D").Run(1.4).Release("D").Step(2);
    ASSERT_GT(level.x(), 3.6f);
    // 0.5 right of and 1.4 below the checkpoint object at (3, 1.4).
    EXPECT_FLOAT_EQ(DeathTrecker::deathTrecker->checkPoint.x, 3.5f);
    EXPECT_FLOAT_EQ(DeathTrecker::deathTrecker->checkPoint.y, 0.f);
    ASSERT_NE(Snapshot(level.game).find("DeathRock"), std::string::npos);

    // The rock goes, then the hero walks back through the checkpoint: the second snapshot has no rock.
    Destroy(level.game.Object("Rock"));
    level.game.Step(1);
    level.game.Hold("A").Run(1.2).Release("A").Step(2);
    ASSERT_LT(level.x(), 2.5f);
    EXPECT_EQ(Snapshot(level.game).find("DeathRock"), std::string::npos);
}

TEST(Checkpoints, OthersChangeNothing) {
    DeathLevel level;
    std::string before = Snapshot(level.game);
    DeathTrecker::deathTrecker->checkPoint = {-1, -1};
    Dropped("Stray", 3, 4);
    level.game.Run(1);
    EXPECT_FLOAT_EQ(DeathTrecker::deathTrecker->checkPoint.x, -1.f);
    EXPECT_EQ(Snapshot(level.game), before);
}

TEST(KillZone, ImmuneHeroDiesAndADeadOneCountsNothingMore) {
    DeathLevel level;
    level.hero->SetImmortality(100);
    ASSERT_TRUE(level.WalkToDeath("D"));
    EXPECT_EQ(level.Pref("Sadist_Sad_001"), 1);
    EXPECT_EQ(level.Pref("SildraDeath_DeathSildra"), 2) << "the zone's and the death's own";
    // Dead, he falls through the zone again from above.
    level.hero->transform()->SetPosition({11, 0, 0});
    level.game.Run(1);
    EXPECT_EQ(level.Pref("Sadist_Sad_001"), 1);
}

TEST(ContactDamage, OneTimeHitsAndAreas) {
    DeathLevel level;
    // onedamage never kills: at 5 it takes 4.
    GameObject* pebble = GameObject::Create("Pebble");
    pebble->transform()->SetPosition({level.x() + 0.2f, 0.5f, 0});
    pebble->AddComponent<BoxCollider2D>()->isTrigger = true;
    pebble->AddComponent<onedamage>();
    level.hero->_health = 5;
    level.game.Step(3);
    EXPECT_EQ(level.hero->health(), 1);
    EXPECT_EQ(level.game.Object("Pebble"), nullptr);

    // Something other than the hero breaks the rock without hurting anyone.
    Dropped("Falling Shot", 6.5f, 2);
    level.game.Run(0.5);
    EXPECT_EQ(level.game.Object("Rock"), nullptr);
    EXPECT_EQ(level.hero->health(), 1);
}

TEST(ContactDamage, SpikesHurtAtMostEveryHalfSecond) {
    DeathLevel level;
    auto* spikes = level.game.Object("Spikes")->GetComponent<Obstacle>();
    level.hero->transform()->SetPosition({8.3f, 0.02f, 0});
    level.game.Step(2);
    EXPECT_EQ(level.hero->health(), 95);
    EXPECT_GT(spikes->delay, 0.4f);
    // Out and straight back in: still re-arming, no hit, however many shapes enter.
    level.hero->transform()->SetPosition({9.8f, 0.02f, 0});
    level.game.Step(2);
    level.hero->damageTime = 0;
    level.hero->transform()->SetPosition({8.3f, 0.02f, 0});
    level.game.Step(2);
    EXPECT_EQ(level.hero->health(), 95);
}
