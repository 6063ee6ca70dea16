#pragma once
#include <string>

// A flat level of `enemies` awake melee fighters placed on both sides of the hero, for frame costs; with
// `withInterface` the level's interface (bars, counters, pause and bag) joins it, as in a shipped level.
inline std::string FighterLevel(int enemies, bool withInterface = false) {
    std::string objects =
        R"({"id": 1, "name": "Ground", "tag": "Ground", "position": [0, -0.5], "scale": [700, 1, 1],
        "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
        {"id": 2, "name": "Hero", "template": "templates/heroes/Sildra", "position": [0, 0.02]})";
    if (withInterface)
        objects += R"(, {"id": 3, "name": "Input", "template": "templates/input/InputSetup"},
        {"id": 4, "name": "Interface", "template": "templates/ui/LevelInterface"})";
    for (int i = 0; i < enemies; ++i) {
        float x = (i % 2 ? -1.f : 1.f) * (3 + float(i / 2) * 1.5f);
        objects += R"(, {"id": )" + std::to_string(10 + i) + R"(, "name": "Fighter )" + std::to_string(i) +
                   R"(", "template": "templates/enemies/Fighter", "position": [)" + std::to_string(x) +
                   R"(, 0.95], "overrides": [{"type": "EnemyFighter", "isTriggered": true}]})";
    }
    return R"({"name": "bench_level", "objects": [)" + objects + "]}";
}
