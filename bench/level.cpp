// A level frame (physics step and every behaviour, no rendering) with N awake melee fighters and the hero.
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
    double at200 = MedianFrameMs(200);
    std::printf("level frame ms (50 enemies): %.2f\n", at50);
    std::printf("level frame ms (400 enemies): %.2f\n", at400);
    std::printf("growth 50 -> 400: %.2fx for 8x the enemies\n", at400 / std::max(at50, 1e-6));
    std::printf("level frame ms (200 enemies): %.2f\n", at200);
    return 0;
}
