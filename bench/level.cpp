// A level frame (physics step and every behaviour, no rendering) with N awake melee fighters and the hero;
// then every authored level of the scene list: its load, a frame with the hero standing, resident memory.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchLevels.h"
#include "FighterLevel.h"
#include "TestGame.h"
#include "enemies/Enemy.h"
#include "hero/Character.h"

namespace {
// Heap allocations of a steady frame of 200 fighters with the level's interface; a test holds it at 0.
double LevelFrameAllocations() {
    TestGame game;
    game.LoadSceneText(FighterLevel(200, true));
    game.Step(1);
    if (Character* hero = Character::activeCharacter.get()) hero->SetImmortality(1e9f);
    game.Run(4);
    const int frames = 120;
    std::uint64_t before = AllocationCounter::count();
    game.Step(frames);
    return double(AllocationCounter::count() - before) / frames;
}

double MedianFrameMs(int enemies) {
    TestGame game;
    game.LoadSceneText(FighterLevel(enemies));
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
    return Median(samples);
}
// The Box2D share of that frame alone, for the same bodies: the ground, a fighter's capsule (two circles and
// the box between, as the bridge builds it) that passes through the other fighters as they all do, walked
// toward the hero by placement, left to right, and the two probes each fighter sends every step (the ground
// circle under it, the ray ahead of its feet). `hopping` adds the fighters' hop: a jump at 9 units a second
// on landing.
double MedianBareStepMs(int enemies, bool hopping) {
    b2World world(b2Vec2(0, -9.81f));
    b2BodyDef groundDef;
    groundDef.position = {0, -0.5f};
    b2PolygonShape groundBox;
    groundBox.SetAsBox(350, 0.5f);
    b2Body* ground = world.CreateBody(&groundDef);
    ground->CreateFixture(&groundBox, 0);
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
        fd.filter.groupIndex = -1;  // fighters ignore one another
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
        const b2Body* ground = nullptr;
        bool grounded = false;
        bool ReportFixture(b2Fixture* f) override {
            grounded = grounded || f->GetBody() == ground;
            return true;
        }
        float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override { return 1.f; }
    } probe;
    probe.ground = ground;
    std::vector<double> samples;
    for (int step = 0; step < 75 + 500; ++step) {
        auto t0 = std::chrono::steady_clock::now();
        std::sort(bodies.begin(), bodies.end(),
                  [](b2Body* a, b2Body* b) { return a->GetPosition().x < b->GetPosition().x; });
        for (b2Body* b : bodies) {
            b2Vec2 p = b->GetPosition();
            probe.grounded = false;
            world.QueryAABB(&probe, b2AABB{{p.x - 0.3f, p.y - 1.05f}, {p.x + 0.3f, p.y - 0.45f}});
            float side = p.x > 0 ? -1.f : 1.f;
            world.RayCast(&probe, {p.x, p.y - 0.65f}, {p.x + 2 * side, p.y - 0.65f});
            if (std::fabs(p.x) <= 1) continue;  // at the hero: striking, not walking
            b->SetTransform({p.x + side * 2.f * 0.02f, p.y}, 0);
            if (hopping && probe.grounded && b->GetLinearVelocity().y <= 0) b->SetLinearVelocity({0, 9});
        }
        world.Step(0.02f, 8, 3);
        auto t1 = std::chrono::steady_clock::now();
        if (step >= 75) samples.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return Median(samples);
}

struct LevelCost {
    double loadMs = 0, frameMs = 0, rssMB = 0;
};

// One level in a process of its own, so its resident memory is its own: the scene loaded straight (no
// loader and its fixed waits) and readied by its first frame, five times; then 300 frames with the
// hero standing.
LevelCost MeasureLevel(const std::string& scene) {
    LevelCost cost;
    std::vector<double> loads;
    TestGame game;
    for (int i = 0; i < 5; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        game.LoadScene(scene).Step(1);
        auto t1 = std::chrono::steady_clock::now();
        loads.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    cost.loadMs = Median(loads);
    if (Character* hero = Character::activeCharacter.get()) hero->SetImmortality(1e9f);
    game.Run(1.0);
    std::vector<double> frames;
    for (int i = 0; i < 300; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        game.Step(1);
        auto t1 = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    cost.frameMs = Median(frames);
    cost.rssMB = ResidentMB();
    return cost;
}

bool MeasureApart(const std::string& scene, LevelCost& cost) {
    return Apart<LevelCost>(
        [&](LevelCost& c) {
            c = MeasureLevel(scene);
            return true;
        },
        cost);
}

constexpr double kLoadMs = 50, kFrameMs = 2, kRssMB = 150;

// How close a level comes to its limits: the largest share of one of them.
double Share(const LevelCost& c) {
    return std::max({c.loadMs / kLoadMs, c.frameMs / kFrameMs, c.rssMB / kRssMB});
}

struct LevelResult {
    std::string scene;
    bool measured = false;
    LevelCost cost;
};

// Measured before anything else runs, so each level's process starts from a small one.
std::vector<LevelResult> MeasureAuthoredLevels() {
    std::vector<LevelResult> results;
    for (const std::string& scene : AuthoredLevels()) {
        LevelResult r;
        r.scene = scene;
        r.measured = MeasureApart(scene, r.cost);
        results.push_back(r);
    }
    return results;
}

// Every authored level against the limits; the last line is the heaviest one's.
int ReportAuthoredLevels(const std::vector<LevelResult>& results) {
    bool within = true;
    const LevelResult* heaviest = nullptr;
    for (const LevelResult& r : results) {
        if (!r.measured) {
            std::printf("level %s: could not be measured\n", r.scene.c_str());
            within = false;
            continue;
        }
        const LevelCost& c = r.cost;
        bool ok = c.loadMs <= kLoadMs && c.frameMs <= kFrameMs && c.rssMB <= kRssMB;
        within = within && ok;
        std::printf("level %s: load ms %.1f, frame ms %.2f, rss MB %.0f%s\n", r.scene.c_str(), c.loadMs,
                    c.frameMs, c.rssMB, ok ? "" : "  (over the limit)");
        if (!heaviest || Share(c) > Share(heaviest->cost)) heaviest = &r;
    }
    LevelCost h = heaviest ? heaviest->cost : LevelCost{};
    std::printf("heaviest level: load ms %.1f, frame ms %.2f, rss MB %.0f\n", h.loadMs, h.frameMs, h.rssMB);
    return within ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    // One count only, for profiling: bench_level 400; the authored levels alone: bench_level levels
    if (argc > 1 && std::string(argv[1]) == "levels") return ReportAuthoredLevels(MeasureAuthoredLevels());
    if (argc > 1) {
        int n = std::atoi(argv[1]);
        std::printf("level frame ms (%d enemies): %.2f\n", n, MedianFrameMs(n));
        return 0;
    }
    std::vector<LevelResult> levels = MeasureAuthoredLevels();
    double at50 = MedianFrameMs(50);
    double at400 = MedianFrameMs(400);
    double bare50 = MedianBareStepMs(50, true);
    double bare400 = MedianBareStepMs(400, true);
    double walk50 = MedianBareStepMs(50, false);
    double walk400 = MedianBareStepMs(400, false);
    double at200 = MedianFrameMs(200);
    std::printf("level frame ms (50 enemies): %.2f\n", at50);
    std::printf("level frame ms (400 enemies): %.2f\n", at400);
    // What Box2D alone does with the same bodies, walks, hops and probes: the growth the bridge cannot go
    // under. Hopping bodies leave their tree boxes every step, and Box2D's tree queries then grow faster than
    // the count.
    std::printf("bare Box2D step ms (50 / 400 bodies): %.3f / %.3f, growth %.2fx\n", bare50, bare400,
                bare400 / std::max(bare50, 1e-6));
    std::printf("bare Box2D step ms, walking without hops (50 / 400 bodies): %.3f / %.3f, growth %.2fx\n",
                walk50, walk400, walk400 / std::max(walk50, 1e-6));
    // For 8x the enemies; the goal is at most 9, next to the bare step's own growth.
    std::printf("enemy scaling 50->400: %.2f (bare Box2D %.2f)\n", at400 / std::max(at50, 1e-6),
                bare400 / std::max(bare50, 1e-6));
    std::printf("level frame ms (200 enemies): %.2f\n", at200);
    std::printf("level frame allocations: %g\n", LevelFrameAllocations());
    return ReportAuthoredLevels(levels);
}
