/*
 * Checks how the legacy shots look and how many targets one of them can hurt. The look test makes
 * each shooter fire both ways, finds the shot through the parent it stores, and compares its flip
 * and colour with a table. The other tests put a single shot between two targets so that it
 * overlaps both at once, step a few frames and count the damage. Monsters are followed through Ref
 * handles, which turn false once the object is destroyed, while the hit-point targets are read
 * through their fields.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "legacy/Bluefire.h"
#include "legacy/Boss.h"
#include "legacy/Bullet.h"
#include "legacy/ShootableMonster.h"
#include "legacy/firevestrel.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// The shot a shooter has just fired: the newest legacy shot whose shooter it is.
legacy::Bullet* NewShot(TestGame& game, GameObject* shooter) {
    // The loop does not stop at a match, so the last one in FindAll's order is returned. A shooter
    // without a live shot gives null.
    legacy::Bullet* found = nullptr;
    for (legacy::Bullet* b : game.FindAll<legacy::Bullet>())
        if (b->parent.get() == shooter) found = b;
    return found;
}
// Takes a null shot and passes the null on, so the caller can assert on the result. The sprite may
// sit on a child of the shot.
SpriteRenderer* Look(legacy::Bullet* shot) {
    return shot ? shot->gameObject()->GetComponentInChildren<SpriteRenderer>() : nullptr;
}
}  // namespace

// What a player sees of a shot: it faces the way it flies and wears its shooter's colour.
TEST(LegacyShotLook, FacesItsFlightAndWearsTheShootersColour) {
    struct Case {
        const char* shooter;
        bool left;
        Color colour;
    } cases[] = {
        {"Shooter", true, {1, 1, 1, 1}},
        {"Shooter", false, {1, 1, 1, 1}},
        {"Fire Spitter", true, {1, 0.6f, 0.2f, 1}},
        {"Fire Spitter", false, {1, 0.6f, 0.2f, 1}},
        {"Boss", true, {1, 0.8f, 0.4f, 1}},
        {"Boss", false, {1, 0.8f, 0.4f, 1}},
    };
    // Every case loads the scene again, so a shot left from the opposite direction cannot be
    // picked up by mistake.
    for (const Case& c : cases) {
        TestGame game("legacy_test");
        game.Step(2);
        GameObject* shooter = game.Object(c.shooter);
        ASSERT_TRUE(shooter) << c.shooter;
        const char* method = c.left ? "Shoot" : "Shoot2";
        // The shooters are handled as three separate component types, so each is looked up in turn
        // and the ones that are absent are skipped. Shoot is the leftward shot and Shoot2 the
        // rightward one.
        if (auto* m = shooter->GetComponent<legacy::ShootableMonster>()) c.left ? m->Shoot() : m->Shoot2();
        if (auto* m = shooter->GetComponent<legacy::firevestrel>()) c.left ? m->Shoot() : m->Shoot2();
        if (auto* m = shooter->GetComponent<legacy::Boss>()) c.left ? m->Shoot() : m->Shoot2();
        game.Step(2);
        legacy::Bullet* shot = NewShot(game, shooter);
        ASSERT_TRUE(shot) << c.shooter << " " << method;
        SpriteRenderer* look = Look(shot);
        ASSERT_TRUE(look) << c.shooter;
        EXPECT_EQ(shot->sprite.get(), look) << c.shooter << ": the shot holds its own sprite";
        EXPECT_EQ(look->flipX, c.left) << c.shooter << " " << method;
        // Only red, green and blue are compared; the alpha in the table is not checked.
        EXPECT_FLOAT_EQ(look->color.r, c.colour.r) << c.shooter;
        EXPECT_FLOAT_EQ(look->color.g, c.colour.g) << c.shooter;
        EXPECT_FLOAT_EQ(look->color.b, c.colour.b) << c.shooter;
    }
}

// A shot is spent on the first monster it reaches, even when another stands in the same spot (shooters
// have no contact rule of their own: the shot's decides).
TEST(LegacyShots, AHeroShotReachingTwoMonstersTogetherHurtsOnlyOne) {
    TestGame game("legacy_test");
    game.Step(3);
    GameObject* hero = game.Object("Hero");
    ASSERT_TRUE(hero);
    Ref<GameObject> first = Instantiate(Template{"templates/legacy/Shooter"}, {16, 0.02f, 0});
    Ref<GameObject> second = Instantiate(Template{"templates/legacy/Shooter"}, {16.2f, 0.02f, 0});
    game.Step(2);
    ASSERT_TRUE(first && second);
    // At 16.1 the shot is 0.1 away from each monster, at 16 and 16.2. Its shooter and zero speed
    // are set before the next step, so it stays between them and meets both together.
    GameObject* shot = Instantiate(Template{"templates/legacy/HeroShot"}, {16.1f, 0.6f, 0});
    auto* b = shot->GetComponent<legacy::Bullet>();
    b->parent = hero;
    b->speed = 0;
    game.Step(4);
    // A destroyed monster counts as 0 and a living one as 1. A sum of 0 would mean that the shot
    // hurt both, 2 that it hurt neither. Which of them falls is left open.
    EXPECT_EQ(int(bool(first)) + int(bool(second)), 1) << "one monster of the two is left";
}

// The older hit-point targets and shot: one shot meeting two targets at once is taken by one of them.
TEST(LegacyShots, AShotMeetingTwoHealthTargetsTogetherCostsOnlyOneOfThem) {
    TestGame game;
    // The shot's circle, 0.2 in radius at x 0.1, covers the centres of both targets, at 0 and 0.2.
    // Only the shot has a rigidbody.
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Target A", "position": [0, 0],
       "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "HealthScript", "hp": 3}]},
      {"id": 2, "name": "Target B", "position": [0.2, 0],
       "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "HealthScript", "hp": 3}]},
      {"id": 3, "name": "Shot", "position": [0.1, 0],
       "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.2,
                       "isTrigger": true}, {"type": "ShotScript", "damage": 2}]}]})");
    game.Step(3);
    int a = game.Field("Target A", "HealthScript", "hp").get<int>();
    int b = game.Field("Target B", "HealthScript", "hp").get<int>();
    // The targets start with 3 + 3 = 6 points and the shot costs 2. One hit leaves 3 and 1, so 6 -
    // 4 = 2; hitting both would give 4.
    EXPECT_EQ(6 - a - b, 2) << a << " " << b;
    EXPECT_EQ(game.Object("Shot"), nullptr) << "the shot is taken";
}

// The fire is used just as its template makes it, with no shooter or speed set. The spacing is
// that of the hero shot test.
TEST(LegacyShots, ABlueFireReachingTwoMonstersTogetherHurtsOnlyOne) {
    TestGame game("legacy_test");
    game.Step(3);
    Ref<GameObject> first = Instantiate(Template{"templates/legacy/Walker"}, {16, 0.02f, 0});
    Ref<GameObject> second = Instantiate(Template{"templates/legacy/Walker"}, {16.2f, 0.02f, 0});
    game.Step(2);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(Instantiate(Template{"templates/test/BlueFire"}, {16.1f, 0.6f, 0}));
    game.Step(4);
    EXPECT_EQ(int(bool(first)) + int(bool(second)), 1) << "one monster of the two is left";
}
