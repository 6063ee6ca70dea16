// A level frame (physics step and every behaviour, no rendering) with N awake melee fighters and the hero.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestGame.h"
#include "enemies/Enemy.h"
#include "hero/Character.h"

namespace {
std::string LevelWith(int enemies) {
    std::string objects =
        R"({"id": 1, "name": "Ground", "tag": "Ground", "position": [0, -0.5], "scale": [700, 1, 1],
        "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
        {"id": 2, "name": "Hero", "template": "templates/heroes/Sildra", "position": [0, 0.02]})";
    for (int i = 0; i < enemies; ++i) {
        float x = (i % 2 ? -1.f : 1.f) * (3 + float(i / 2) * 1.5f);
        objects += R"(, {"id": )" + std::to_string(10 + i) + R"(, "name": "Fighter )" + std::to_string(i) +
                   R"(", "template": "templates/enemies/Fighter", "position": [)" + std::to_string(x) +
                   R"(, 0.95], "overrides": [{"type": "EnemyFighter", "isTriggered": true}]})";
    }
    return R"({"name": "bench_level", "objects": [)" + objects + "]}";
}

double MedianFrameMs(int enemies) {
    TestGame game;
    game.LoadSceneText(LevelWith(enemies));
    game.Step(1);
    // The hero stands its ground, so every fighter keeps walking, hopping and striking.
    if (Character* hero = Character::activeCharacter.get()) hero->SetImmortality(1e9f);
    game.Run(1.5);
    std::vector<double> samples;
    samples.reserve(600);
    for (int i = 0; i < 600; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        game.Step(1);
        auto t1 = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}
// The Box2D share of that frame alone, for the same bodies: the ground, a fighter's capsule (two circles and
// the box between, as the bridge builds it) walked toward the hero by placement, left to right, and the
// two probes each fighter sends every step (the ground circle under it, the ray ahead of its feet).
double MedianBareStepMs(int enemies) {
    b2World world(b2Vec2(0, -9.81f));
    b2BodyDef groundDef;
    groundDef.position = {0, -0.5f};
    b2PolygonShape groundBox;
    groundBox.SetAsBox(350, 0.5f);
    world.CreateBody(&groundDef)->CreateFixture(&groundBox, 0);
    std::vector<b2Body*> bodies;
    for (int i = 0; i < enemies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.gravityScale = 3;
        def.position = {(i % 2 ? -1.f : 1.f) * (3 + float(i / 2) * 1.5f), 0.95f};
        b2Body* b = world.CreateBody(&def);
        b2FixtureDef fd;
        fd.density = 1;
        fd.friction = 0.4f;
        b2CircleShape end;
        end.m_radius = 0.4f;
        for (float y : {-0.5f, 0.5f}) {
            end.m_p = {0, y};
            fd.shape = &end;
            b->CreateFixture(&fd);
        }
        b2PolygonShape middle;
        middle.SetAsBox(0.39f, 0.5f);
        fd.shape = &middle;
        b->CreateFixture(&fd);
        bodies.push_back(b);
    }
    struct Probe : b2QueryCallback, b2RayCastCallback {
        int found = 0;
        bool ReportFixture(b2Fixture*) override { return ++found > 0; }
        float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override { return ++found, 1.f; }
    } probe;
    std::vector<double> samples;
    for (int step = 0; step < 75 + 500; ++step) {
        auto t0 = std::chrono::steady_clock::now();
        std::sort(bodies.begin(), bodies.end(),
                  [](b2Body* a, b2Body* b) { return a->GetPosition().x < b->GetPosition().x; });
        for (b2Body* b : bodies) {
            b2Vec2 p = b->GetPosition();
            world.QueryAABB(&probe, b2AABB{{p.x - 0.3f, p.y - 1.05f}, {p.x + 0.3f, p.y - 0.45f}});
            float side = p.x > 0 ? -1.f : 1.f;
            world.QueryAABB(&probe,
                            b2AABB{{p.x - 1e-4f, p.y - 0.65f - 1e-4f}, {p.x + 1e-4f, p.y - 0.65f + 1e-4f}});
            world.RayCast(&probe, {p.x, p.y - 0.65f}, {p.x + 2 * side, p.y - 0.65f});
            if (std::fabs(p.x) > 1) b->SetTransform({p.x + side * 2.f * 0.02f, p.y}, 0);
        }
        world.Step(0.02f, 8, 3);
        auto t1 = std::chrono::steady_clock::now();
        if (step >= 75) samples.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    // One count only, for profiling: bench_level 400
    if (argc > 1) {
        int n = std::atoi(argv[1]);
        std::printf("level frame ms (%d enemies): %.2f\n", n, MedianFrameMs(n));
        return 0;
    }
    double at50 = MedianFrameMs(50);
    double at400 = MedianFrameMs(400);
    double bare50 = MedianBareStepMs(50);
    double bare400 = MedianBareStepMs(400);
    double at200 = MedianFrameMs(200);
    std::printf("level frame ms (50 enemies): %.2f\n", at50);
    std::printf("level frame ms (400 enemies): %.2f\n", at400);
    std::printf("growth 50 -> 400: %.2fx for 8x the enemies\n", at400 / std::max(at50, 1e-6));
    // What Box2D alone does with the same bodies, walks and probes: the growth the bridge cannot go under.
    std::printf("bare Box2D step ms (50 / 400 bodies): %.3f / %.3f, growth %.2fx\n", bare50, bare400,
                bare400 / std::max(bare50, 1e-6));
    std::printf("level frame ms (200 enemies): %.2f\n", at200);
    return 0;
}
