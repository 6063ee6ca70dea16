/*
 * Checks the Hero functions from two sides. With a settled level hero, the answers are compared
 * with the fields and methods of the Character itself. In a scene that holds only a rock,
 * Hero::Active gives null, and that null is passed on: queries must then answer null, false or
 * zero, and orders must simply return.
 */
#include <gtest/gtest.h>

#include "hero/Character.h"
#include "hero/Hero.h"
#include "hero_level.h"
#include "platform/physics/Collider2D.h"

// Callers that went through the hero class checked for him themselves; the light interface must keep
// those answers: the same hero, the same effects, and nothing done when he is absent.
TEST(HeroInterface, AnswersForTheActiveHero) {
    HeroLevel level;
    ASSERT_NE(level.hero, nullptr);
    Character* hero = Hero::Active();
    EXPECT_EQ(hero, level.hero);
    EXPECT_EQ(Hero::Of(level.hero->GetComponent<Collider2D>()), hero);
    EXPECT_EQ(Hero::Of(level.hero->gameObject()), hero);
    GameObject* ground = level.game.Object("Ground");
    ASSERT_NE(ground, nullptr);
    // A live object that is not the hero must give null through both overloads, not fall back to
    // the active hero.
    EXPECT_EQ(Hero::Of(ground), nullptr);
    EXPECT_EQ(Hero::Of(ground->GetComponent<Collider2D>()), nullptr);
    EXPECT_EQ(Hero::ObjectOf(hero), level.hero->gameObject());
    EXPECT_EQ(Hero::Position(hero).x, level.x());
    EXPECT_EQ(Hero::Kind(hero), level.hero->characterInfo);
    EXPECT_EQ(Hero::IsGrounded(hero), level.hero->isGrounded);

    int health = level.hero->health();
    // Measured against the health read just before, so the check does not depend on the starting
    // value.
    Hero::CutHealth(hero, 10, false);
    EXPECT_EQ(Hero::Health(hero), health - 10);
    Hero::SetLocked(hero, true);
    EXPECT_TRUE(Hero::IsLocked(hero));
    EXPECT_TRUE(level.hero->lockPlayer);
}

TEST(HeroInterface, NoHeroGivesNeutralAnswersAndIgnoresOrders) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"name": "Rock"}]})");
    game.Run(0.1);
    Character* hero = Hero::Active();
    EXPECT_EQ(hero, nullptr);
    // The cast picks the collider overload; a bare nullptr would fit the GameObject one as well.
    EXPECT_EQ(Hero::Of(static_cast<const Collider2D*>(nullptr)), nullptr);
    EXPECT_EQ(Hero::Of(game.Object("Rock")), nullptr);
    EXPECT_EQ(Hero::TransformOf(hero), nullptr);
    EXPECT_FALSE(Hero::IsDead(hero));
    EXPECT_FALSE(Hero::IsLocked(hero));
    EXPECT_EQ(Hero::Health(hero) + Hero::Energy(hero) + Hero::Coins(hero), 0);
    Hero::CutHealth(hero, 10, true);
    Hero::LockPlayer(hero, true);
    Hero::SetSound(hero, 1, "Item", false, 0);
    EXPECT_FALSE(Hero::IsGrounded(hero) || Hero::IsMoving(hero) || Hero::IsCasting(hero) ||
                 Hero::HasTempCamera(hero));
    EXPECT_EQ(Hero::Velocity(hero).x, 0.f);
    // These orders leave nothing to compare: they pass by returning with a null hero.
    Hero::SetStunWithPush(hero, 1, {0, 1}, 10);
    Hero::CatchCheckPoint(hero, {3, 0});
    Hero::ToggleHide(hero);
    Hero::ToggleLock(hero);
    Hero::Flip(hero, true);
    Hero::SetAnimation(hero, "Idle");
    Hero::Restart(hero);
    Hero::DeleteObject(nullptr);
}
