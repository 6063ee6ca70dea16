#include <gtest/gtest.h>

#include "TestGame.h"
#include "physics_probe.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

// The bridge's whole promise in one level: resting, hit boxes, rays, riding, hidden layers, capsules.
TEST(PhysicsScenario, PlaygroundShowsEveryPromise) {
    PhysicsProbe::log.clear();
    TestGame game("tests/data/scenes/physics_playground.json");
    game.Step();
    Transform* hitBox = game.Object("HitBox")->transform();
    Transform* platform = game.Object("Platform")->transform();
    Transform* passenger = game.Object("Passenger")->transform();

    // A second of play: the crate lands, the platform carries its passenger up 1.5 m, the capsule
    // crosses the gate.
    game.Run(1.0);
    for (int i = 0; i < 60; ++i) {
        platform->Translate({0, 0.025f, 0});
        game.Step();
    }
    game.Run(1.0);

    // The crate rests on the ground.
    auto* crate = game.Object("Crate")->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(game.Object("Crate")->transform()->position().y, 0.f, 0.02f);
    EXPECT_NEAR(crate->velocity().magnitude(), 0.f, 0.01f);
    EXPECT_EQ(PhysicsProbe::Count("crate:CollisionEnter:Ground"), 1);
    EXPECT_EQ(PhysicsProbe::CountPrefix("crate:CollisionExit"), 0);

    // The passenger rides the platform: 0.75 above its centre, minus resting on top.
    EXPECT_NEAR(passenger->position().y - platform->position().y, 0.75f, 0.03f);
    EXPECT_NEAR(platform->position().y, 3.5f, 1e-4f);

    // A ray from inside the crate reports it at 0; default queries skip layer 2.
    RaycastHit2D inside = Physics2D::Raycast({-10, 0.1f}, {1, 0});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->gameObject()->name, "Crate");
    EXPECT_EQ(inside.distance, 0.f);
    RaycastHit2D left = Physics2D::Raycast({-2, 0}, {-1, 0}, 10);
    ASSERT_TRUE(left);
    EXPECT_EQ(left.collider->gameObject()->name, "Seen") << "the layer 2 box on the way is skipped";

    // The capsule crossed the gate trigger: reported once each way, though it is three fixtures.
    EXPECT_EQ(PhysicsProbe::Count("gate:TriggerEnter:Capsule"), 1);
    EXPECT_EQ(PhysicsProbe::Count("gate:TriggerExit:Capsule"), 1);

    // The kinematic hit box moved by its transform over the target: Enter, Stay each step, Exit.
    PhysicsProbe::log.clear();
    hitBox->SetPosition({3, 6, 0});
    std::uint64_t s0 = PhysicsWorld::Get()->stepCount();
    game.Run(0.5);
    int steps = int(PhysicsWorld::Get()->stepCount() - s0);
    EXPECT_EQ(PhysicsProbe::Count("hitbox:TriggerEnter:Target"), 1);
    EXPECT_EQ(PhysicsProbe::Count("hitbox:TriggerStay:Target"), steps - 1);
    hitBox->SetPosition({0, 6, 0});
    game.Step(3);
    EXPECT_EQ(PhysicsProbe::Count("hitbox:TriggerExit:Target"), 1);
}
