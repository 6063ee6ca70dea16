// Stress scene: dynamic boxes falling into piles, each with a collider and a behaviour listening to its
// contacts, stepped through the bridge, against bare Box2D stepping the same bodies in the same run.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
constexpr float kStep = 0.02f;
constexpr int kSteps = 300;  // six seconds: the fall, the impacts and the settling piles

// Counts what it hears, as gameplay listeners do.
class ContactCounter : public Behaviour {
public:
    int enters = 0, stays = 0, exits = 0;
    void OnCollisionEnter2D(const Collision2D& c) override { enters += c.contactCount() > 0; }
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const Collision2D&) override { ++exits; }
    void OnTriggerEnter2D(Collider2D*) override { ++enters; }
};

Vector2 Place(int i, int bodies) {
    int columns = std::max(1, bodies / 20);
    return {float(i % columns) * 1.5f - float(columns) * 0.75f, 1.f + float(i / columns) * 1.2f};
}

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Milliseconds a step, over steps [from, to).
double BareRun(int bodies, int from, int to) {
    b2World world(b2Vec2(0, -9.81f));
    b2BodyDef groundDef;
    groundDef.position = {0, -0.5f};
    b2Body* ground = world.CreateBody(&groundDef);
    b2PolygonShape groundBox;
    groundBox.SetAsBox(200, 0.5f);
    ground->CreateFixture(&groundBox, 0);
    for (int i = 0; i < bodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        Vector2 p = Place(i, bodies);
        def.position = {p.x, p.y};
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.density = 1;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
    }
    Clock::duration spent{};
    for (int s = 0; s < to; ++s) {
        auto t0 = Clock::now();
        world.Step(kStep, 8, 3);
        if (s >= from) spent += Clock::now() - t0;
    }
    return Ms(spent) / (to - from);
}

double BridgeRun(int bodies, int from, int to, int* awakeAtEnd = nullptr) {
    Engine engine;
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider2D>()->size = {400, 1};
    ground->GetComponent<BoxCollider2D>()->Refresh();
    for (int i = 0; i < bodies; ++i) {
        GameObject* go = GameObject::Create("Box");
        Vector2 p = Place(i, bodies);
        go->transform()->SetPosition({p.x, p.y, 0});
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<BoxCollider2D>();
        go->AddComponent<ContactCounter>();
    }
    PhysicsWorld& world = *PhysicsWorld::Get();
    Clock::duration spent{};
    for (int s = 0; s < to; ++s) {
        auto t0 = Clock::now();
        world.OnPhysicsStep(kStep);
        if (s >= from) spent += Clock::now() - t0;
    }
    if (awakeAtEnd) {
        *awakeAtEnd = 0;
        for (b2Body* b = world.world().GetBodyList(); b; b = b->GetNext())
            *awakeAtEnd += b->GetType() == b2_dynamicBody && b->IsAwake();
    }
    return Ms(spent) / (to - from);
}
}  // namespace

int main() {
    const int kBodies = 1000;
    double bare = 1e9, bridge = 1e9;
    // Interleaved so neither side gets a warmer machine; best of five, as a busy machine swings single runs.
    for (int round = 0; round < 5; ++round) {
        bare = std::min(bare, BareRun(kBodies, 0, kSteps));
        bridge = std::min(bridge, BridgeRun(kBodies, 0, kSteps));
    }
    // 200 bodies still falling and colliding: the first second, before any settles.
    double small = 1e9;
    int awake = 0;
    for (int round = 0; round < 3; ++round) small = std::min(small, BridgeRun(200, 0, 50, &awake));

    std::printf("bare Box2D step, %d bodies: %.3f ms\n", kBodies, bare);
    std::printf("bridge step, %d bodies with contact listeners: %.3f ms\n", kBodies, bridge);
    std::printf("bridge fixed step, 200 awake bodies: %.3f ms (%d awake at the end)\n", small, awake);
    std::printf("bridge/bare ratio: %.2f\n", bridge / bare);
    return 0;
}
