// Breakable props as the hero's strikes and shots, enemy shots and fast props meet them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "app/sandbox/SandboxTurret.h"
#include "enemies/Enemy.h"
#include "hero/Hero.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/Destructable.h"

namespace {
// A loaded scene with its hero. The hero pointer is raw and belongs to the game's scene, so use it
// only while this object lives.
struct PropLevel {
    TestGame game;
    Character* hero = nullptr;
    explicit PropLevel(const std::string& scene) {
        game.LoadScene(scene);
        // The scene runs for 0.3 s before the hero is read, so that he is active and has settled.
        game.Run(0.3);
        hero = Hero::Active();
    }
    // Moves a named object and makes its body static, so that gravity and pushes leave it there.
    // The object must exist; one without a body is just moved.
    void Pin(const std::string& name, float x, float y) const {
        GameObject* go = game.Object(name);
        go->transform()->SetPosition({x, y, 0});
        if (auto* rb = go->GetComponent<Rigidbody2D>()) rb->SetBodyType(RigidbodyType2D::Static);
    }
    // Looks the crate up afresh on each call. It must still be in the scene, which is why the
    // check after its removal asks for the object by name instead.
    Destructable* Crate() const { return game.Object("Crate")->GetComponent<Destructable>(); }
};
}  // namespace

TEST(PropHits, HeroStrikeTakesOneHeroShotBreaksAtOnceEnemyShotNothing) {
    // The crate (health 3) behind Sildra: a strike takes 1.
    {
        PropLevel level("spells_test");
        // The turret and the guard are moved far off, so the only change to the crate's health
        // comes from the hero.
        level.Pin("Turret", 40, 40);
        level.Pin("Guard Reactor", 30, 0.95f);
        // A tap of two frames turns him left, towards the crate, without walking him far from it.
        level.game.Press("A").Step(2).Release("A").Step(2);
        ASSERT_FALSE(Hero::FacedRight(level.hero));
        level.game.Press("J").Run(0.38).Release("J");
        EXPECT_EQ(level.Crate()->curHealth, 2);
        EXPECT_FALSE(level.Crate()->dead);
    }
    // Talvek's meteor breaks a crate of any health at once.
    {
        PropLevel level("spells_test_talvek");
        level.Pin("Turret", 40, 40);
        level.Pin("Guard Reactor", 30, 0.95f);
        level.Pin("Crate", 4, Hero::Position(level.hero).y + 0.7f);
        // With 500 health an ordinary hit could not break the crate, and the unchanged 500 below
        // shows that the shot broke it without going through its health.
        level.Crate()->health = level.Crate()->curHealth = 500;
        Hero::SetEnergy(level.hero, 80);
        level.game.Press("L").Run(0.3).Release("L");
        ASSERT_TRUE(level.game.RunUntil([&] { return level.Crate()->dead; }, 120)) << "the shot broke it";
        EXPECT_EQ(level.Crate()->curHealth, 500) << "without a hit on its health";
        level.game.Run(0.6);
        EXPECT_FALSE(level.game.Object("Crate")) << "gone 0.5 s later";
    }
    // The turret's shots at the hero meet the crate on their way and leave it whole.
    {
        PropLevel level("spells_test");
        level.Pin("Guard Reactor", 30, 0.95f);
        GameObject* turret = level.game.Object("Turret");
        auto* gun = turret->GetComponent<SandboxTurret>();
        gun->fireDelay = 0;
        // The crate stands at the height of the muzzle, in the line of fire. The check for at
        // least one shot keeps the test from passing when the gun stayed silent.
        level.Pin("Crate", 12, gun->muzzle->position().y);
        level.game.Run(3);
        EXPECT_GE(gun->shots, 1);
        EXPECT_FALSE(level.Crate()->dead);
        EXPECT_EQ(level.Crate()->curHealth, 3);
    }
}

TEST(PropHits, AFastPropHurtsAnEnemyAboveFourAndAHalf) {
    struct Case {
        float speed;
        bool hits;
    } cases[] = {{4.5f, false}, {4.6f, true}, {8, true}};
    // A new game for each speed, so that neither the enemy's nor the crate's lost health carries
    // over.
    for (const auto& c : cases) {
        nlohmann::json doc = SceneLoader::ParseFile(TestGame::RepoPath("tests/data/scenes/flat_ground.json"));
        doc["objects"].push_back({{"id", 900},
                                  {"name", "Target"},
                                  {"template", "templates/enemies/Fighter"},
                                  {"position", {10, 0.95}}});
        // A kinematic body keeps its height and the velocity set below, so the speed at the
        // meeting is exactly the speed of the case.
        doc["objects"].push_back({{"id", 901},
                                  {"name", "Crate"},
                                  {"position", {6, 0.95}},
                                  {"components",
                                   {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
                                    {{"type", "BoxCollider2D"}, {"size", {0.8, 0.8}}, {"isTrigger", true}},
                                    {{"type", "Destructable"}, {"health", 9}, {"rb", 901}}}}});
        TestGame game;
        game.LoadSceneText(doc.dump(), "flat_ground");
        game.Run(0.2);
        GameObject* target = game.Object("Target");
        ASSERT_TRUE(target);
        // The enemy may have moved during the first 0.2 s. It is made static and put back at 10,
        // so the distance is the same in each case.
        if (auto* rb = target->GetComponent<Rigidbody2D>()) rb->SetBodyType(RigidbodyType2D::Static);
        target->transform()->SetPosition({10, 0.95f, 0});
        auto* enemy = target->GetComponent<Enemy>();
        auto* prop = game.Object("Crate")->GetComponent<Destructable>();
        int before = enemy->CurHealth();
        game.Object("Crate")->GetComponent<Rigidbody2D>()->SetVelocity({c.speed, 0});
        // The crate starts 4 from the enemy. Even the slowest case covers 4.5 * 1.2 = 5.4, so a
        // missing hit comes from the speed limit and not from falling short.
        game.Run(1.2);
        EXPECT_EQ(enemy->CurHealth() < before, c.hits) << c.speed;
        // The health of 9 is odd so that the rounding shows: 9 / 2 gives 4 and leaves 5, while
        // rounding up would leave 4.
        EXPECT_EQ(prop->curHealth, c.hits ? 9 - 4 : 9) << c.speed << ": half its full health, rounded down";
    }
}
