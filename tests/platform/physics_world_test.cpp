/*
 * Checks the physics layer from the outside, with a small world for each test. A test makes its
 * own TestGame, fills it from scene text or with objects built in code, and steps it so that
 * colliders and bodies take part. It then asks Physics2D, reads bodies and transforms back, or
 * counts what the probes logged. The probe log is static and outlives a game, so a test that
 * counts entries clears it first. Frames and physics steps are different clocks: sixty frames make
 * a second, while physics advances in steps of 0.02 s, so exact expectations use the world's step
 * count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TestGame.h"
#include "physics_probe.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
// Along the x axis, Near covers 1.5 to 2.5, Far 4.5 to 5.5 and the trigger Sensor 7.5 to 8.5.
// Hidden sits at y 2.5 to 3.5 on layer 2, off that axis, so only queries aimed upwards can meet
// it.
const char* kQueryRow = R"({"objects": [
  {"name": "Near", "position": [2, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
  {"name": "Far", "position": [5, 0], "components": [{"type": "CircleCollider2D", "radius": 0.5}]},
  {"name": "Sensor", "position": [8, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}]},
  {"name": "Hidden", "layer": 2, "position": [0, 3], "components": [{"type": "BoxCollider2D", "size": [1, 1]}]}
]})";
}  // namespace

TEST(PhysicsQueries, RaycastReportsClosestHitWithItsGeometry) {
    TestGame game;
    game.LoadSceneText(kQueryRow).Step();
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, "Near");
    // The ray meets Near's left face at 2 - 0.5 = 1.5, and the normal points back towards the
    // ray's origin.
    EXPECT_NEAR(hit.point.x, 1.5f, 0.01f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-4f);
    EXPECT_NEAR(hit.distance, 1.5f, 0.01f);
    // The fraction is the distance over the length of the ray: 1.5 / 20 = 0.075.
    EXPECT_NEAR(hit.fraction, 1.5f / 20, 1e-3f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f)) << "too short to reach";

    // Hits come nearest first, and the checks by index below depend on that order.
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 20);
    ASSERT_EQ(all.size(), 3u) << "each collider once, triggers included";
    EXPECT_EQ(all[0].collider->gameObject()->name, "Near");
    EXPECT_EQ(all[1].collider->gameObject()->name, "Far");
    EXPECT_EQ(all[2].collider->gameObject()->name, "Sensor");
    EXPECT_NEAR(all[1].distance, 4.5f, 0.01f);
}

TEST(PhysicsQueries, RayStartingInsideReportsThatColliderAtZero) {
    TestGame game;
    game.LoadSceneText(kQueryRow).Step();
    // The start lies inside Near, 0.3 short of its right face, so the hit must be the start point
    // itself and not the face where the ray leaves.
    RaycastHit2D hit = Physics2D::Raycast({2.2f, 0.1f}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, "Near");
    EXPECT_EQ(hit.distance, 0.f);
    EXPECT_EQ(hit.fraction, 0.f);
    EXPECT_NEAR(hit.point.x, 2.2f, 1e-6f);
}

TEST(PhysicsQueries, RayStartingInsideSeveralShapesReportsEachOnceBeforeWhatItCrosses) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Slab", "position": [0, 0], "components": [{"type": "BoxCollider2D", "size": [4, 1]}]},
      {"name": "Post", "position": [0.5, 0], "components": [{"type": "CapsuleCollider2D", "size": [3, 1],
                                                           "direction": "Horizontal"}]},
      {"name": "Wall", "position": [6, 0], "components": [{"type": "BoxCollider2D", "size": [1, 3]}]}
    ]})")
        .Step();
    // The ray starts in the slab and in the capsule's box, and leaves through the capsule's far circle.
    auto all = Physics2D::RaycastAll({0.2f, 0}, {1, 0}, 10);
    ASSERT_EQ(all.size(), 3u);
    // Both hits are at distance 0 and either may come first, so the names are sorted before they
    // are compared.
    std::vector<std::string> starts{all[0].collider->gameObject()->name, all[1].collider->gameObject()->name};
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts, (std::vector<std::string>{"Post", "Slab"})) << "each shape it starts in, once";
    EXPECT_EQ(all[0].distance, 0.f);
    EXPECT_EQ(all[1].distance, 0.f);
    EXPECT_EQ(all[2].collider->gameObject()->name, "Wall");
    // The wall's left face is at 6 - 0.5 = 5.5, and the ray starts at 0.2, which leaves 5.3.
    EXPECT_NEAR(all[2].distance, 5.3f, 0.01f);
    EXPECT_EQ(Physics2D::Raycast({0.2f, 0}, {1, 0}, 10).distance, 0.f);
    // A ray of no length still reports where it starts.
    EXPECT_EQ(Physics2D::RaycastAll({0.2f, 0}, {1, 0}, 0).size(), 2u);
    // This start is the centre of the wall, which neither of the other two shapes reaches.
    EXPECT_EQ(Physics2D::RaycastAll({6, 0}, {1, 0}, 0).size(), 1u);
}

TEST(PhysicsQueries, DefaultMaskSkipsIgnoreRaycastAndMasksSelect) {
    TestGame game;
    game.LoadSceneText(kQueryRow).Step();
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 10)) << "layer 2 is skipped by default";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 1}, 10, LayerMask::Everything));
    // A mask holds one bit per layer, so 1u << 2 selects layer 2 alone and finds the box that the
    // default mask left out just above.
    EXPECT_NE(Physics2D::OverlapPoint({0, 3}, 1u << 2), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 20, 1u << 5)) << "nothing on layer 5";
    // A layer changed at run time counts for the next query.
    game.Object("Near")->SetLayer(5);
    // No step runs between the layer change and this query, so the filter has to use the object's
    // current layer.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 20, 1u << 5).collider->gameObject()->name, "Near");
}

TEST(PhysicsQueries, OverlapsFindCollidersIncludingTriggers) {
    TestGame game;
    game.LoadSceneText(kQueryRow).Step();
    // Near's right face is at 2.5, which is 0.5 from the centre of the circle: a radius of 0.6
    // reaches it and 0.4 does not.
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 0.6f)->gameObject()->name, "Near");
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 0.4f), nullptr);
    // From 3.5 the nearest points of Near (2.5) and Far (4.5) are both 1.0 away, so a radius of
    // 1.1 touches exactly these two.
    EXPECT_EQ(Physics2D::OverlapCircleAll({3.5f, 0}, 1.1f).size(), 2u);
    // Sensor's top is at 0.5. This box reaches down to 0.9 - 0.5 = 0.4 and overlaps it, while the
    // same box at 1.2 ends at 0.7 and misses.
    EXPECT_EQ(Physics2D::OverlapBox({8, 0.9f}, {1, 1}, 0)->gameObject()->name, "Sensor");
    EXPECT_EQ(Physics2D::OverlapBox({8, 1.2f}, {1, 1}, 0), nullptr);
    // Turned by 45 degrees, the box reaches down by half its diagonal, about 0.707, so its corner
    // is at 0.493, just below Sensor's top.
    EXPECT_NE(Physics2D::OverlapBox({8, 1.2f}, {1, 1}, 45), nullptr) << "a turned box reaches further down";
    // The offset (0.3, 0.3) is 0.42 from Far's centre, within the radius of 0.5. The offset (0.4,
    // 0.4) is 0.57 away, although the bounding square still holds it.
    EXPECT_EQ(Physics2D::OverlapPoint({5.3f, 0.3f})->gameObject()->name, "Far");
    EXPECT_EQ(Physics2D::OverlapPoint({5.4f, 0.4f}), nullptr) << "outside the circle, inside its bounds";
}

TEST(PhysicsLayers, MatrixIgnoreLayerCollisionIgnoreCollisionAndLayerChanges) {
    PhysicsProbe::log.clear();
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Zone", "layer": 15, "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true},
                                                   {"type": "PhysicsProbe", "label": "zone"}]},
      {"name": "Ghost", "layer": 11, "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D"}]},
      {"name": "Other", "layer": 11, "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D"}]}
    ]})");
    // The three objects start on the same spot, so the layers must be told to ignore each other
    // before the first step, or that step would already log an enter.
    Physics2D::IgnoreLayerCollision(15, 11, true);
    game.Step(4);
    EXPECT_EQ(PhysicsProbe::CountPrefix("zone:TriggerEnter"), 0);
    // The ghost changes layer: it meets the zone from the next step.
    game.Object("Ghost")->SetLayer(12);
    game.Step(4);
    EXPECT_EQ(PhysicsProbe::Count("zone:TriggerEnter:Ghost"), 1);
    EXPECT_EQ(PhysicsProbe::CountPrefix("zone:TriggerEnter:Other"), 0);
    // Re-allowing the layers lets "Other" in; ignoring the exact pair then ends the ghost's contact.
    Physics2D::IgnoreLayerCollision(15, 11, false);
    // The ghost is on layer 12 by now, so the layer rule for 15 and 11 no longer concerns it and
    // only a rule for this exact pair can separate it from the zone.
    Physics2D::IgnoreCollision(game.Object("Zone")->GetComponent<Collider2D>(),
                               game.Object("Ghost")->GetComponent<Collider2D>(), true);
    game.Step(4);
    EXPECT_EQ(PhysicsProbe::Count("zone:TriggerEnter:Other"), 1);
    EXPECT_EQ(PhysicsProbe::Count("zone:TriggerExit:Ghost"), 1);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(game.Object("Zone")->GetComponent<Collider2D>(),
                                              game.Object("Ghost")->GetComponent<Collider2D>()));
}

// Ids are never reused, so a pair left behind by a destroyed collider only grows the set; a collider that is
// merely switched off keeps its pairs for when it comes back.
TEST(PhysicsLayers, IgnorePairsGoWithADestroyedColliderAndSurviveADisabledOne) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Hero", "components": [{"type": "BoxCollider2D"}, {"type": "CircleCollider2D"}]},
      {"name": "Guard", "position": [3, 0], "components": [{"type": "BoxCollider2D"}]},
      {"name": "Crate", "position": [6, 0], "components": [{"type": "BoxCollider2D"}]}
    ]})")
        .Step();
    PhysicsWorld* w = PhysicsWorld::Get();
    auto colliders = [&](const char* name) { return game.Object(name)->GetComponents<Collider2D>(); };
    // The hero's two colliders are each paired with the guard's and the crate's, which makes four
    // pairs; guard with crate is the fifth.
    for (const char* other : {"Guard", "Crate"})
        for (Collider2D* h : colliders("Hero")) Physics2D::IgnoreCollision(h, colliders(other)[0]);
    Physics2D::IgnoreCollision(colliders("Guard")[0], colliders("Crate")[0]);
    // A pair has no direction, so naming it the other way round must not add a sixth entry.
    Physics2D::IgnoreCollision(colliders("Crate")[0], colliders("Guard")[0]);  // the same pair again
    EXPECT_EQ(w->ignoredCount(), 5);

    Collider2D* crate = colliders("Crate")[0];
    // A step runs after each switch, so the world goes through both the disabled and the enabled
    // state before the pairs are counted again.
    crate->SetEnabled(false);
    game.Step();
    crate->SetEnabled(true);
    game.Step();
    EXPECT_EQ(w->ignoredCount(), 5);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(colliders("Hero")[1], crate));

    Destroy(game.Object("Guard"));
    game.Step();
    // The guard took part in three of the five pairs, two with the hero and one with the crate.
    // What remains is the crate with each of the hero's colliders.
    EXPECT_EQ(w->ignoredCount(), 2) << "the hero and the crate keep theirs";
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(colliders("Hero")[0], crate));
    // Lifting one pair by hand leaves a single one, which then has to go with the crate for the
    // count to reach 0.
    Physics2D::IgnoreCollision(colliders("Hero")[0], crate, false);
    Destroy(game.Object("Crate"));
    game.Step();
    EXPECT_EQ(w->ignoredCount(), 0);
}

TEST(PhysicsBodies, GravityTimesScaleOnTheFixedStep) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Half", "components": [{"type": "Rigidbody2D", "gravityScale": 0.5}, {"type": "CircleCollider2D"}]}
    ]})");
    game.Step();
    auto* rb = game.Object("Half")->GetComponent<Rigidbody2D>();
    std::uint64_t s0 = PhysicsWorld::Get()->stepCount();
    game.Run(1.0);
    int steps = int(PhysicsWorld::Get()->stepCount() - s0);
    EXPECT_EQ(steps, 50) << "one second holds fifty steps of 0.02 s";
    // The velocity has grown since the world's first step, so the expectation uses the total step
    // count and not just the fifty measured above. Each step adds -9.81 * 0.5 * 0.02 = -0.0981
    // m/s.
    float expect = -9.81f * 0.5f * 0.02f * float(PhysicsWorld::Get()->stepCount());
    EXPECT_NEAR(rb->velocity().y, expect, 1e-3f);
}

TEST(PhysicsBodies, ForceActsForExactlyOneStepImpulseAtOnce) {
    TestGame game;
    GameObject* go = GameObject::Create("Puck");
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetMass(2);
    go->AddComponent<CircleCollider2D>();
    game.Step();
    rb->AddForce({10, 0});
    // Ten frames hold about eight physics steps. A force that was not cleared after its first step
    // would give roughly 0.8 m/s here instead of 0.1.
    game.Step(10);
    EXPECT_NEAR(rb->velocity().x, 10.f / 2 * 0.02f, 1e-5f) << "F/m for one step of 0.02 s";
    rb->AddForce({4, 0}, ForceMode2D::Impulse);
    // An impulse changes the velocity by impulse over mass, 4 / 2 = 2 m/s, and it is read back
    // with no step in between.
    EXPECT_NEAR(rb->velocity().x, 0.1f + 2.f, 1e-5f);
}

TEST(PhysicsBodies, MovingTransformTeleportsAndInterpolationSpansTheLastStep) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Box", "components": [{"type": "Rigidbody2D", "gravityScale": 0, "velocity": [1, 0]}, {"type": "BoxCollider2D"}]}
    ]})");
    game.Step(3);
    auto* rb = game.Object("Box")->GetComponent<Rigidbody2D>();
    game.Object("Box")->transform()->SetPosition({10, 10, 0});
    game.Step(3);
    EXPECT_NEAR(rb->position().y, 10.f, 1e-5f);
    EXPECT_GT(rb->position().x, 10.f);
    EXPECT_NEAR(rb->velocity().x, 1.f, 1e-5f) << "a teleport keeps the velocity";
    // Alpha 0 is the position before the last physics step and alpha 1 the position after it. At 1
    // m/s they lie 0.02 m apart, so alpha 0.5 is 0.01 m past the first.
    Vector2 a = rb->InterpolatedPosition(0), b = rb->InterpolatedPosition(1);
    EXPECT_NEAR(b.x - a.x, 0.02f, 1e-5f) << "one step of motion between alpha 0 and 1";
    EXPECT_NEAR(b.x, rb->position().x, 1e-6f);
    EXPECT_NEAR(rb->InterpolatedPosition(0.5f).x, a.x + 0.01f, 1e-5f);
}

TEST(PhysicsBodies, BodyOnAMovingParentRidesItAndKeepsItsOwnVelocity) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Lift", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [4, 0.5]}],
       "children": [{"name": "Rider", "position": [0, 2], "components": [
          {"type": "Rigidbody2D", "gravityScale": 0, "velocity": [1, 0]}, {"type": "CircleCollider2D", "radius": 0.25}]}]}
    ]})");
    game.Step();
    Transform* lift = game.Object("Lift")->transform();
    Transform* rider = game.Object("Rider")->transform();
    Vector3 start = rider->position();
    for (int i = 0; i < 60; ++i) {
        lift->Translate({0, 0.05f, 0});  // the lift rises 3 m in a second of frames
        game.Step();
    }
    Vector3 now = rider->position();
    // Sixty moves of 0.05 m make 3 m. The tolerance is just over one such move, so the rider may
    // lag the lift by a frame but no more.
    EXPECT_NEAR(now.y - start.y, 3.f, 0.06f) << "carried up with the lift";
    EXPECT_NEAR(now.x - start.x, 1.f, 0.05f) << "and still moving on its own";
    // Detaching keeps the world position; the rider no longer follows.
    rider->SetParent(nullptr);
    Vector3 detached = rider->position();
    EXPECT_NEAR(detached.y, now.y, 1e-5f);
    // The lift's top rises to 4 + 0.25 = 4.25, while the rider at y 5 reaches down to 4.75. They
    // do not touch, so movement of the rider could only come from a parent link that still holds.
    lift->Translate({0, 1, 0});
    game.Step(3);
    EXPECT_NEAR(rider->position().y, now.y, 1e-4f);
}

TEST(PhysicsJoints, HingeAddedAtRunTimeHoldsAndRemovingItFreesTheBody) {
    TestGame game;
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform()->SetPosition({0, 5, 0});
    lamp->AddComponent<Rigidbody2D>();
    lamp->AddComponent<BoxCollider2D>();
    game.Step();
    auto* hinge = lamp->AddComponent<HingeJoint2D>();
    hinge->anchor = {0, 0.5f};
    // The anchor is set after the component was added, so the joint is rebuilt here to take the
    // new value.
    hinge->Recreate();
    game.Run(1.0);
    // A second of free fall would be about 4.9 m, so staying within 0.6 m shows that the hinge
    // carries the lamp.
    EXPECT_NEAR(lamp->transform()->position().y, 5.f, 0.6f) << "hangs from its anchor";
    EXPECT_NE(hinge->joint(), nullptr);
    Destroy(hinge);
    game.Run(0.5);
    // Half a second of free fall is a little over 1.2 m, which takes the lamp from about 5 to
    // below 4.
    EXPECT_LT(lamp->transform()->position().y, 4.f) << "falls once the hinge is gone";
}

TEST(PhysicsJoints, DistanceSpringAndFixedHoldABodyToTheWorld) {
    struct Case {
        const char* joint;
        const char* fields;
        // Without a working joint the weight would fall almost 20 m in that time. The spring gets
        // a wider limit because it sags under load: at 4 Hz by about 9.81 / (2 * pi * 4)^2 = 0.016
        // m, whatever the mass.
        float maxDrop;  // below where it started, after two seconds
    } cases[] = {
        {"DistanceJoint2D", R"("connectedAnchor": [0, 7], "autoConfigureConnectedAnchor": false)", 0.05f},
        {"SpringJoint2D",
         R"("connectedAnchor": [0, 7], "autoConfigureConnectedAnchor": false, "frequency": 4, "dampingRatio": 1)",
         0.1f},
        {"FixedJoint2D", "", 0.05f},
    };
    for (const auto& c : cases) {
        TestGame game;
        // The comma is added only when fields follow it, since a trailing comma would make the
        // scene text invalid JSON.
        std::string fields = *c.fields ? std::string(", ") + c.fields : std::string();
        game.LoadSceneText(std::string(R"({"objects": [{"name": "Weight", "position": [0, 5], "components": [
            {"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}, {"type": ")") +
                           c.joint + "\"" + fields + "}]}]}");
        game.Run(2.0);
        float y = game.Object("Weight")->transform()->position().y;
        EXPECT_GT(y, 5.f - c.maxDrop) << c.joint;
        // The upper bound catches a joint that pulls the weight up towards its anchor instead of
        // holding it where it started.
        EXPECT_LT(y, 5.f + 0.05f) << c.joint;
    }
}

TEST(PhysicsBodies, MovePositionArrivesAtTheNextStepAndKeepsTheVelocity) {
    TestGame game;
    GameObject* go = GameObject::Create("Platform");
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetVelocity({0, 1});
    go->AddComponent<BoxCollider2D>();
    game.Step();
    Vector2 before = rb->position();
    rb->MovePosition({3, before.y});
    std::uint64_t s0 = PhysicsWorld::Get()->stepCount();
    // A frame is shorter than a physics step and may contain none, so the test waits for the step
    // count to change instead of running one frame.
    game.RunUntil([&] { return PhysicsWorld::Get()->stepCount() > s0; }, 5);
    EXPECT_NEAR(rb->position().x, 3.f, 1e-4f);
    EXPECT_NEAR(go->transform()->position().x, 3.f, 1e-4f) << "written back to the transform";
    EXPECT_NEAR(rb->velocity().y, 1.f, 1e-6f) << "the move does not replace the body's own velocity";
}

TEST(PhysicsBodies, TransformWritesMoveBodiesOnlyWhenTheyChangeAndReachNestedColliders) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Crate", "position": [0, 1], "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D"}]},
      {"name": "Rig", "children": [{"name": "Arm", "position": [1, 0], "children": [
          {"name": "Hand", "position": [1, 0], "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]}]}]}]}
    ]})");
    game.Step();
    Transform* crate = game.Object("Crate")->transform();
    Transform* rig = game.Object("Rig")->transform();
    Transform* hand = game.Object("Hand")->transform();
    std::uint64_t before = crate->version();
    // Each setter gets back the value it already holds. If that raised the version, code that
    // compares versions would take the object for moved.
    crate->SetPosition(crate->position());
    crate->SetLocalScale(crate->localScale());
    crate->SetLocalEulerAngles(crate->localEulerAngles());
    EXPECT_EQ(crate->version(), before) << "writing the value held is not a move";

    // Two moves of the root without a read between: the grandchild follows both, and so does its collider.
    std::uint64_t handBefore = hand->version();
    rig->SetPosition({5, 0, 0});
    // Nothing wrote to the hand itself, so its version has to change through the move of its
    // grandparent.
    EXPECT_NE(hand->version(), handBefore);
    // The arm and the hand each add 1 to the root's x, so a root at 5 puts the hand at 7 and a
    // root at 20 puts it at 22.
    EXPECT_NEAR(hand->position().x, 7.f, 1e-5f);
    rig->SetPosition({10, 0, 0});
    rig->SetPosition({20, 0, 0});
    EXPECT_NEAR(hand->position().x, 22.f, 1e-5f);
    game.Step();
    Collider2D* found = Physics2D::OverlapPoint({22, 0});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject()->name, "Hand");
    // The hand's collider was at x 2 before the moves.
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr) << "nothing stays behind";
}

// Many bodies moved by their transforms every step, listed left and right of the middle in turn beside one
// long ground, as a level's enemies walking to the hero are: Box2D's tree must stay local, or every query
// opens most of it and the frame grows with the square of the bodies.
TEST(PhysicsBodies, BroadPhaseStaysLocalWhileManyBodiesAreMovedByTransform) {
    std::string objects =
        R"({"name": "Ground", "position": [0, -0.5], "scale": [700, 1, 1], "components": [{"type": "BoxCollider2D"}]})";
    const int count = 400;
    for (int i = 0; i < count; ++i) {
        // Even indexes go right and odd ones left, in pairs at the same distance: 3, -3, 4.5, -4.5
        // and so on to -301.5. Neighbours are 1.5 apart and 0.8 wide, so they start without
        // touching.
        float x = (i % 2 ? -1.f : 1.f) * (3 + float(i / 2) * 1.5f);
        objects +=
            R"(, {"name": "Walker", "position": [)" + std::to_string(x) +
            R"(, 0.5], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.8, 1]}]})";
    }
    TestGame game;
    game.LoadSceneText(R"({"objects": [)" + objects + "]}");
    std::vector<Transform*> walkers;
    // The walkers share one name, so they are collected by component type; the ground has no
    // Rigidbody2D and stays out of the list.
    for (Rigidbody2D* rb : game.FindAll<Rigidbody2D>()) walkers.push_back(rb->transform());
    ASSERT_EQ(int(walkers.size()), count);
    float worst = 0;
    for (int frame = 0; frame < 300; ++frame) {
        for (Transform* t : walkers) {
            Vector3 p = t->position();
            // Each walker moves 0.04 towards x = 0, on whichever side it is, and is left alone
            // once it is within 1 of the middle.
            if (std::fabs(p.x) > 1) t->SetPosition({p.x - std::copysign(0.04f, p.x), p.y, p.z});
        }
        game.Step();
        // Sampled on frames 29, 59 and so on to 299, and the worst of the ten values counts, so a
        // tree that degrades for a while and recovers still fails.
        if (frame % 30 == 29) worst = std::max(worst, PhysicsWorld::Find()->world().GetTreeQuality());
    }
    // Box2D's figure compares the summed size of the tree's nodes with the size of its root, so
    // lower is better. A binary tree over 401 boxes has 400 inner nodes; if most of them spanned
    // the level, the figure would be in the hundreds.
    EXPECT_LT(worst, 60.f) << "the tree's nodes are as wide as the level";
}
