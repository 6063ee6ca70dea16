// The older platform that a hook steers and the mover driven through its body: where they travel and
// what they carry.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestGame.h"
#include "hero/Character.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/MoveScript.h"
#include "world/Platformscen.h"
#include "world/WaypointHandle.h"

namespace {
// flat_ground (ground from x = -4 to 16, the hero at the origin) with `extra` objects added.
TestGame& Level(TestGame& game, const nlohmann::json& extra) {
    // Parses the shared scene, appends the extra objects and loads the result as text, so the file
    // on disk stays unchanged. Any container of JSON objects works as the extra list; a lone
    // object would be walked field by field.
    nlohmann::json doc = SceneLoader::ParseFile(TestGame::RepoPath("tests/data/scenes/flat_ground.json"));
    for (const auto& o : extra) doc["objects"].push_back(o);
    game.LoadSceneText(doc.dump(), "flat_ground");
    return game;
}

// Waypoint lists refer to these points by id, so the id passed here must match the number in the
// mover's list.
nlohmann::json Point(int id, float x, float y) {
    return {{"id", id}, {"name", "Point " + std::to_string(id)}, {"position", {x, y}}};
}

// A platform under the hero's feet, at the origin; its trigger holds the hero standing on the ground.
nlohmann::json OlderPlatform(const nlohmann::json& fields) {
    // The fields passed in are merged over these defaults: a new key such as speed is added, and a
    // key already present, such as waypoints, would be replaced.
    nlohmann::json p = {{"type", "Platformscen"}, {"waypoints", {901, 902, 903}}};
    p.update(fields);
    // The array is built explicitly because the JSON library may read a plain braced list as an
    // object when its elements look like key and value pairs.
    return nlohmann::json::array(
        {Point(901, 0, 0),
         Point(902, 3, 0),
         Point(903, 6, 0),
         {{"id", 900},
          {"name", "Older Platform"},
          {"position", {0, 0}},
          {"components", {{{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"isTrigger", true}}, p}}}});
}
}  // namespace

// The argument is the index the platform comes from, and ID becomes the index it heads for. Going
// forward from 1 gives 2. From 2 the next would be 3, past the last of three points, so ID stays 2
// and the direction flips. Backward from 0 gives 1 and flips forward again.
TEST(OlderPlatform, TheHookStepsTheTargetAndTurnsAtEitherEnd) {
    struct Case {
        int from;
        bool inverted;
        int expectID;
        bool expectInverted;
    } cases[] = {
        {0, false, 1, false}, {1, false, 2, false}, {2, false, 2, true},  // past the end: the last
        {2, true, 1, true},   {0, true, 1, false},                        // below 0: index 1
    };
    for (const auto& c : cases) {
        TestGame game;
        Level(game, OlderPlatform({{"inverted", c.inverted}})).Step(1);
        auto* p = game.Find<Platformscen>();
        p->HandleWaypoint(c.from);
        EXPECT_EQ(p->ID, c.expectID) << c.from << " " << c.inverted;
        EXPECT_EQ(p->inverted, c.expectInverted) << c.from << " " << c.inverted;
    }
}

TEST(OlderPlatform, TravelsToTheChosenWaypointAndStaysThereWhileTheHeroLives) {
    TestGame game;
    Level(game, OlderPlatform({{"speed", 2}})).Step(1);
    GameObject* platform = game.Object("Older Platform");
    game.Run(1);
    EXPECT_NEAR(platform->transform()->position().x, 0, 1e-4) << "its first target is where it starts";
    // Coming from index 0, the hook picks index 1, which is point 902 at x 3.
    game.Object("Older Platform")->SendMessage("HandleWaypoint", 0);
    game.Run(1);
    EXPECT_NEAR(platform->transform()->position().x, 2, 0.05) << "2 units a second toward point 2";
    // A second more at 2 units a second would reach 4, so a reading of 3 shows that the platform
    // stops at its waypoint.
    game.Run(1);
    EXPECT_NEAR(platform->transform()->position().x, 3, 0.01) << "and it stays on it";
    // This aims at index 2, x 6. With a living hero the platform would be near 5 a second later,
    // so staying at 3 is due to the death flag.
    game.Find<Platformscen>()->HandleWaypoint(1);
    Character::activeCharacter->isDead = true;
    game.Run(1);
    EXPECT_NEAR(platform->transform()->position().x, 3, 0.01) << "a dead hero holds it";
}

TEST(OlderPlatform, CarriesTheHeroInItsTriggerAndLetsHimGoWhenHeLeaves) {
    TestGame game;
    Level(game, OlderPlatform({{"speed", 1}})).Run(0.3);
    Character* hero = Character::activeCharacter.get();
    GameObject* platform = game.Object("Older Platform");
    EXPECT_EQ(hero->transform()->parent(), platform->transform()) << "standing in its trigger";
    game.Press("D");
    // The trigger reaches 0.5 to either side of the platform, which has had no hook call and stays
    // at the origin. At x 2 the hero is well outside it.
    ASSERT_TRUE(game.RunUntil([&] { return hero->transform()->position().x > 2; }, 240));
    // A few steps more let the physics report that he has left before the parent is read.
    game.Release("D").Step(3);
    EXPECT_EQ(hero->transform()->parent(), nullptr) << "ran out of the trigger";
}

TEST(MoveScript, DrivesItsBodyAlongWaypointsAndCarriesWhatEnters) {
    // The crate starts inside the mover's trigger with gravity off, so it neither falls out nor
    // needs pushing in. Any sideways travel it shows comes from being carried.
    const nlohmann::json mover = nlohmann::json::array(
        {Point(901, 0, 3),
         Point(902, 2, 3),
         {{"id", 900},
          {"name", "Mover"},
          {"position", {0, 3}},
          {"components",
           {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}},
            {{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"isTrigger", true}},
            {{"type", "MoveScript"}, {"waypoints", {901, 902}}}}}},
         {{"id", 910},
          {"name", "Crate"},
          {"position", {0, 3}},
          {"components",
           {{{"type", "Rigidbody2D"}, {"gravityScale", 0}},
            {{"type", "BoxCollider2D"}, {"size", {0.3, 0.3}}}}}},
         {{"id", 920}, {"name", "Marker"}, {"components", {{{"type", "WaypointHandle"}, {"ID", 2}}}}}});
    TestGame game;
    Level(game, mover).Step(1);
    auto* m = game.Find<MoveScript>();
    EXPECT_FLOAT_EQ(m->direction.x, -1) << "the legacy weapon's default";
    // This public speed does not drive the route: the movement checked below is 0.32, not 10.
    EXPECT_FLOAT_EQ(m->speed.x, 10);
    EXPECT_EQ(game.Find<WaypointHandle>()->ID, 2);
    game.Run(1);
    EXPECT_NEAR(m->movement.x, 0.32f, 1e-5) << "at its own fixed speed toward point 2";
    EXPECT_NEAR(game.Object("Mover")->GetComponent<Rigidbody2D>()->velocity().x, 0.32f, 1e-5);
    GameObject* crate = game.Object("Crate");
    EXPECT_EQ(crate->transform()->parent(), game.Object("Mover")->transform()) << "in its trigger";
    // By now both are about 0.32 from the start, so a crate left behind would miss the 0.02
    // tolerance.
    EXPECT_NEAR(crate->transform()->position().x, game.Object("Mover")->transform()->position().x, 0.02)
        << "and carried along";
    // The 2 units to point 2 take 2 / 0.32 = 6.25 seconds. With the second already run this makes
    // 7, enough to arrive and start back, but not to reach point 1 again.
    game.Run(6);
    EXPECT_LT(m->movement.x, 0) << "at point 2 the route turns back";
}

// With an empty route the component must neither read a missing waypoint nor give its body a
// velocity.
TEST(MoveScript, WithoutWaypointsStaysStill) {
    TestGame game;
    Level(game, nlohmann::json::array(
                    {{{"id", 900},
                      {"name", "Mover"},
                      {"position", {0, 3}},
                      {"components",
                       {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}}, {{"type", "MoveScript"}}}}}}))
        .Run(0.5);
    EXPECT_FLOAT_EQ(game.Object("Mover")->GetComponent<Rigidbody2D>()->velocity().x, 0);
    EXPECT_NEAR(game.Object("Mover")->transform()->position().x, 0, 1e-5);
}
