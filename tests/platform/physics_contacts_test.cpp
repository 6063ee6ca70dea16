/*
 * Checks which contact messages the physics world sends, to whom and how often. Scenes with
 * PhysicsProbe components are run for some frames, and the probes write lines such as
 * "zone:TriggerEnter:Runner" to a static log, which the tests clear and then count. Throughout, a
 * pair of colliders gives one Enter, a Stay on each later step and one Exit, even if a collider is
 * built from several shapes, changes its body type or disappears. Frames last 1/60 s and physics
 * steps 0.02 s, so the exact counts are made in steps.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "physics_probe.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
// Counts physics steps, not frames: six frames hold about five steps.
std::uint64_t Steps() { return PhysicsWorld::Get()->stepCount(); }

// A zero-gravity dynamic box sliding through a static trigger zone.
const char* kSlideThroughZone = R"({"objects": [
  {"name": "Zone", "position": [0, 0], "components": [
     {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
     {"type": "PhysicsProbe", "label": "zone"}]},
  {"name": "Runner", "position": [-2, 0], "components": [
     {"type": "Rigidbody2D", "gravityScale": 0, "velocity": [5, 0]},
     {"type": "BoxCollider2D", "size": [0.5, 0.5]},
     {"type": "PhysicsProbe", "label": "runner"}],
   "children": [{"name": "Feet", "position": [0, 0], "components": [{"type": "PhysicsProbe", "label": "feet"}]}]}
]})";
}  // namespace

TEST(PhysicsContacts, TriggerEnterStayEveryStepExitToBothSides) {
    PhysicsProbe::log.clear();
    TestGame game;
    game.LoadSceneText(kSlideThroughZone).Step();
    std::uint64_t first = 0, last = 0;
    for (int i = 0; i < 120; ++i) {
        // Log size and step count are read before the frame, so that just the entries added by
        // this frame are searched. At most one physics step fits in a frame here, so the step that
        // sent the Enter is s0 + 1.
        size_t before = PhysicsProbe::log.size();
        std::uint64_t s0 = Steps();
        game.Step();
        for (size_t k = before; k < PhysicsProbe::log.size(); ++k)
            if (PhysicsProbe::log[k] == "zone:TriggerEnter:Runner") first = s0 + 1;
        // The "!last" keeps the step of the first Exit; without it, each later frame would
        // overwrite the value.
        if (PhysicsProbe::Count("zone:TriggerExit:Runner") && !last) last = Steps();
    }
    ASSERT_GT(first, 0u);
    ASSERT_GT(last, first);
    EXPECT_EQ(PhysicsProbe::Count("zone:TriggerEnter:Runner"), 1);
    EXPECT_EQ(PhysicsProbe::Count("runner:TriggerEnter:Zone"), 1) << "the other side hears it too";
    EXPECT_EQ(PhysicsProbe::Count("zone:TriggerExit:Runner"), 1);
    EXPECT_EQ(PhysicsProbe::Count("runner:TriggerExit:Zone"), 1);
    // Stay on every step between Enter and Exit: 0.75 m of overlap at 5 m/s is about 0.15 s.
    int stays = PhysicsProbe::Count("zone:TriggerStay:Runner");
    // Neither the Enter step nor the Exit step sends a Stay. An Enter on step 20 and an Exit on
    // step 35 leave steps 21 to 34, which is 35 - 20 - 1 = 14.
    EXPECT_EQ(stays, int(last - first) - 1);
    EXPECT_GE(stays, 6);
    EXPECT_EQ(PhysicsProbe::CountPrefix("feet:"), 0) << "a child without a collider hears nothing";
    EXPECT_EQ(PhysicsProbe::CountPrefix("zone:Collision"), 0) << "trigger pairs send trigger messages only";
}

TEST(PhysicsContacts, ColliderOnChildReportsToItsObjectAndToTheBodysObject) {
    PhysicsProbe::log.clear();
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Ground", "tag": "Ground", "position": [0, -1], "components": [{"type": "BoxCollider2D", "size": [10, 1]}]},
      {"name": "Hero", "position": [0, 0.5], "components": [{"type": "Rigidbody2D"}, {"type": "PhysicsProbe", "label": "hero"}],
       "children": [{"name": "HeroFeet", "position": [0, 0], "components": [
          {"type": "CircleCollider2D", "radius": 0.25}, {"type": "PhysicsProbe", "label": "feet"}]}]}
    ]})");
    game.Run(1.0);
    // The circle is on the child, and the body it belongs to is on the parent. Each of the two
    // objects hears the contact once.
    EXPECT_EQ(PhysicsProbe::Count("hero:CollisionEnter:Ground"), 1);
    EXPECT_EQ(PhysicsProbe::Count("feet:CollisionEnter:Ground"), 1);
    EXPECT_GT(PhysicsProbe::Count("hero:CollisionStay:Ground"), 10);
    EXPECT_GT(PhysicsProbe::lastContactCount, 0);
    EXPECT_NEAR(PhysicsProbe::lastNormal.x, 0.f, 1e-4f);
    EXPECT_NEAR(PhysicsProbe::lastNormal.y, 1.f, 1e-4f) << "the normal points from the ground to the hero";
    // It rests on the ground's top (y = -0.5) with its feet's radius.
    EXPECT_NEAR(game.Object("Hero")->transform()->position().y, -0.25f, 0.02f);
}

TEST(PhysicsContacts, DeactivatedOrDestroyedOrUnsimulatedColliderProducesExit) {
    enum class Leave { Deactivate, Destroy, Unsimulate };
    // A new game and an empty log for each way of leaving, so the counts start from zero every
    // time.
    for (Leave how : {Leave::Deactivate, Leave::Destroy, Leave::Unsimulate}) {
        PhysicsProbe::log.clear();
        TestGame game;
        game.LoadSceneText(R"({"objects": [
          {"name": "Zone", "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true},
                                          {"type": "PhysicsProbe", "label": "zone"}]},
          {"name": "Guest", "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D"}]}
        ]})");
        game.Step(5);
        // The guest is created inside the zone, so the overlap alone gives the Enter, with no
        // movement needed.
        ASSERT_EQ(PhysicsProbe::Count("zone:TriggerEnter:Guest"), 1);
        GameObject* guest = game.Object("Guest");
        if (how == Leave::Destroy)
            Destroy(guest);
        else if (how == Leave::Deactivate)
            guest->SetActive(false);
        else
            guest->GetComponent<Rigidbody2D>()->SetSimulated(false);  // still there, out of the world
        game.Step(5);
        EXPECT_EQ(PhysicsProbe::Count("zone:TriggerExit:Guest"), 1) << int(how);
        // The pair itself must be forgotten, not just reported as ended, or it would go on sending
        // Stay.
        EXPECT_EQ(PhysicsWorld::Get()->pairCount(), 0);
        // Read after the Exit. Five more frames must not raise it, whatever its value is.
        const int stays = PhysicsProbe::Count("zone:TriggerStay:Guest");
        game.Step(5);
        EXPECT_EQ(PhysicsProbe::Count("zone:TriggerStay:Guest"), stays) << int(how) << ": no Stay once gone";
    }
}

namespace {
// Spawns and destroys bodies and retypes itself from inside its messages.
class Meddler : public Behaviour {
public:
    int enters = 0;
    // Does three things a delivery loop could trip over: it adds a body, changes the type of its
    // own body and destroys an object at once that is itself touching others in the same place.
    void OnTriggerEnter2D(Collider2D*) override {
        ++enters;
        GameObject* spawned = GameObject::Create("Spawned");
        spawned->AddComponent<Rigidbody2D>();
        spawned->AddComponent<CircleCollider2D>();
        GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        DestroyImmediate(GameObject::Find("Victim"));
    }
    void OnTriggerStay2D(Collider2D*) override {
        // Turns back what the Enter did, so the body changes type twice within a few steps. If a
        // change dropped the pair, the next step would report a new Enter and raise the count.
        GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
    }
};
}  // namespace

TEST(PhysicsContacts, WorldChangesDuringDeliveryAreSafe) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Zone", "components": [{"type": "BoxCollider2D", "size": [3, 3], "isTrigger": true}]},
      {"name": "Victim", "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D"}]}
    ]})");
    GameObject* m = GameObject::Create("Meddler");
    m->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    m->AddComponent<BoxCollider2D>();
    // The Zone is the one trigger in the scene, so it is the only partner that can send this
    // behaviour an Enter. Victim and Spawned are solid and do not affect the count.
    auto* meddler = m->AddComponent<Meddler>();
    game.Step(10);
    EXPECT_EQ(meddler->enters, 1) << "retyping inside the delivery makes no second Enter";
    EXPECT_EQ(game.Object("Victim"), nullptr);
    EXPECT_NE(game.Object("Spawned"), nullptr);
}

TEST(PhysicsContacts, KinematicTriggerMovedByTransformSeesStaticGroundAndBodies) {
    PhysicsProbe::log.clear();
    TestGame game;
    // No body here is dynamic: the ground is static, and the bird and the sword are kinematic. The
    // trigger must be reported for both of these pairings, although no forces act between them.
    game.LoadSceneText(R"({"objects": [
      {"name": "Ground", "tag": "Ground", "layer": 9, "position": [0, -1], "components": [{"type": "BoxCollider2D", "size": [20, 1]}]},
      {"name": "Bird", "position": [5, 3], "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D"}]},
      {"name": "Sword", "position": [-5, 3], "components": [
         {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [1, 0.2], "isTrigger": true},
         {"type": "PhysicsProbe", "label": "sword"}]}
    ]})");
    game.Step(3);
    // The three start well apart, so nothing may be logged yet.
    EXPECT_TRUE(PhysicsProbe::log.empty());
    Transform* sword = game.Object("Sword")->transform();
    // The ground's top is at y = -0.5 and the blade is 0.2 high, so it spans -0.6 to -0.4 and cuts
    // the surface.
    sword->SetPosition({0, -0.5f, 0});  // into the ground's top
    game.Step(3);
    EXPECT_EQ(PhysicsProbe::Count("sword:TriggerEnter:Ground"), 1);
    EXPECT_TRUE(game.Object("Ground")->CompareTag("Ground"));
    sword->SetPosition({5, 3, 0});  // onto the bird: out of the ground
    // One jump by transform ends one overlap and starts another, and both messages must come from
    // it without the sword passing through the space between.
    game.Step(3);
    EXPECT_EQ(PhysicsProbe::Count("sword:TriggerExit:Ground"), 1);
    EXPECT_EQ(PhysicsProbe::Count("sword:TriggerEnter:Bird"), 1);
    EXPECT_GE(PhysicsProbe::Count("sword:TriggerStay:Bird"), 1);
}

TEST(PhysicsContacts, CapsuleIsOneColliderReportedOncePerPair) {
    PhysicsProbe::log.clear();
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Zone", "components": [{"type": "BoxCollider2D", "size": [4, 4], "isTrigger": true},
                                      {"type": "PhysicsProbe", "label": "zone"}]},
      {"name": "Pill", "components": [{"type": "Rigidbody2D", "gravityScale": 0},
                                      {"type": "CapsuleCollider2D", "size": [0.5, 2]}]},
      {"name": "Slab", "position": [0, -5], "components": [{"type": "CapsuleCollider2D", "size": [3, 1], "direction": "Horizontal"}]}
    ]})");
    game.Step(6);
    EXPECT_EQ(PhysicsProbe::Count("zone:TriggerEnter:Pill"), 1) << "three fixtures, one collider";
    int steps = int(Steps());
    // The pill starts inside the zone, so the Enter comes on the first step and each later step
    // adds one Stay. Three shapes reported separately would give a multiple of that.
    EXPECT_EQ(PhysicsProbe::Count("zone:TriggerStay:Pill"), steps - 1);

    Collider2D* pill = game.Object("Pill")->GetComponent<Collider2D>();
    EXPECT_TRUE(pill->IsExactly<CapsuleCollider2D>());
    EXPECT_FALSE(pill->IsExactly<BoxCollider2D>());
    EXPECT_FALSE(pill->IsExactly<CircleCollider2D>()) << "its round ends are not circle colliders";
    Collider2D* zone = game.Object("Zone")->GetComponent<Collider2D>();
    EXPECT_TRUE(zone->IsExactly<BoxCollider2D>());
    EXPECT_FALSE(zone->IsExactly<PolygonCollider2D>());
    // The horizontal capsule is wide: a point 1.3 m to the side is inside, 0.6 m up is not.
    Collider2D* slab = game.Object("Slab")->GetComponent<Collider2D>();
    // The slab is 3 long and 1 high around y = -5. It reaches 1.5 to each side, so 1.3 is inside
    // the rounded end, and its top is at -4.5, so -4.4 is just above it.
    EXPECT_TRUE(slab->OverlapPoint({1.3f, -5}));
    EXPECT_FALSE(slab->OverlapPoint({0, -4.4f}));
}

TEST(PhysicsContacts, EdgeAndPolygonCollideAndEdgePointsEditAtRunTime) {
    PhysicsProbe::log.clear();
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Line", "components": [{"type": "EdgeCollider2D", "points": [[-5, 0], [5, 0]]}]},
      {"name": "Rock", "position": [0, 1], "components": [
         {"type": "Rigidbody2D"}, {"type": "PolygonCollider2D", "points": [[-0.5, -0.5], [0.5, -0.5], [0, 0.5]]},
         {"type": "PhysicsProbe", "label": "rock"}]}
    ]})");
    game.Run(1.5);
    EXPECT_EQ(PhysicsProbe::Count("rock:CollisionEnter:Line"), 1);
    // The triangle's base is 0.5 below its centre, so on a line at y = 0 the centre comes to rest
    // at 0.5.
    EXPECT_NEAR(game.Object("Rock")->transform()->position().y, 0.5f, 0.03f);
    EXPECT_TRUE(game.Object("Line")->GetComponent<Collider2D>()->IsExactly<EdgeCollider2D>());
    // Lower the line: the rock falls onto it again.
    game.Object("Line")->GetComponent<EdgeCollider2D>()->SetPoints({{-5, -2}, {5, -2}});
    game.Run(1.5);
    EXPECT_NEAR(game.Object("Rock")->transform()->position().y, -1.5f, 0.03f);
    // A second Enter is possible only if the old contact ended when the points changed. The new
    // resting height above is the line at -2 plus the same 0.5.
    EXPECT_EQ(PhysicsProbe::Count("rock:CollisionEnter:Line"), 2);
}

TEST(PhysicsContacts, BodyTypeSwitchKeepsTouchingPairsWithoutPhantomExit) {
    PhysicsProbe::log.clear();
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Ground", "position": [0, -1], "components": [{"type": "BoxCollider2D", "size": [10, 1]}]},
      {"name": "Zone", "components": [{"type": "BoxCollider2D", "size": [10, 10], "isTrigger": true}]},
      {"name": "Hero", "position": [0, 0], "components": [
         {"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "PhysicsProbe", "label": "hero"}]}
    ]})");
    // The hero's underside starts at y = -0.5, right on the ground's top, and the zone covers the
    // whole area. Both contacts therefore exist before the type changes begin.
    game.Run(1.0);
    ASSERT_EQ(PhysicsProbe::Count("hero:CollisionEnter:Ground"), 1);
    ASSERT_EQ(PhysicsProbe::Count("hero:TriggerEnter:Zone"), 1);
    auto* rb = game.Object("Hero")->GetComponent<Rigidbody2D>();
    // Paused (static), a dash (kinematic), back to normal: the hero never left the ground or the zone.
    for (RigidbodyType2D t : {RigidbodyType2D::Static, RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic,
                              RigidbodyType2D::Dynamic}) {
        // Each type is held for six frames, about five physics steps, so a false Exit or a
        // repeated Enter has time to appear. While the hero is static or kinematic, neither side
        // of the ground contact is dynamic, yet the contact must be kept.
        rb->SetBodyType(t);
        game.Step(6);
    }
    EXPECT_EQ(PhysicsProbe::CountPrefix("hero:CollisionExit"), 0);
    EXPECT_EQ(PhysicsProbe::CountPrefix("hero:TriggerExit"), 0);
    EXPECT_EQ(PhysicsProbe::Count("hero:CollisionEnter:Ground"), 1);
    EXPECT_EQ(PhysicsProbe::Count("hero:TriggerEnter:Zone"), 1);
    // A kinematic dash that really leaves the ground ends the contact.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetVelocity({0, 10});
    // Twelve frames at 10 m/s lift the hero by about 2 m. That clears the ground but stays inside
    // the zone, which reaches up to y = 5.
    game.Step(12);
    EXPECT_EQ(PhysicsProbe::Count("hero:CollisionExit:Ground"), 1);
}

TEST(PhysicsContacts, ConcavePolygonKeepsItsNotch) {
    PhysicsProbe::log.clear();
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Cup", "components": [{"type": "PolygonCollider2D",
         "points": [[-2, 0], [2, 0], [2, 2], [1, 2], [1, 0.5], [-1, 0.5], [-1, 2], [-2, 2]]}]},
      {"name": "Ball", "position": [0, 3], "components": [
         {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.25}, {"type": "PhysicsProbe", "label": "ball"}]}
    ]})");
    game.Run(2.0);
    // The notch floor is at y = 0.5 and the ball's radius is 0.25, which gives 0.75. On a convex
    // hull the ball would stop at the rim, at 2 + 0.25 = 2.25.
    EXPECT_NEAR(game.Object("Ball")->transform()->position().y, 0.75f, 0.03f)
        << "rests in the notch, not on a hull";
    EXPECT_EQ(PhysicsProbe::Count("ball:CollisionEnter:Cup"), 1) << "several triangles, one collider";
    // The first point lies in the open gap between the arms, above the resting ball, whose top is
    // at about y = 1. The second lies in the right arm, which spans x = 1 to 2.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1.5f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({1.5f, 1}), nullptr);
}
